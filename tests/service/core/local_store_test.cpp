/*
 * Checks the settings store and the device record that draws its client id from it. The store's
 * version key works as a marker: without it, creating the store writes the defaults, and with it
 * the existing values stay untouched. Values are read through the store's interface and from a
 * freshly opened settings file, which separates what is flushed from what is only in memory. Both
 * objects are process-wide, so a test that needs a new start must destroy them before it creates
 * them again.
 */
#include <gtest/gtest.h>

#include "service/core/db_local.h"
#include "service/core/dev_info.h"
#include "tests/service/core/service_fixture.h"

using namespace Tarn::SDK;

namespace {

class LocalStoreTest : public svc_test::ServiceTest {
 protected:
  void TearDown() override {
    dbLocal::Destroy();
    DevInfo::Destroy();
    ServiceTest::TearDown();
  }
  // Opens the file anew at each call and so sees only what has been flushed, unlike
  // eng::settings(), which also holds pending values.
  eng::Settings onDisk() { return eng::Settings(dir + "/settings.dat"); }
};

TEST_F(LocalStoreTest, FirstRunWritesTheDefaultsAndTheMarker) {
  dbLocal::Create();
  IdbLocal& db = *dbLocal::This();
  eng::Settings disk = onDisk();
  // The fallback passed to each getInt differs from the expected value, here -1 against 0, so a
  // key that was never written fails the check.
  EXPECT_EQ(disk.getInt(dbLocal::mk_version, -1), 0);
  EXPECT_EQ(disk.getInt(dbLocal::mk_sessionPeriod, -1), 13);
  EXPECT_EQ(disk.getInt(dbLocal::mk_videoVolume, -1), 21);
  EXPECT_EQ(disk.getInt(dbLocal::mk_rewardCountPerDayMax, 0), -1);
  EXPECT_EQ(disk.getInt(dbLocal::mk_rewardCountShowing24, 0), 55);
  EXPECT_EQ(disk.getInt(dbLocal::mk_rewardNextShowAvailable, -1), 0);
  EXPECT_EQ(db.GetScenarioRules(Ads::EAdUnitType::_BANNER), dbLocal::kDefaultBannerRules);
  EXPECT_EQ(disk.getString("mk_scenarioRules_Interstitial"), dbLocal::kDefaultInterstitialRules);
  EXPECT_EQ(disk.getString("mk_scenarioRules_Reward"), dbLocal::kDefaultRewardRules);
  EXPECT_EQ(db.GetScenarioRules(Ads::EAdUnitType::_ALL), "");
  EXPECT_TRUE(db.firstStart());
  EXPECT_TRUE(db.isRewardAvailable()) << "no daily limit on a first run";
}

TEST_F(LocalStoreTest, AStoreWithTheMarkerKeepsItsValuesAndGetsNoDefaults) {
  // The marker is stored as 0, so it is its presence that counts and not its value.
  eng::settings().setInt(dbLocal::mk_version, 0);
  eng::settings().setInt(dbLocal::mk_videoVolume, 3);
  dbLocal::Create();
  IdbLocal& db = *dbLocal::This();
  EXPECT_EQ(db.videoVolume(), 3);
  // 10 is the getter's own fallback while a first run would have written 13, so the number tells
  // which path was taken.
  EXPECT_EQ(db.sessionPeriod(), 10) << "a missing period reads its default and is not written";
  EXPECT_FALSE(eng::settings().has(dbLocal::mk_sessionPeriod));
  EXPECT_EQ(db.GetScenarioRules(Ads::EAdUnitType::_BANNER), "");

  eng::settings().clear();
  dbLocal::Destroy();
  dbLocal::Create();
  // Fetched again through This(), because db above refers to the object that was just destroyed.
  EXPECT_EQ(dbLocal::This()->sessionPeriod(), 13) << "a cleared store is a first run again";
}

TEST_F(LocalStoreTest, SessionPeriodIsAtLeastTenAndFlushed) {
  dbLocal::Create();
  IdbLocal& db = *dbLocal::This();
  for (auto [given, kept] : {std::pair{5, 10}, {10, 10}, {-3, 10}, {11, 11}, {60, 60}}) {
    // 5 and -3 are raised to 10, 10 is the boundary itself, and 11 and 60 pass unchanged.
    db.sessionPeriod(given);
    EXPECT_EQ(db.sessionPeriod(), kept) << given;
    EXPECT_EQ(onDisk().getInt(dbLocal::mk_sessionPeriod, 0), kept) << "written through at once";
  }
}

TEST_F(LocalStoreTest, AStoredSessionPeriodIsHeldToTheSameLeastValueOnRead) {
  // A store edited or damaged outside the game can hold anything the setter would never write.
  for (auto [stored, read] : {std::pair{INT32_MIN, 10}, {-1, 10}, {0, 10}, {9, 10}, {11, 11}, {INT32_MAX, INT32_MAX}}) {
    eng::settings().clear();
    // Without the marker, creating the store would count as a first run and write 13 over the
    // value under test.
    eng::settings().setInt(dbLocal::mk_version, 0);
    eng::settings().setInt(dbLocal::mk_sessionPeriod, stored);
    dbLocal::Destroy();
    dbLocal::Create();
    EXPECT_EQ(dbLocal::This()->sessionPeriod(), read) << stored;
  }
}

TEST_F(LocalStoreTest, FirstStartMarkAndClientIdWaitForTheNextFlush) {
  dbLocal::Create();
  IdbLocal& db = *dbLocal::This();
  db.firstStart(true);
  EXPECT_FALSE(db.firstStart()) << "any value marks the first start done";
  db.clientID("c-1");
  EXPECT_EQ(db.clientID(), "c-1");
  EXPECT_FALSE(onDisk().has(dbLocal::mk_isFirstStart));
  EXPECT_FALSE(onDisk().has(dbLocal::mk_clientID));
  // This setter flushes the whole store, so the client id that was pending until now reaches the
  // file with it.
  db.domenUrlImage("https://img.example");
  EXPECT_EQ(onDisk().getString(dbLocal::mk_domenUrlImage), "https://img.example");
  EXPECT_EQ(onDisk().getString(dbLocal::mk_clientID), "c-1");
}

TEST_F(LocalStoreTest, RewardLimitsFromTheThreeRewardKeys) {
  dbLocal::Create();
  IdbLocal& db = *dbLocal::This();
  int now = Ads::GetUnixTimeStampSeconds();
  // Five of five showings are used and the next time is 0, long past, so only the count can block
  // here.
  db.SetRewardData(5, 5, 0);
  EXPECT_FALSE(db.isRewardAvailable()) << "the day's showings are used up";
  // Four of five leave one showing, so now only the time 100 seconds ahead blocks.
  db.SetRewardData(5, 4, now + 100);
  EXPECT_FALSE(db.isRewardAvailable());
  // The clock may tick between taking now and this call, hence the tolerance of one second.
  EXPECT_NEAR(db.isRewardTimeOk(), 100, 1);
  db.SetRewardData(5, 4, now - 1);
  EXPECT_TRUE(db.isRewardAvailable());
  // A time already past gives 0 and not a negative wait.
  EXPECT_EQ(db.isRewardTimeOk(), 0);
}

TEST_F(LocalStoreTest, LanguageCodesOfTheSystemLanguageTable) {
  struct Case {
    int index;
    const char* code;
  };
  // Indexes without a code of their own and those out of range, such as -1, give EN. Some codes
  // follow the country and not the language, such as CZ, GR and JP, so a new row cannot be derived
  // from ISO 639.
  const Case cases[] = {{0, "AF"},  {2, "EN"},  {5, "EN"},  {6, "EN"},  {7, "CZ"},  {8, "DK"},  {10, "EN"},
                        {15, "DE"}, {16, "GR"}, {22, "JP"}, {30, "RU"}, {34, "ES"}, {38, "UA"}, {39, "VI"},
                        {40, "ZH"}, {41, "ZH"}, {42, "EN"}, {43, "EN"}, {44, "EN"}, {-1, "EN"}};
  DevInfo::Create("pkg", EStoreType::_GOOGLE_PLAY);
  for (const Case& c : cases) {
    EXPECT_STREQ(DevInfo::LanguageCode(c.index), c.code) << c.index;
    // The language changes after the record was created, so the getter has to read it at each
    // call.
    eng::app::setSystemLanguage(c.index);
    EXPECT_EQ(DevInfo::This()->DEVICE_LANGUAGE(), c.code) << c.index;
  }
}

TEST_F(LocalStoreTest, DeviceRecordStartsEmptyAndReadsTheScreenLive) {
  DevInfo::Create("com.tarn.pkg", EStoreType::_AMAZON);
  DevInfo::Create("other", EStoreType::_APPLE);  // a second call changes nothing
  DevInfo& d = *DevInfo::This();
  EXPECT_EQ(d.PACKAGE_NAME(), "com.tarn.pkg");
  EXPECT_EQ(d.STORE_TYPE(), "3");
  EXPECT_EQ(d.CLIENT_ID(), "");
  EXPECT_EQ(d.CLIENT_TYPE(), 0);
  // Holds until OnCreate supplies the plugin's values, as the next test shows.
  EXPECT_EQ(d.OPERATING_SYSTEM_VERSION(), "-987");
  EXPECT_EQ(d.BUNDLE_CODE(), "");
  EXPECT_EQ(d.GENDER(), "O");
  EXPECT_EQ(d.YOB(), 0);
  eng::app::setScreenSize(720, 1280);
  EXPECT_EQ(d.SCREEN_WIDTH(), 720);
  EXPECT_EQ(d.SCREEN_HEIGHT(), 1280);
  EXPECT_EQ(d.SCREEN_ORIENTATION(), 1);
  eng::app::setOrientation(4);
  EXPECT_EQ(d.SCREEN_ORIENTATION(), 4);
}

TEST_F(LocalStoreTest, ClientIdFromThePluginElseTheStoredOneElseOneReport) {
  struct Case {
    const char* stored;
    const char* reported;
    const char* used;
    int reports;
  };
  // A reported id wins over a stored one, an empty report falls back to the stored one, and only
  // when both are empty does a report go out.
  const Case cases[] = {{"", "new-id", "new-id", 0}, {"old-id", "new-id", "new-id", 0}, {"old-id", "", "old-id", 0},
                        {"", "", "", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + "/" + c.reported);
    // Store and singletons are reset for each case, as an id left over from the case before would
    // hide the fallback.
    eng::settings().clear();
    dbLocal::Destroy();
    DevInfo::Destroy();
    std::vector<std::vector<std::string>> reports;
    // Installed anew in each round because it captures the list of reports, which lives only for
    // that round.
    Seams::net().crashError = [&](const std::string& a, const std::string& b, const std::string& code,
                                  const std::string& msg) { reports.push_back({a, b, code, msg}); };
    dbLocal::Create();
    if (*c.stored) dbLocal::This()->clientID(c.stored);
    DevInfo::Create("pkg", EStoreType::_GOOGLE_PLAY);
    DevInfo::This()->OnCreate(4, c.reported, "OS 1", "9");
    EXPECT_EQ(DevInfo::This()->CLIENT_ID(), c.used);
    // A reported id is also stored for the next start, while an empty one must not erase the id
    // already there.
    EXPECT_EQ(dbLocal::This()->clientID(), *c.reported ? c.reported : c.stored);
    EXPECT_EQ(DevInfo::This()->CLIENT_TYPE(), 4);
    EXPECT_EQ(DevInfo::This()->OPERATING_SYSTEM_VERSION(), "OS 1");
    EXPECT_EQ(DevInfo::This()->BUNDLE_CODE(), "9");
    ASSERT_EQ(int(reports.size()), c.reports);
    if (c.reports) {
      EXPECT_EQ(reports[0], (std::vector<std::string>{"DevInfo", "OnCreate", "401", "_clientId.Length = 0"}));
    }
  }
}

}  // namespace
