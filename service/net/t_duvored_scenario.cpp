/*
 * Reads scenario texts into queues, rules and creatives and picks the queues for ad formats in
 * use. ParseScenario first tries the given text; if that cannot be read it falls back to the
 * queues kept in the local database, read one by one with the same queue reader. The readers build
 * local results and hand them over on success, so callers do not see half-read data.
 */
#include "service/net/t_duvored_scenario.h"

#include "platform/core/log.h"
#include "service/core/db_local.h"
#include "service/core/tarn_ads.h"
#include "service/net/json_reader.h"
#include "service/net/net_request.h"

namespace Tarn::SDK::Net {

using namespace json_reader;
using Ads::EAdUnitType;

namespace {

void readBlock(const Json& o, TBlock& b, const std::string& path) {
  readString(o, "Y", b.Y, path);
  readString(o, "C", b.C, path);
  readString(o, "S", b.S, path);
  readString(o, "I", b.I, path);
  readString(o, "V", b.V, path);
  readString(o, "T", b.T, path);
  readString(o, "D", b.D, path);
}

void readRule(const Json& o, TRules& r, const std::string& path) {
  readInt(o, "U", r.U, path);
  readInt(o, "A", r.A, path);
  readInt(o, "L", r.L, path);
  readInt(o, "V", r.V, path);
  readInt(o, "S", r.S, path);
  readInt(o, "P", r.P, path);
  if (const Json* blocks = readArray(o, "B", path)) {
    // The array index goes into the path given to the readers of that element. An entry left half
    // filled by an exception does no harm, because the public readers then drop the whole local
    // result.
    for (std::size_t i = 0; i < blocks->size(); ++i) {
      std::string p = item(path, "B", i);
      readBlock(requireObject((*blocks)[i], p), r.B.emplace_back(), p);
    }
  }
  readString(o, "T", r.T, path);
  readString(o, "I", r.I, path);
  readInt(o, "R", r.R, path);
  readString(o, "C", r.C, path);
}

void readQueue(const Json& o, TQueue& q, const std::string& path) {
  readInt(o, "A", q.A, path);
  if (const Json* rules = readArray(o, "R", path)) {
    // Created before the loop, so an empty "R" array gives an empty list, which differs from
    // having no list at all.
    auto& list = q.R.emplace();
    for (std::size_t i = 0; i < rules->size(); ++i) {
      std::string p = item(path, "R", i);
      readRule(requireObject((*rules)[i], p), list.emplace_back(), p);
    }
  }
}

// Turns an exception into false plus a message, so the public readers can report failure by their
// return value. The error pointer may be null.
template <class F>
bool guarded(F&& f, std::string* error) {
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

// Characters, not bytes: UTF-8 continuation bytes are not counted.
std::size_t characters(const std::string& s) {
  std::size_t n = 0;
  // A continuation byte has the top bits 10. For the bytes C3 A9 the first gives C0 and is
  // counted, the second gives 80 and is not, so the pair counts as one.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

void addStored(int32_t type, std::vector<TQueue>& out) {
  // Tested before the database is asked, so a format the game does not use is not logged as
  // missing.
  if (!TDuvored_Scenario::IsUsedAdType(type)) return;
  IdbLocal* db = dbLocal::This();
  std::string text = db ? db->GetScenarioRules(type) : std::string();
  TQueue q;
  std::string error;
  // An empty text, which also stands for no database, is not parsed; the log can then tell a
  // missing queue from an unreadable one.
  if (text.empty() || !TDuvored_Scenario::ReadQueue(text, q, &error)) {
    // Without a usable stored queue the format takes no rules.
    eng::logError("TDuvored_Scenario: the stored %s queue is %s", EAdUnitType::GetString(type),
                  text.empty() ? "missing" : ("unreadable: " + error).c_str());
    return;
  }
  out.push_back(std::move(q));
}

}  // namespace

bool TDuvored_Scenario::Read(const std::string& json, TDuvored_Scenario& out, std::string* error) {
  TDuvored_Scenario r;
  bool ok = guarded(
      [&] {
        Json doc = parseObject(json);
        if (const Json* queues = readArray(doc, "Q")) {
          for (std::size_t i = 0; i < queues->size(); ++i) {
            std::string p = item("", "Q", i);
            readQueue(requireObject((*queues)[i], p), r.Q.emplace_back(), p);
          }
        }
      },
      error);
  if (ok) out = std::move(r);
  return ok;
}

bool TDuvored_Scenario::ReadQueue(const std::string& json, TQueue& out, std::string* error) {
  TQueue q;
  if (!guarded([&] { readQueue(parseObject(json), q, ""); }, error)) return false;
  out = std::move(q);
  return true;
}

bool TDuvored_Scenario::IsUsedAdType(int32_t type) {
  Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
  // Without the ads service no format counts as used, so ParseScenario returns an empty list.
  if (!get) return false;
  switch (type) {
    case EAdUnitType::_BANNER: return get->bannerIsUse();
    case EAdUnitType::_INTERSTITIAL: return get->interstitialIsUse();
    case EAdUnitType::_REWARD: return get->rewardIsUse();
    default: return false;
  }
}

std::vector<TQueue> TDuvored_Scenario::ParseScenario(EAdUnitType::E type, const std::string& json, bool isDefault) {
  std::vector<TQueue> out;
  TDuvored_Scenario s;
  std::string error;
  if (Read(json, s, &error)) {
    // A readable text is final: if none of its queues is for a used format the result is empty,
    // and the stored queues are not consulted.
    for (TQueue& q : s.Q)
      if (IsUsedAdType(q.A)) out.push_back(std::move(q));
    return out;
  }
  // The default flag silences just the report; the fallback to the stored queues below runs either
  // way.
  if (!isDefault)
    NetRequest::Report(true, "TDuvored_Scenario", std::string("ParseScenario : ") + EAdUnitType::GetMemberName(type),
                       "402", error + " :: _json.count = " + std::to_string(characters(json)));
  // The fallback gives at most one queue per format, and for _ALL the order is banner,
  // interstitial, reward. Another type gives an empty list.
  switch (type) {
    case EAdUnitType::_ALL:
      addStored(EAdUnitType::_BANNER, out);
      addStored(EAdUnitType::_INTERSTITIAL, out);
      addStored(EAdUnitType::_REWARD, out);
      break;
    case EAdUnitType::_BANNER:
    case EAdUnitType::_INTERSTITIAL:
    case EAdUnitType::_REWARD:
      addStored(type, out);
      break;
    default:
      break;
  }
  return out;
}

}  // namespace Tarn::SDK::Net
