/*
 * Checks the app layer where outside input enters: addresses to open, locale names, command lines
 * and JSON settings. The tests mostly walk tables of input and expected result and print the input
 * that failed. The URL opener and the log sink are set through free functions and outlive a test,
 * so the test that replaces them puts them back with an empty function.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/app/config.h"
#include "platform/app/options.h"
#include "platform/core/log.h"
#include "platform/io/files.h"

using namespace eng;

TEST(App, OnlyWebAndStoreAddressesAreOpened) {
  std::vector<std::string> opened;
  app::setUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  setLogSink([](LogLevel, const std::string&) {});
  struct Case {
    const char* url;
    bool ok;
  };
  // The scheme is matched without regard to case, and a good scheme is not enough: a space or
  // newline later in the address, or a missing "//", still refuses it.
  for (Case c : {Case{"https://example.org/a?b=c", true}, Case{"HTTP://example.org", true},
                 Case{"market://details?id=com.x", true}, Case{"file:///etc/passwd", false},
                 Case{"javascript:alert(1)", false}, Case{"https://a.org/x y", false},
                 Case{"https://a.org/\n;rm", false}, Case{"intent://x", false}, Case{"https:no-slashes", false},
                 Case{"", false}})
    EXPECT_EQ(app::openUrl(c.url), c.ok) << c.url;
  setLogSink({});
  // Three rows are accepted, so exactly three calls may reach the opener. A refused address has to
  // be stopped before it, not only reported as false.
  EXPECT_EQ(opened.size(), 3u);
  // The opener holds a reference to the local vector, so it must not stay installed after this
  // test.
  app::setUrlOpener({});
}

TEST(App, LocaleMapsToSystemLanguageIndex) {
  struct Case {
    const char* locale;
    int index;
  };
  // Both separators work and the encoding suffix is ignored. The region or script matters for
  // Chinese: zh_CN gives 40, zh_TW and zh-Hant give 41, bare zh gives 6. Unknown and empty names
  // share 43.
  for (Case c : {Case{"en_US.UTF-8", 10}, Case{"de_DE", 15}, Case{"ru", 30}, Case{"es-MX", 34}, Case{"uk_UA", 38},
                 Case{"zh_CN", 40}, Case{"zh-Hant", 41}, Case{"zh_TW", 41}, Case{"zh", 6}, Case{"ca_ES", 5},
                 Case{"he_IL", 17}, Case{"iw", 17}, Case{"nb_NO", 26}, Case{"hi_IN", 42}, Case{"xx", 43},
                 Case{"", 43}})
    EXPECT_EQ(app::languageFromLocale(c.locale), c.index) << c.locale;
}

TEST(Options, GoodAndBadCommandLines) {
  std::string err;
  const char* good[] = {"nailsalon", "--headless", "--frames", "60", "--fixed-dt", "0.016", "--seed", "7",
                        "--lang", "30", "--size", "800x600", "--screenshot", "10:/tmp/a.png", "--data-dir", "/tmp/d"};
  // The count is written by hand and includes the program name, so it must change together with
  // the array.
  auto o = parseOptions(16, good, err);
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 60);
  EXPECT_FLOAT_EQ(o->fixedDt, 0.016f);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->lang, 30);
  EXPECT_EQ(o->width, 800);
  ASSERT_EQ(o->screenshots.size(), 1u);
  EXPECT_EQ(o->screenshots[0].path, "/tmp/a.png");
  // The seed is the largest unsigned 64-bit value; parsing it through a signed or floating type
  // would lose it.
  const char* automation[] = {"nailsalon", "--control", "0", "--monkey", "18446744073709551615"};
  o = parseOptions(5, automation, err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->control, "0");
  EXPECT_TRUE(o->monkeySet);
  EXPECT_EQ(o->monkeySeed, 18446744073709551615ull);

  std::vector<std::vector<const char*>> bad = {
      {"nailsalon", "--nope"},          {"nailsalon", "--frames"},         {"nailsalon", "--frames", "-3"},
      {"nailsalon", "--frames", "1e3"}, {"nailsalon", "--fixed-dt", "0"},  {"nailsalon", "--fixed-dt", "nan"},
      {"nailsalon", "--lang", "44"},    {"nailsalon", "--size", "100"},    {"nailsalon", "--seed", "-1"},
      {"nailsalon", "--screenshot", "x:y"}, {"nailsalon", "--screenshot", "5:"}, {"nailsalon", "--data-dir", ""},
      // Too small to be a frame time; the last one even rounds to 0, "follow the clock", as a float.
      {"nailsalon", "--fixed-dt", "0.0009"}, {"nailsalon", "--fixed-dt", "1e-9"}, {"nailsalon", "--fixed-dt", "1e-50"},
      {"nailsalon", "--control", "stdin"}, {"nailsalon", "--control", "65536"}, {"nailsalon", "--control"},
      {"nailsalon", "--monkey", "-2"},     {"nailsalon", "--monkey", "x"},
  };
  for (auto& argv : bad) {
    // Cleared for each row, so a message found below comes from this command line and not from the
    // row before.
    err.clear();
    EXPECT_FALSE(parseOptions(int(argv.size()), argv.data(), err))
        << argv[1] << " " << (argv.size() > 2 ? argv[2] : "");
    EXPECT_FALSE(err.empty());
  }
}

TEST(Config, AFileOverItsCapIsRefusedUnread) {
  std::string path = ::testing::TempDir() + "ns_config_cap_" + std::to_string(::getpid()) + ".json";
  // Valid JSON, only too large: a key with a very long string.
  std::string text = "{\"pad\": \"" + std::string(Config::kMaxBytes, ' ') + "\"}";
  ASSERT_TRUE(writeFileAtomic(path, text));
  std::string err;
  // The padding alone fills the cap, and the 11 bytes of JSON around it push the file over.
  EXPECT_FALSE(Config::load(path, &err));
  EXPECT_NE(err.find("larger than 1 MB"), std::string::npos) << err;
  // The same path with small content loads, which shows that size alone caused the refusal.
  ASSERT_TRUE(writeFileAtomic(path, R"({"pad": "small"})"));
  EXPECT_TRUE(Config::load(path, &err)) << err;
  std::remove(path.c_str());
}

TEST(Config, DottedLookupAndTypedDefaults) {
  std::string err;
  auto c = Config::parse(R"({"servers":{"scenario":"http://127.0.0.1:9/"},"n":5,"f":0.5,"b":true,"l":["a","b"]})",
                         &err);
  ASSERT_TRUE(c) << err;
  EXPECT_EQ(c->getString("servers.scenario"), "http://127.0.0.1:9/");
  EXPECT_EQ(c->getString("servers.missing", "d"), "d");
  EXPECT_EQ(c->getInt("n"), 5);
  // The key exists but holds an object, so the caller's default comes back as if it were missing.
  EXPECT_EQ(c->getInt("servers", 3), 3);
  EXPECT_DOUBLE_EQ(c->getDouble("f"), 0.5);
  EXPECT_TRUE(c->getBool("b"));
  EXPECT_EQ(c->getStrings("l"), (std::vector<std::string>{"a", "b"}));
  // This is valid JSON, but the top level has to be an object.
  EXPECT_FALSE(Config::parse("[1,2]", &err));
  EXPECT_FALSE(Config::parse("{bad", &err));
  EXPECT_FALSE(err.empty());
}
