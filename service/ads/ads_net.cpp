/*
 * Picks the transport for the ad engine's requests and self-reports. A transport given to
 * SetAdsNet takes the place of NetRequest for both.
 */
#include "service/ads/ads_net.h"


namespace Tarn::SDK::Ads {
namespace {

// Not owned: whoever sets it must keep it alive until it is replaced or set to null.
Net::INetRequest* g_override = nullptr;

void report(bool warn, const std::string& cls, const std::string& method, const std::string& code,
            const std::string& message) {
  if (g_override) {
    if (warn)
      g_override->CrashWarn(cls, method, code, message);
    else
      g_override->CrashError(cls, method, code, message);
    // A report goes to one place only; NetRequest gets none while an override is set.
    return;
  }
  Net::NetRequest::Report(warn, cls, method, code, message);
}

}  // namespace

Net::INetRequest* AdsNet() { return g_override ? g_override : Net::NetRequest::This(); }
void SetAdsNet(Net::INetRequest* r) { g_override = r; }

void AdsCrashError(const std::string& cls, const std::string& method, const std::string& code,
                   const std::string& message) {
  report(false, cls, method, code, message);
}

void AdsCrashWarn(const std::string& cls, const std::string& method, const std::string& code,
                  const std::string& message) {
  report(true, cls, method, code, message);
}

}  // namespace Tarn::SDK::Ads
