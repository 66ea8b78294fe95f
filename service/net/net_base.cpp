/*
 * Carries the service layer's requests as frame routines on the service object: a routine sends,
 * waits frame by frame for the reply, and hands the result to SendFinish, which picks the next
 * step by command. Some commands go out at once, the rest through ml_netOthers one at a time.
 * Analytics events gather in ml_events and leave in batches from their own loop, staying there
 * until a reply counts them as taken or the bounds drop them. Init must come first, since Start
 * refuses to run anything without a service object.
 */
#include "service/net/net_base.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/io/gzip.h"
#include "platform/net/http_client.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "service/core/db_local.h"
#include "service/core/dev_info.h"
#include "service/net/build_config.h"
#include "service/net/replies.h"

namespace Tarn::SDK::Net {

using Ads::EAdNetworkType;
using Ads::EAdUnitType;

std::string NetBase::_AUTH_TOKEN;

// Polls the HTTP client in the per-frame pass, so replies are ready when the routines resume; it also
// tells the transport when the service object goes away.
class NetBase::Pump : public eng::Component {
 public:
  explicit Pump(NetBase* owner) : owner_(owner) {}
  void detach() { owner_ = nullptr; }

 protected:
  void update() override {
    if (owner_) owner_->m_client->poll();
  }
  void onDestroy() override {
    // The links are cut on both sides before OnHostDestroyed, so a transport deleted in that call
    // does not reach back to this dying component.
    NetBase* o = owner_;
    owner_ = nullptr;
    if (!o) return;
    o->m_pump = nullptr;
    o->OnHostDestroyed();
  }

 private:
  NetBase* owner_;
};

namespace {

// These commands ask for gzip and have their replies inflated; the two must agree, so makeRequest
// and IESend both decide by this list.
bool isGzip(Commands::E c) {
  return c == Commands::_DUVORED_INIT || c == Commands::_DUVORED_SCENARIO_GET || c == Commands::_DUVORED_RESERVE;
}

const char* commandName(const NetInfo& info) {
  return info.me_netCommand == Commands::_DUVORED_RESERVE ? "reserve" : info.netCommand();
}

// The reply text of a finished exchange, or false with the reason logged.
bool readReply(const NetInfo& info, const eng::HttpReply& r, bool gzip, std::string& text) {
  std::string where = eng::redactUrl(info.m_urlRequest);
  if (!r.ok()) {
    if (r.error.empty())
      eng::logError("NetBase: %s %s: status %d", commandName(info), where.c_str(), r.status);
    else
      eng::logError("NetBase: %s %s: %s", commandName(info), where.c_str(), r.error.c_str());
    return false;
  }
  if (!gzip) {
    text = r.body;
    return true;
  }
  // The inflated size has its own cap, since a small compressed reply can grow far past the 4 MiB
  // allowed for the reply itself.
  eng::GunzipResult g = eng::gunzip(r.body, BuildConfig::_MAX_INFLATED_BYTES);
  if (!g) {
    eng::logError("NetBase: %s %s: the reply is not a usable gzip stream (%s)", commandName(info), where.c_str(),
                  eng::gzipStatusText(g.status));
    return false;
  }
  text = std::move(g.data);
  return true;
}

eng::HttpRequest makeRequest(const NetInfo& info, eng::HttpRequest::Method method) {
  eng::HttpRequest req;
  req.method = method;
  req.url = info.m_urlRequest;
  if (method == eng::HttpRequest::Method::post) req.form = info.ml_postParams;
  // Set explicitly either way: an empty value keeps the client from offering any encoding.
  req.headers = {{"Accept-Encoding", isGzip(info.me_netCommand) ? "gzip" : ""}};
  req.maxReplyBytes = BuildConfig::_MAX_REPLY_BYTES;
  return req;
}

}  // namespace

NetBase::NetBase() {
  eng::HttpOptions o;
  o.maxReplyBytes = BuildConfig::_MAX_REPLY_BYTES;
  o.timeoutMs = BuildConfig::RequestTimeoutMs();
  o.connectTimeoutMs = BuildConfig::_CONNECT_TIMEOUT_MS;
  m_client = std::make_unique<eng::HttpClient>(o);
}

NetBase::~NetBase() {
  // Routines go first: their frames use this object and hold handles from m_client. The pump is
  // then detached so that its onDestroy does not call back.
  for (auto& h : m_routines) h.stop();
  if (m_pump) {
    m_pump->detach();
    m_pump->destroy();
  }
}

void NetBase::Init(eng::Component* serviceObject, const std::string& authToken) {
  m_serviceObject = serviceObject;
  _AUTH_TOKEN = authToken;
  if (serviceObject && !m_pump) m_pump = serviceObject->object().add<Pump>(this);
}

// Without a device record the empty strings are left out, while client type 0 and store type "0"
// are still sent.
PostParams NetBase::GetDefaultParams() const {
  PostParams p;
  DevInfo* d = DevInfo::This();
  AddPostParams(p, Keys::_PACKAGE_NAME, d ? d->PACKAGE_NAME() : std::string());
  AddPostParams(p, Keys::_CLIENT_ID, d ? d->CLIENT_ID() : std::string());
  AddPostParams(p, Keys::_CLIENT_TYPE, d ? d->CLIENT_TYPE() : 0);
  AddPostParams(p, Keys::_STORE_TYPE, d ? d->STORE_TYPE() : std::string("0"));
  return p;
}

void NetBase::AddPostParams(PostParams& params, const std::string& key, const std::string& value) {
  if (!value.empty()) params.emplace_back(key, value);
}

// Unlike the text overload, this appends zero as well.
void NetBase::AddPostParams(PostParams& params, const std::string& key, int64_t value) {
  params.emplace_back(key, std::to_string(value));
}

PostParams NetBase::SendEventDefault(EAdNetworkType::E network, int32_t price, const std::string& tarnAdId,
                                     EAdUnitType::E unitType) const {
  PostParams p = GetDefaultParams();
  DevInfo* d = DevInfo::This();
  AddPostParams(p, Keys::_AD_NETWORK_ID, EAdNetworkType::GetIndex(network));
  AddPostParams(p, Keys::_AD_PRICE_LEVEL, price);
  AddPostParams(p, Keys::_TARN_AD_ID, tarnAdId);
  AddPostParams(p, Keys::_BUNDLE_CODE, d ? d->BUNDLE_CODE() : std::string());
  AddPostParams(p, Keys::_AD_TYPE_ID, int64_t(unitType));
  AddPostParams(p, Keys::_TIME, GetTime());
  AddPostParams(p, Keys::_SDK_VERSION_CODE, SdkConfig::SDK_VERSION_FULL);
  return p;
}

std::string NetBase::GetTime() {
  eng::World* w = eng::World::current();
  float seconds = w ? float(w->time().time()) : 0.f;
  // 2.5 s gives "2500000", and no current world gives "0". 64 bits are needed, as 32 would
  // overflow after about 35 minutes.
  return std::to_string(int64_t(seconds * 1000000.0f));
}

eng::RoutineHandle NetBase::Start(eng::Routine routine, const char* name) {
  if (!m_serviceObject) {
    eng::logError("NetBase: %s: the transport has no service object to run on", name);
    return {};
  }
  std::erase_if(m_routines, [](const eng::RoutineHandle& h) { return !h.running(); });
  eng::RoutineHandle h = m_serviceObject->startRoutine(std::move(routine), name);
  if (h.running()) m_routines.push_back(h);
  return h;
}

// The commands named in the switch start at once and can overlap; a default one joins the serial
// queue, which starts here only if no queued or session-time request is running.
void NetBase::Send(NetInfo netInfo) {
  auto info = std::make_shared<NetInfo>(std::move(netInfo));
  switch (info->me_netCommand) {
    case Commands::_DUVORED_INIT:
    case Commands::_DUVORED_SCENARIO_GET:
    case Commands::_EVENT_INSTALL:
    case Commands::_EVENT_RATE_APP:
    case Commands::_EVENT_REWARD:
    case Commands::_EVENTS:
      Start(IESend(std::move(info), false), "IESend");
      return;
    case Commands::_DUVORED_RESERVE:
      Start(IESendGet(std::move(info)), "IESendGet");
      return;
    case Commands::_SESSION_TIME:
      // Copied before info is moved into the routine; SendFinish compares this pointer to tell the
      // latest request from an older one.
      m_sessionInFlight = info;
      m_coroutineSessions = Start(IESend(std::move(info), false), "IESend");
      return;
    default:
      // A full queue drops the new request without calling its receiver; those already waiting
      // keep their place.
      if (ml_netOthers.size() >= BuildConfig::_QUEUE_MAX) return;
      ml_netOthers.push_back(std::move(info));
      if (!m_coroutineOthers.running() && !m_coroutineSessions.running()) StartQueueHead(false);
      return;
  }
}

void NetBase::StartQueueHead(bool isDelay) {
  if (ml_netOthers.empty()) return;
  // The head stays in the queue while it is sent, so a failure can send the same request again.
  m_coroutineOthers = Start(IESend(ml_netOthers.front(), isDelay), "IESend");
}

eng::Routine NetBase::IESend(std::shared_ptr<NetInfo> info, bool isDelay) {
  if (isDelay) {
    float waited = 0;
    // Frame time is summed, so the 8.9 s passes with the frames rather than by the wall clock: at
    // 0.1 s a frame it takes about 89 frames.
    while (waited < BuildConfig::_SEND_RETRY_DELAY) {
      co_await eng::nextFrame();
      waited += eng::time().dt();
    }
  }
  std::string text;
  bool ok;
  {
    // Dropping the handle cancels the request, so a stopped routine takes it along.
    eng::HttpHandle h = m_client->send(makeRequest(*info, eng::HttpRequest::Method::post));
    do {
      co_await eng::nextFrame();
    } while (!h.done());
    ok = readReply(*info, h.reply(), isGzip(info->me_netCommand), text);
  }
  // The handle is gone by now, and the reply with it; text was filled beforehand so it can still
  // be passed on.
  SendFinish(info, ok, ok ? text : std::string());
}

eng::Routine NetBase::IESendGet(std::shared_ptr<NetInfo> info) {
  std::string text;
  bool ok;
  {
    eng::HttpHandle h = m_client->send(makeRequest(*info, eng::HttpRequest::Method::get));
    do {
      co_await eng::nextFrame();
    } while (!h.done());
    ok = readReply(*info, h.reply(), true, text);
  }
  SendFinish(info, ok, ok ? text : std::string());
}

void NetBase::Deliver(const NetInfo& info, const std::string& json, const std::any& object) {
  if (!info.mDL_onReceive) return;
  // A receiver's failure stays with the receiver: the transport carries on.
  try {
    info.mDL_onReceive(json, object);
  } catch (const std::exception& e) {
    eng::logError("NetBase: the receiver of %s failed: %s", commandName(info), e.what());
  } catch (...) {
    eng::logError("NetBase: the receiver of %s failed", commandName(info));
  }
}

void NetBase::SendFinish(const std::shared_ptr<NetInfo>& info, bool status, const std::string& json) {
  switch (info->me_netCommand) {
    case Commands::_DUVORED_INIT:
      // An empty reply counts as a failure. The reserve request's own result is delivered either
      // way, so a second failure reaches the receiver as empty text instead of starting another
      // attempt.
      if (!status || json.empty()) {
        eng::logError("NetBase: the init request failed; trying the reserve address once");
        info->SetReserve();
        Start(IESendGet(info), "IESendGet");
        return;
      }
      Deliver(*info, json, info->m_objectExtra);
      return;
    case Commands::_DUVORED_SCENARIO_GET:
    case Commands::_DUVORED_RESERVE:
    case Commands::_EVENT_RATE_APP:
    case Commands::_EVENT_REWARD:
      Deliver(*info, status ? json : std::string(), info->m_objectExtra);
      return;
    case Commands::_SESSION_TIME:
      if (info != m_sessionInFlight) return;
      m_sessionInFlight.reset();
      m_coroutineSessions = {};
      // Only a success starts the queue here; after a failure it waits for the next queued Send or
      // a later session success.
      if (status && !ml_netOthers.empty() && !m_coroutineOthers.running()) StartQueueHead(false);
      return;
    case Commands::_EVENT_INSTALL:
      if (status)
        if (IdbLocal* db = dbLocal::This()) db->firstStart(true);
      return;
    case Commands::_EVENTS:
      // OnReceiveSendEvents reads the status back out of the std::any, so it must stay a plain
      // bool: any_cast gives null for another type.
      Deliver(*info, json, std::any(status));
      return;
    default:
      m_coroutineOthers = {};
      // ml_netOthers is public and may have changed during the request; popping an unchecked head
      // could drop a request not yet sent.
      if (ml_netOthers.empty() || ml_netOthers.front() != info) {
        eng::logError("NetBase: %s finished but is not the head of the serial queue", commandName(*info));
        StartQueueHead(false);
        return;
      }
      // Success moves on at once; a failure keeps the head and repeats it after the delay, so
      // order holds, but a head that keeps failing holds up those behind it.
      if (status) {
        ml_netOthers.pop_front();
        StartQueueHead(false);
      } else {
        StartQueueHead(true);
      }
      return;
  }
}

void NetBase::SetEventsUID(std::function<void(bool)> onEvents, const std::string& uId) {
  // A second call while the loop runs changes nothing and does not call onEvents.
  if (m_coroutineEvents.running()) return;
  m_uID = uId.empty() ? "0" : uId;
  // Gives "01" or "02"; with 2, "eventsNN" becomes "events02", and the uploads of this loop all go
  // to that one host.
  std::string shard = "0" + std::to_string(eng::random::range(1, 3));
  std::string base = BuildConfig::UrlEvents();
  for (std::size_t at = base.find("NN"); at != std::string::npos; at = base.find("NN", at + shard.size()))
    base.replace(at, 2, shard);
  m_urlRequestEvents = base + "/api" + Commands::GetValue(Commands::_EVENTS);
  // An upload still on its way keeps the flag, or the same events could be sent twice at once.
  if (!m_coroutineUpload.running()) m_isSendAndWait = false;
  m_coroutineEvents = Start(IEEvents(), "IEEvents");
  if (onEvents) onEvents(true);
}

eng::Routine NetBase::IEEvents() {
  co_await eng::nextFrame();
  float countdown = BuildConfig::_EVENTS_PERIOD;
  for (;;) {
    co_await eng::nextFrame();
    countdown -= eng::time().dt();
    if (countdown > 0) continue;
    // A tick with an upload in flight or no events is skipped, and the next chance comes a full
    // period later.
    if (!ml_events.empty() && !m_isSendAndWait) UploadEvents();
    countdown = BuildConfig::_EVENTS_PERIOD;
  }
}

void NetBase::UploadEvents() {
  DevInfo* d = DevInfo::This();
  std::string data = "[";
  for (std::size_t i = 0; i < ml_events.size(); ++i) {
    if (i) data += ',';
    // Texts are joined as they are: {"a":1} and {"b":2} give [{"a":1},{"b":2}], so each must be a
    // complete JSON value.
    data += ml_events[i];
  }
  data += ']';
  PostParams p = GetDefaultParams();
  AddPostParams(p, Keys::_BUNDLE_CODE, d ? d->BUNDLE_CODE() : std::string());
  AddPostParams(p, Keys::_UID, m_uID);
  AddPostParams(p, Keys::_DATA, data);
  m_isSendAndWait = true;
  // Events added from now on lie behind these, so the reply's count can be matched to the front of
  // ml_events.
  m_uploadCount = ml_events.size();
  m_uploadDropped = 0;
  auto info = std::make_shared<NetInfo>(
      [this](const std::string& reply, const std::any& status) { OnReceiveSendEvents(reply, status); }, std::move(p),
      m_urlRequestEvents);
  m_coroutineUpload = Start(IESend(std::move(info), false), "IESend");
  // No reply will come if the routine did not start, so the flag is released here to let a later
  // tick try again.
  if (!m_coroutineUpload.running()) m_isSendAndWait = false;
}

void NetBase::OnReceiveSendEvents(const std::string& reply, const std::any& objectStatus) {
  const bool* ok = std::any_cast<bool>(&objectStatus);
  // After a failed upload nothing is erased here, so the events still held go again with a later
  // one.
  if (ok && *ok) {
    int32_t n = TEvents::Parse(reply);
    // Only events that went with this upload may go; later ones have not reached the server.
    if (n < 0 || std::size_t(n) > m_uploadCount || std::size_t(n) > ml_events.size()) {
      CrashError("NetBase", "OnReceiveSendEvents", "402",
                 "Result " + std::to_string(n) + " is outside 0.." + std::to_string(m_uploadCount) +
                     " (the events of the upload)");
    } else {
      // Those of the n that the bounds dropped meanwhile are gone already.
      std::size_t taken = std::min(ml_events.size(), std::size_t(n) > m_uploadDropped ? n - m_uploadDropped : 0);
      ml_events.erase(ml_events.begin(), ml_events.begin() + long(taken));
      if (ml_events.size() < BuildConfig::_MAX_PENDING_EVENTS) m_eventsFullWarned = false;
    }
  }
  m_isSendAndWait = false;
}

void NetBase::AddPendingEvent(std::string event) {
  ml_events.push_back(std::move(event));
  std::size_t bytes = 0;
  for (const std::string& e : ml_events) bytes += e.size() + 1;
  std::size_t drop = 0;
  // The newest event stays even when it alone exceeds the byte bound. With 5001 small events, 1 is
  // dropped.
  while (drop + 1 < ml_events.size() &&
         (ml_events.size() - drop > BuildConfig::_MAX_PENDING_EVENTS || bytes > BuildConfig::_MAX_PENDING_EVENT_BYTES))
    bytes -= ml_events[drop++].size() + 1;
  if (drop == 0) return;
  if (!m_eventsFullWarned) {
    m_eventsFullWarned = true;
    eng::logError("NetBase: %zu analytics events wait for the events server, the most kept; the oldest are dropped "
                  "until it takes them",
                  ml_events.size() - drop);
  }
  ml_events.erase(ml_events.begin(), ml_events.begin() + long(drop));
  // Drops come from the front, where the events in flight lie, so OnReceiveSendEvents must count
  // them as already gone.
  if (m_isSendAndWait) m_uploadDropped += drop;
}

void NetBase::LoadTexture(const std::string& url, Dl_OnLoadTexture onLoadTexture) {
  Start(IELoadTexture(url, std::move(onLoadTexture)), "IELoadTexture");
}

void NetBase::LoadSprite(const std::string& url, float pixelsPerUnit, Dl_OnLoadSprite onLoadSprite) {
  LoadSprite(url, pixelsPerUnit, {0.5f, 0.5f}, std::move(onLoadSprite));
}

void NetBase::LoadSprite(const std::string& url, float pixelsPerUnit, eng::Vec2 pivot, Dl_OnLoadSprite onLoadSprite) {
  LoadTexture(url, [pixelsPerUnit, pivot, cb = std::move(onLoadSprite)](std::shared_ptr<eng::Texture> tex) {
    if (!cb) return;
    // A failed download or decode reaches the receiver as a null sprite.
    cb(tex ? eng::Sprite::make(std::move(tex), pixelsPerUnit, pivot) : nullptr);
  });
}

eng::Routine NetBase::IELoadTexture(std::string url, Dl_OnLoadTexture onLoadTexture) {
  std::shared_ptr<eng::Texture> tex;
  {
    eng::HttpRequest req;
    req.url = url;
    req.headers = {{"Accept-Encoding", ""}};
    req.maxReplyBytes = BuildConfig::_MAX_PICTURE_BYTES;
    eng::HttpHandle h = m_client->send(std::move(req));
    do {
      co_await eng::nextFrame();
    } while (!h.done());
    const eng::HttpReply& r = h.reply();
    std::string where = eng::redactUrl(url);
    if (!r.ok()) {
      eng::logError("NetBase: LoadTexture %s: %s", where.c_str(),
                    r.error.empty() ? ("status " + std::to_string(r.status)).c_str() : r.error.c_str());
    } else {
      eng::DecodeLimits limits;
      limits.maxWidth = limits.maxHeight = BuildConfig::_MAX_PICTURE_SIDE;
      limits.maxBytes = BuildConfig::_MAX_PICTURE_BYTES;
      std::string error;
      tex = eng::Texture::decode(r.body, limits, &error);
      if (!tex) eng::logError("NetBase: LoadTexture %s: %s", where.c_str(), error.c_str());
    }
  }
  // The receiver is called on failure as well, with a null texture, and after the request's handle
  // is gone.
  if (!onLoadTexture) co_return;
  try {
    onLoadTexture(std::move(tex));
  } catch (const std::exception& e) {
    eng::logError("NetBase: the receiver of a picture failed: %s", e.what());
  }
}

}  // namespace Tarn::SDK::Net
