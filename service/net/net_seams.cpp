// The service core reaches the transport through Seams::net(); these entries forward to NetRequest.
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "service/core/seams.h"
#include "service/net/net_request.h"

namespace Tarn::SDK::Net {
namespace {

// Gives the entries below one null test and one log line; what names the call that was lost.
INetRequest* request(const char* what) {
  INetRequest* r = NetRequest::This();
  if (!r) eng::logError("NetRequest: %s: the transport has not been created", what);
  return r;
}

}  // namespace

// The lambdas look up the instance at call time and capture none, so they can be installed before
// Create and still work after the instance is replaced.
void ConnectSeams() {
  Seams::Net& n = Seams::net();
  n.create = [](eng::Component* serviceObject, const std::string& authToken) {
    NetRequest::Create(serviceObject, authToken);
  };
  n.duvoredInit = [](Seams::Net::OnReceive onReceive, int32_t type, const std::string& list, bool isQueueReset) {
    if (INetRequest* r = request("DuvoredInit")) {
      r->DuvoredInit(
          [onReceive](const std::string& reply, const std::any& extra) {
            // Calling an empty std::function would throw.
            if (!onReceive) return;
            // The pointer form of any_cast yields null on a missing or different type instead of
            // throwing, and _SELECT is then reported.
            const auto* t = std::any_cast<Ads::EAdUnitType::E>(&extra);
            onReceive(reply, t ? int32_t(*t) : int32_t(Ads::EAdUnitType::_SELECT));
          },
          Ads::EAdUnitType::GetName(type), list, isQueueReset);
      // Leaves here so that the receiver does not also get the empty reply posted below.
      return;
    }
    // As an unreachable server: the empty reply, on a later frame.
    if (eng::World* w = eng::World::current(); w && onReceive)
      w->mainQueue().post([onReceive, type] { onReceive("", type); });
  };
  n.setEventsUID = [](std::function<void(bool)> onEvents, const std::string& uId) {
    if (INetRequest* r = request("SetEventsUID")) r->SetEventsUID(std::move(onEvents), uId);
  };
  n.onInstallRefferer = [](const std::string& installRefferer) {
    if (INetRequest* r = request("OnInstallRefferer")) r->OnInstallRefferer(installRefferer);
  };
  n.sendCrashReport = [](const std::string& details, const std::string& error) {
    if (INetRequest* r = request("SendCrashReport")) r->SendCrashReport(details, error);
  };
  n.sendSessionTime = [](int sessionTime) {
    if (INetRequest* r = request("SendSessionTime")) r->SendSessionTime(sessionTime);
  };
  // Goes through Report rather than request(), so without an instance the message itself still
  // reaches the log.
  n.crashError = [](const std::string& className, const std::string& methodName, const std::string& code,
                    const std::string& message) { NetRequest::Report(false, className, methodName, code, message); };
  // Without a transport the event is dropped, not kept for later.
  n.addEvents = [](const std::string& name, const std::string& subName, const std::string& extra, float value) {
    if (INetRequest* r = request("AddEvents")) r->AddEvents(name, subName, extra, value);
  };
}

}  // namespace Tarn::SDK::Net
