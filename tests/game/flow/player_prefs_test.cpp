/*
 * Checks how the player's choices are kept in the global settings store and where the curve
 * builders put their keys. The fixture opens an emptied store file before each preference test,
 * and make() adds and starts a component where a test needs one. Results are read back through the
 * static getters, through eng::settings(), or from the file itself. The curve test needs neither a
 * store nor a world.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/flow/c_curve.h"
#include "game/flow/c_player_prefs.h"
#include "platform/core/datetime.h"
#include "platform/core/world.h"
#include "platform/io/settings.h"

using namespace salon;

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = (std::filesystem::temp_directory_path() / ("ns_prefs_" + std::to_string(getpid()))).string();
    std::filesystem::remove(path);
    eng::openSettings(path);
  }
  void TearDown() override { std::filesystem::remove(path); }
  C_PlayerPrefs* make(bool clear) {
    auto* p = w.create("prefs")->add<C_PlayerPrefs>();
    p->m_clear = clear;
    p->f_Init();
    return p;
  }
  std::string path;
  eng::World w;
};

TEST_F(PlayerPrefsTest, DefaultsOfAbsentKeys) {
  make(false);
  EXPECT_FALSE(C_PlayerPrefs::f_GetUsedColor(3));
  EXPECT_EQ(C_PlayerPrefs::f_GetColor(3), "#FFFFFF");
  EXPECT_EQ(C_PlayerPrefs::f_GetColorPosX(3), 0.f);
  EXPECT_FALSE(C_PlayerPrefs::f_GetUsedFinger(2));
  EXPECT_EQ(C_PlayerPrefs::f_GetMat(), 0);
  EXPECT_EQ(C_PlayerPrefs::f_GetAlbomImage(), 0);
  EXPECT_EQ(C_PlayerPrefs::f_GetAlbomFrame(), 0);
}

TEST_F(PlayerPrefsTest, ValuesAreWrittenThroughToTheStoreFile) {
  make(false);
  C_PlayerPrefs::f_SaveColor(2, eng::Color(1, 0.5f, 0, 1), {0.25f, -0.75f});
  C_PlayerPrefs::f_SetUsedFinger(4, true);
  C_PlayerPrefs::f_SetMat(3);
  C_PlayerPrefs::f_SetAlbomImage(12);
  C_PlayerPrefs::f_SetAlbomFrame(1);
  // A second Settings object reads the file itself, so this passes only if the setters have
  // already reached the disk without a separate save.
  eng::Settings reread(path);
  EXPECT_EQ(reread.getInt("UsedColor_2"), 1);
  // Channels are stored as bytes without the leading #, which the getter adds. 0.5 * 255 = 127.5
  // is rounded to 128, hex 80.
  EXPECT_EQ(reread.getString("Color_2"), "FF8000FF");
  EXPECT_EQ(reread.getFloat("ColorPosY_2"), -0.75f);
  EXPECT_EQ(reread.getInt("Finger_4"), 1);
  EXPECT_EQ(reread.getInt("Mat"), 3);
  EXPECT_EQ(reread.getInt("LastIndex"), 12);
  EXPECT_EQ(C_PlayerPrefs::f_GetColor(2), "#FF8000FF");
  C_PlayerPrefs::f_SetClearColor(2);
  EXPECT_FALSE(C_PlayerPrefs::f_GetUsedColor(2));
  EXPECT_EQ(C_PlayerPrefs::f_GetColor(2), "#FF8000FF");  // the colour stays stored
}

TEST_F(PlayerPrefsTest, UsedFlagsReadExactlyOneOrAnyNonZero) {
  // 2 and -1 tell the two rules apart: the colour flag reads false for them, the finger flag true.
  for (int v : {0, 1, 2, -1}) {
    eng::settings().setInt("UsedColor_0", v);
    eng::settings().setInt("Finger_0", v);
    EXPECT_EQ(C_PlayerPrefs::f_GetUsedColor(0), v == 1) << v;
    EXPECT_EQ(C_PlayerPrefs::f_GetUsedFinger(0), v != 0) << v;
  }
}

TEST_F(PlayerPrefsTest, ClearRoutineResetsSlotsAndGiftTimeOnly) {
  make(false);
  for (int i = 0; i < 6; ++i) C_PlayerPrefs::f_SaveColor(i, eng::Color(0, 0, 1, 1), {1, 1});
  C_PlayerPrefs::f_SetUsedFinger(1, true);
  C_PlayerPrefs::f_SetTime("2026-01-01T00:00:00Z");
  C_PlayerPrefs::_get = nullptr;
  make(true);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(C_PlayerPrefs::f_GetUsedColor(i));
    // A cleared slot holds stored white with an alpha byte, eight digits, while a slot that was
    // never written gives the six-digit default.
    EXPECT_EQ(C_PlayerPrefs::f_GetColor(i), "#FFFFFFFF");
    EXPECT_EQ(C_PlayerPrefs::f_GetColorPosX(i), 0.f);
  }
  EXPECT_FALSE(eng::settings().has("Giv"));
  EXPECT_TRUE(C_PlayerPrefs::f_GetUsedFinger(1));
}

TEST_F(PlayerPrefsTest, GiftTimeIsStoredOnceAndParsesBackToTheSecond) {
  make(false);
  eng::DateTime now = eng::DateTime::now();
  // With nothing stored yet, the call stores its argument. The later call with a date three days
  // on gets this first value back.
  std::string first = C_PlayerPrefs::f_GetLastTime(now.text());
  EXPECT_EQ(eng::DateTime::parse(first)->unix(), now.unix());
  EXPECT_EQ(C_PlayerPrefs::f_GetLastTime(now.addDays(3).text()), first);
  C_PlayerPrefs::f_SetTime("");
  EXPECT_EQ(C_PlayerPrefs::f_GetLastTime(now.text()), "");  // an empty value is never overwritten
}

TEST(C_Curve, BuildersGiveTheirKeys) {
  EXPECT_EQ(C_Curve::f_GetActivScale().evaluate(0.7f), 1.1f);
  EXPECT_EQ(C_Curve::f_GetActivScale().evaluate(1.05f), 1.f);
  EXPECT_EQ(C_Curve::f_GetCurveJele(true).evaluate(0.25f), 1.1f);
  EXPECT_EQ(C_Curve::f_GetCurveJele(false).evaluate(0.25f), 0.9f);
  EXPECT_EQ(C_Curve::f_GetCurve(1, 0.9f, 1, 0.5f).evaluate(0.5f), 0.9f);
  eng::Curve single = C_Curve::f_GetCurve(std::vector<float>{4});
  EXPECT_EQ(single.evaluate(0), 4.f);
  EXPECT_EQ(single.evaluate(1), 4.f);
  // Values are spread evenly from 0 to 1, so the 2 lands on 0.5; one value alone gives a flat
  // curve.
  eng::Curve path = C_Curve::f_GetCurve(std::vector<float>{0, 2, 1});
  EXPECT_EQ(path.evaluate(0.5f), 2.f);
  EXPECT_EQ(path.evaluate(1), 1.f);
}

}  // namespace
