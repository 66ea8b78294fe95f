/*
 * Keeps the service layer's state as typed values over the shared settings store, with no copies
 * of its own, so each getter reads the store directly. Create must come before This, which is null
 * until then, and it fills in defaults on a first run. Most setters save at once; firstStart and
 * clientID only set the value. The reward methods combine a daily limit, a count and a Unix time
 * to decide whether a reward may be shown.
 */
#include "service/core/db_local.h"

#include "platform/core/log.h"
#include "platform/io/settings.h"
#include "service/core/ad_types.h"

namespace Tarn::SDK {
namespace {

eng::Settings& store() { return eng::settings(); }

void flush() {
  if (!store().save()) eng::logError("dbLocal: the settings store could not be saved");
}

void setIntFlushed(const char* key, int value) {
  store().setInt(key, value);
  flush();
}

void setStringFlushed(const char* key, const std::string& value) {
  store().setString(key, value);
  flush();
}

// Each format has its own entry: the common prefix followed by the format's string.
std::string rulesKey(int32_t type) { return std::string(dbLocal::mk_scenarioRules) + Ads::EAdUnitType::GetString(type); }

}  // namespace

std::unique_ptr<dbLocal> dbLocal::s_this;

dbLocal::dbLocal() = default;

// The version key doubles as the first-run marker. Changing its text would make existing installs
// look new and overwrite their stored rules, volume and reward data with the defaults.
void dbLocal::Create() {
  if (s_this) return;
  s_this.reset(new dbLocal());
  if (!store().has(mk_version)) s_this->WriteFirstRunDefaults();
}

IdbLocal* dbLocal::This() { return s_this.get(); }
void dbLocal::Destroy() { s_this.reset(); }

void dbLocal::WriteFirstRunDefaults() {
  // Saved once for all of them: every save waits for the disk twice, and this runs before the first frame.
  store().setInt(mk_version, 0);
  store().setInt(mk_sessionPeriod, 13);
  store().setInt(mk_videoVolume, 21);
  store().setString(rulesKey(Ads::EAdUnitType::_BANNER), kDefaultBannerRules);
  store().setString(rulesKey(Ads::EAdUnitType::_INTERSTITIAL), kDefaultInterstitialRules);
  store().setString(rulesKey(Ads::EAdUnitType::_REWARD), kDefaultRewardRules);
  // A negative limit means no limit, so rewards are available on a first run even though the count
  // below starts at 55.
  store().setInt(mk_rewardCountPerDayMax, -1);
  store().setInt(mk_rewardCountShowing24, 55);
  store().setInt(mk_rewardNextShowAvailable, 0);
  flush();
}

bool dbLocal::firstStart() const { return !store().has(mk_isFirstStart); }
void dbLocal::firstStart(bool) { store().setInt(mk_isFirstStart, 0); }

std::string dbLocal::clientID() const { return store().getString(mk_clientID, ""); }
void dbLocal::clientID(const std::string& v) { store().setString(mk_clientID, v); }

namespace {
// The store keeps at least 10 seconds; a file edited or damaged outside the game is held to the same.
int clampSessionPeriod(int v) { return v <= 10 ? 10 : v; }
}  // namespace

// Clamped on reading as well as on writing: a stored 7 reads as 10, while 13 stays 13.
int dbLocal::sessionPeriod() const { return clampSessionPeriod(store().getInt(mk_sessionPeriod, 10)); }
void dbLocal::sessionPeriod(int v) { setIntFlushed(mk_sessionPeriod, clampSessionPeriod(v)); }

int dbLocal::videoVolume() const { return store().getInt(mk_videoVolume, 21); }
void dbLocal::videoVolume(int v) { setIntFlushed(mk_videoVolume, v); }

std::string dbLocal::domenUrlClick() const { return store().getString(mk_domenUrlClick, ""); }
void dbLocal::domenUrlClick(const std::string& v) { setStringFlushed(mk_domenUrlClick, v); }
std::string dbLocal::domenUrlImage() const { return store().getString(mk_domenUrlImage, ""); }
void dbLocal::domenUrlImage(const std::string& v) { setStringFlushed(mk_domenUrlImage, v); }
std::string dbLocal::domenUrlVideo() const { return store().getString(mk_domenUrlVideo, ""); }
void dbLocal::domenUrlVideo(const std::string& v) { setStringFlushed(mk_domenUrlVideo, v); }

std::string dbLocal::GetScenarioRules(int32_t type) const { return store().getString(rulesKey(type), ""); }

// Sets all three values before a single flush, so they go out in one save.
void dbLocal::SetRewardData(int countPerDayMax, int countShowing24, int nextShowAvailable) {
  store().setInt(mk_rewardCountPerDayMax, countPerDayMax);
  store().setInt(mk_rewardCountShowing24, countShowing24);
  store().setInt(mk_rewardNextShowAvailable, nextShowAvailable);
  flush();
}

// Subtracts in 64 bits so that the difference cannot overflow an int. With 1000 stored and a clock
// of 940 the result is 60; at 1000 or later it is 0.
int dbLocal::isRewardTimeOk() const {
  int64_t left = int64_t(store().getInt(mk_rewardNextShowAvailable, 0)) - Ads::GetUnixTimeStampSeconds();
  return left > 0 ? int(left) : 0;
}

// With no limit set, neither the count nor the time is checked. Otherwise both must pass: with a
// limit of 5, a count of 4 is allowed once the stored time is reached, and a count of 5 is
// refused. A limit of 0 refuses always.
bool dbLocal::isRewardAvailable() const {
  int max = store().getInt(mk_rewardCountPerDayMax, -1);
  if (max < 0) return true;
  int counted = store().getInt(mk_rewardCountShowing24, 0);
  int64_t left = int64_t(store().getInt(mk_rewardNextShowAvailable, 0)) - Ads::GetUnixTimeStampSeconds();
  return counted < max && left <= 0;
}

}  // namespace Tarn::SDK
