/*
 * Checks how Locales picks a language, looks up texts and parses its table, mostly with small
 * tables built in memory and at the end with the shipped one. A Source supplies two functions, one
 * for the table text and one for the flags, and a language is offered when both name it. Tests set
 * the device language or a stored choice before Create, since the start language is settled there.
 * Locales is a single shared instance, so it is destroyed between cases and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/app/app.h"
#include "platform/io/settings.h"
#include "platform/render/texture.h"
#include "service/settings/locales.h"
#include "tests/support/service_env.h"

using namespace Tarn::SDK::UI;

namespace {

// A table with the given header languages; every text is "<key>@<language>".
std::string table(const std::vector<int>& languages) {
  // Columns 0 and 1 hold the section and the row key, so the first language sits in column 2. For
  // {10, 30} the music row reads: empty, music, music@10, music@30.
  std::string t = "language\tkey";
  for (int l : languages) t += "\t" + std::to_string(l);
  t += "\r\n\ttop";
  for (int l : languages) t += "\ttop@" + std::to_string(l);
  t += "\r\nsettings\t\r\n\tmusic";
  for (int l : languages) t += "\tmusic@" + std::to_string(l);
  t += "\r\n\tsound";
  // The bytes above 0x7F show that texts beyond ASCII come through the parser unchanged.
  for (int l : languages) t += "\t\xD0\x97\xD0\xB2\xD1\x83\xD0\xBA@" + std::to_string(l);
  return t + "\r\n";
}

// Gives each flag a sprite of its own with a tiny texture, enough to tell a found flag from a null
// one.
eng::SpritePtr picture() {
  auto s = std::make_shared<eng::Sprite>();
  s->texture = eng::Texture::create(4, 4);
  return s;
}

Locales::Source source(const std::vector<int>& columns, const std::vector<std::string>& flags) {
  Locales::Source s;
  // Both lambdas capture by copy, because the parameters are gone by the time Locales calls them.
  s.table = [columns] { return table(columns); };
  s.flags = [flags] {
    std::vector<std::pair<std::string, eng::SpritePtr>> out;
    for (const std::string& f : flags) out.emplace_back(f, picture());
    return out;
  };
  return s;
}

class LocalesTest : public ::testing::Test {
 protected:
  // A new device directory for each test keeps a language stored by one test from becoming the
  // start language of the next.
  void SetUp() override { dir = testsupport::freshServiceDevice("ns_locales_"); }
  void TearDown() override {
    // Destroy runs after every test, also after those that never create an instance, such as the
    // ParseTable one.
    Locales::Destroy();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
};

TEST_F(LocalesTest, StartLanguageIsTheStoredChoiceElseTheDeviceElseEnglish) {
  struct Case {
    const char* name;
    int device;
    int stored;  // -1: nothing stored
    int expected;
  } cases[] = {
      {"German device with German in the table", 15, -1, 15},
      {"Unknown device language", 43, -1, 10},
      {"device language the table lacks", 34, -1, 10},
      {"stored choice beats the device", 15, 30, 30},
      {"stored choice no longer available", 15, 99, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs empty settings, because the start language is written back. Otherwise the 15
    // stored by the first case would count as a choice in the second.
    std::string caseDir = testsupport::freshServiceDevice("ns_locales_case_");
    eng::app::setSystemLanguage(c.device);
    if (c.stored >= 0) eng::settings().setInt(Locales::mk_language, c.stored);
    Locales::Destroy();
    Locales::Create(source({10, 15, 30}, {"10_en", "15_de", "30_ru"}));
    EXPECT_EQ(Locales::This()->GetLanguage(), c.expected);
    EXPECT_EQ(eng::settings().getInt(Locales::mk_language, -1), c.expected);
    EXPECT_EQ(Locales::This()->GetLocale("settingsmusic"), "music@" + std::to_string(c.expected));
    std::filesystem::remove_all(caseDir);
  }
}

TEST_F(LocalesTest, FullKeysJoinTheSectionAndTheRowKeyAndAMissingKeyShowsItself) {
  eng::app::setSystemLanguage(30);
  Locales::Create(source({10, 30}, {"10_en", "30_ru"}));
  ILocales* l = Locales::This();
  EXPECT_EQ(l->GetLocale("settingsmusic"), "music@30");
  EXPECT_EQ(l->GetLocale("settingssound"), "\xD0\x97\xD0\xB2\xD1\x83\xD0\xBA@30");
  EXPECT_EQ(l->GetLocale("top"), "top@30") << "rows above the first section have no prefix";
  // Section and row key are joined without a separator: settings + music gives settingsmusic.
  EXPECT_EQ(l->GetLocale("music"), "music") << "a row key alone is not a full key";
  EXPECT_EQ(l->GetLocale("settingsnothing"), "settingsnothing");
}

TEST_F(LocalesTest, ALanguageNeedsBothAColumnAndAFlag) {
  // 30 has a flag but no column, 34 a column but no flag; the second 15 flag is ignored.
  Locales::Create(source({10, 15, 34}, {"15_de", "30_ru", "10_en", "15_other", "x_bad"}));
  ILocales* l = Locales::This();
  std::vector<int> ids;
  for (auto& [id, extra] : l->languagesAvailable()) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{15, 10})) << "in flag order";
  // The index is the table column: 10, 15 and 34 stand in columns 2, 3 and 4, whatever order the
  // flags come in.
  EXPECT_EQ(l->languagesAvailable()[0].second.languageIndex(), 3);
  EXPECT_EQ(l->languagesAvailable()[1].second.languageIndex(), 2);
  EXPECT_EQ(l->GetLanguageFlag(34), nullptr);
  EXPECT_NE(l->GetLanguageFlag(15), nullptr);
}

TEST_F(LocalesTest, SwitchingReloadsTheTextsAndAnUnavailableLanguageChangesNothing) {
  Locales::Create(source({10, 15}, {"10_en", "15_de"}));
  ILocales* l = Locales::This();
  EXPECT_EQ(l->SetLanguageActive(15), 15);
  EXPECT_EQ(l->GetLocale("settingsmusic"), "music@15");
  EXPECT_EQ(eng::settings().getInt(Locales::mk_language, -1), 15);
  // The return value is the language now active, so a refused 38 gives back 15.
  EXPECT_EQ(l->SetLanguageActive(38), 15);
  EXPECT_EQ(l->GetLocale("settingsmusic"), "music@15");
}

TEST_F(LocalesTest, ATableWithoutEnglishFallsBackToEnglishAndShowsTheKeys) {
  eng::app::setSystemLanguage(30);
  Locales::Create(source({15, 34}, {"15_de", "34_es"}));
  ILocales* l = Locales::This();
  // 10 is the last resort even with neither a column nor a flag for it, so there are no texts to
  // load and each lookup returns its key.
  EXPECT_EQ(l->GetLanguage(), 10);
  EXPECT_EQ(l->GetLocale("settingsmusic"), "settingsmusic");
}

TEST_F(LocalesTest, TableRowsEndWithCrLfAndColumnsWithTabs) {
  auto rows = Locales::ParseTable("a\tb\r\n\tk\t\tx\r\nlast");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b"}));
  // Empty cells are kept; dropping one would move the later texts into another language's column.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"", "k", "", "x"}));
  // The last row counts even without a line end.
  EXPECT_EQ(rows[2], (std::vector<std::string>{"last"}));
}

// The shipped table: CR LF rows, a text in every language for every key the service layer looks up.
TEST_F(LocalesTest, TheShippedTableHasEveryKeyInEveryLanguage) {
  std::string text = LoadTextResource(Locales::kTablePath);
  ASSERT_FALSE(text.empty());
  for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
    ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "row end without CR at byte " << i;
  auto rows = Locales::ParseTable(text);
  std::vector<std::string> header = rows.at(0);
  // Skips the section and key cells, leaving the language ids.
  const std::vector<std::string> languages(header.begin() + 2, header.end());
  for (const char* needed : {"10", "15", "30", "34", "38"})
    EXPECT_NE(std::find(languages.begin(), languages.end(), needed), languages.end()) << needed;
  std::set<std::string> keys;
  std::string section;
  for (size_t r = 1; r < rows.size(); ++r) {
    // A filled first cell starts a new section and carries no texts; the rows below it leave that
    // cell empty.
    if (!rows[r][0].empty()) {
      section = rows[r][0];
      continue;
    }
    // at() throws on a row with a single cell, which fails the test instead of reading past the
    // end.
    std::string key = section + rows[r].at(1);
    // As the parts are joined without a separator, different splits can meet: a + bc and ab + c
    // are the same key, and that counts as a repeat too.
    EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
    // The row must be as long as the header before the loop below uses one index for both.
    ASSERT_EQ(rows[r].size(), header.size()) << key;
    for (size_t c = 2; c < rows[r].size(); ++c) EXPECT_FALSE(rows[r][c].empty()) << key << " in " << header[c];
  }
  std::vector<std::string> needed = {"settingsmusic", "settingssound", "settingslanguage", "settingsmoreGames",
                                     "settingssite", "settingsrateNow", "parentControltitle1", "parentControltitle2",
                                     "ButtonsLanguagelanChoose", "layoutsettings", "layoutlegal", "layoutsuport",
                                     "legalprivacyPolicy", "legaltermsOfUse", "legallinkToSite", "profilesignIn",
                                     "suportemail"};
  // Every language in the header also needs its own name for the choice list, such as
  // ButtonsLanguagelan15.
  for (const std::string& l : languages) needed.push_back("ButtonsLanguagelan" + l);
  for (const std::string& k : needed) EXPECT_TRUE(keys.count(k)) << k;
}

}  // namespace
