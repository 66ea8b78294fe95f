/*
 * Turns JSON replies into plain structs and hands their values to the local database, the static
 * rate values and the banner and interstitial size callbacks. Read fills a fresh local struct and
 * assigns it to the caller's object after the whole text has been read, so a failed read leaves
 * that object as it was. Parse adds the step of applying or returning the result and its own
 * reaction to errors. The size callbacks have to be set before an init reply is parsed, because
 * the sizes are passed on once and not kept for a later listener.
 */
#include "service/net/replies.h"

#include "platform/core/log.h"
#include "service/core/db_local.h"
#include "service/net/json_reader.h"
#include "service/net/net_request.h"

namespace Tarn::SDK::Net {

using namespace json_reader;

int32_t TRate::_RATE_APP_TIME_SHOW_NEXT = -1;
int32_t TRate::_QID = -1;
int32_t TRate::_MIN_COUNT_STAR_FOR_SHOW = -1;

std::function<void(float, float, float, float, float)> TGlobalSetting::mDL_onBannerSizes;
std::function<void(float, float, float)> TGlobalSetting::mDL_onInterSizes;

namespace {

void readReward(const Json& o, TDuvored_Reward& r, const std::string& path) {
  readBool(o, "I", r.I, path);
  readInt(o, "D", r.D, path);
  readInt(o, "S", r.S, path);
  readInt(o, "N", r.N, path);
}

void readRate(const Json& o, TRate& r, const std::string& path) {
  readInt(o, "N", r.N, path);
  readInt(o, "Q", r.Q, path);
  readInt(o, "R", r.R, path);
}

void readGlobal(const Json& o, TGlobalSetting& g, const std::string& path) {
  readString(o, "P", g.P, path);
  readString(o, "RD", g.RD, path);
  readString(o, "V", g.V, path);
  readInt(o, "SessionPeriod", g.SessionPeriod, path);
  readFloat(o, "Banner_IO_Screen_H", g.Banner_IO_Screen_H, path);
  readFloat(o, "Banner_IO_Screen_W", g.Banner_IO_Screen_W, path);
  readFloat(o, "Banner_Icon_H", g.Banner_Icon_H, path);
  readFloat(o, "Banner_Screen_H", g.Banner_Screen_H, path);
  readFloat(o, "Banner_Screen_W", g.Banner_Screen_W, path);
  readFloat(o, "Inter_Icon_H", g.Inter_Icon_H, path);
  readFloat(o, "Inter_Screen_H", g.Inter_Screen_H, path);
  readFloat(o, "Inter_Screen_W", g.Inter_Screen_W, path);
}

// Runs a reader; false with the message on any error.
template <class F>
bool guarded(F&& f, std::string* error) {
  // The error pointer may be null. An exception not derived from std::exception has no text to
  // copy, so it gets a fixed message.
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
  } catch (...) {
    if (error) *error = "unknown error";
  }
  return false;
}

}  // namespace

bool TDuvored_Reward::Read(const std::string& json, TDuvored_Reward& out, std::string* error) {
  TDuvored_Reward r;
  if (!guarded([&] { readReward(parseObject(json), r, ""); }, error)) return false;
  out = r;
  return true;
}

void TDuvored_Reward::Apply() const {
  // With "I" set the stored limits stay as they are. Without a database the values are dropped
  // without an error.
  if (I) return;
  if (IdbLocal* db = dbLocal::This()) db->SetRewardData(D, S, N);
}

void TDuvored_Reward::Parse(const std::string& json) {
  std::string error;
  TDuvored_Reward r;
  // Applying runs inside the guard too, so an exception from the database is reported in the same
  // way as bad JSON.
  if (!guarded([&] {
        readReward(parseObject(json), r, "");
        r.Apply();
      },
               &error))
    NetRequest::Report(false, "TDuvored_Reward", "Parse", "401", error);
}

bool TRate::Read(const std::string& json, TRate& out, std::string* error) {
  TRate r;
  if (!guarded([&] { readRate(parseObject(json), r, ""); }, error)) return false;
  out = r;
  return true;
}

void TRate::Apply() const {
  _RATE_APP_TIME_SHOW_NEXT = N;
  _QID = Q;
  // A zero, negative or missing "R" becomes 2: the field starts at -1, so a reply without it
  // stores 2, while an "R" of 4 stays 4.
  _MIN_COUNT_STAR_FOR_SHOW = R <= 0 ? 2 : R;
}

void TRate::Parse(const std::string& json, const std::any&) {
  // Logged before reading, so the text is in the log even when the parse then throws.
  eng::logError("--->> TRate: Parse: _json = %s", eng::logSafe(json).c_str());
  std::string error;
  TRate r;
  if (!guarded([&] {
        readRate(parseObject(json), r, "");
        r.Apply();
      },
               &error))
    NetRequest::Report(false, "TRate", "Parse", "401", error);
}

void TGlobalSetting::Apply() const {
  if (IdbLocal* db = dbLocal::This()) {
    // An empty domain means the reply did not carry one, and the stored domain stays. The session
    // period has no such test: a "G" without it passes on 0.
    if (!P.empty()) db->domenUrlImage(P);
    if (!RD.empty()) db->domenUrlClick(RD);
    if (!V.empty()) db->domenUrlVideo(V);
    db->sessionPeriod(SessionPeriod);
  }
  // Calling an empty std::function throws, so both callbacks are tested first.
  if (mDL_onBannerSizes)
    mDL_onBannerSizes(Banner_IO_Screen_H, Banner_IO_Screen_W, Banner_Icon_H, Banner_Screen_H, Banner_Screen_W);
  if (mDL_onInterSizes) mDL_onInterSizes(Inter_Icon_H, Inter_Screen_H, Inter_Screen_W);
}

bool TDuvored_Init::Read(const std::string& json, TDuvored_Init& out, std::string* error) {
  TDuvored_Init r;
  bool ok = guarded(
      [&] {
        Json doc = parseObject(json);
        // The optional is filled when its object is present, which keeps a missing section apart
        // from one whose fields all hold their defaults. If a later section throws, the sections
        // already read are discarded with r.
        if (const Json* g = readObject(doc, "G")) readGlobal(*g, r.G.emplace(), "G");
        if (const Json* rw = readObject(doc, "R")) readReward(*rw, r.R.emplace(), "R");
        if (const Json* a = readObject(doc, "A")) readRate(*a, r.A.emplace(), "A");
        readString(doc, "E", r.E);
      },
      error);
  if (ok) out = std::move(r);
  return ok;
}

bool TDuvored_Init::Parse(const std::string& json) {
  TDuvored_Init r;
  std::string error;
  if (!Read(json, r, &error)) {
    eng::logInfo("TDuvored_Init: the reply cannot be read: %s", eng::logSafe(error).c_str());
    return false;
  }
  // A server error still counts as a readable reply, hence true; the test stands before the apply
  // step so that "R" and "G" are both skipped.
  if (!r.E.empty()) {
    eng::logError("TDuvored_Init: the server reports \"%s\"; no setting is changed", eng::logSafe(r.E).c_str());
    return true;
  }
  // An exception while applying "R" skips "G" and gives false, but whatever was already stored
  // stays stored.
  return guarded(
      [&] {
        if (r.R) r.R->Apply();
        if (r.G) r.G->Apply();
      },
      &error);
}

bool TEvents::Read(const std::string& json, TEvents& out, std::string* error) {
  TEvents r;
  if (!guarded([&] { readInt(parseObject(json), "Result", r.Result); }, error)) return false;
  out = r;
  return true;
}

int32_t TEvents::Parse(const std::string& json) {
  TEvents r;
  std::string error;
  // A reply without "Result" also gives 0, so the caller cannot tell it from a failed read by the
  // number alone.
  if (Read(json, r, &error)) return r.Result;
  NetRequest::Report(false, "TEvents", "Parse", "401", error);
  return 0;
}

}  // namespace Tarn::SDK::Net
