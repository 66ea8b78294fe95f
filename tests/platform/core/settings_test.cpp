/*
 * Checks a typed key and value store that is kept in one file: that values survive a save and
 * reload, that a damaged or oversized file reads as empty with one logged error, and that a writer
 * killed in mid-save leaves a complete store. The fixture gives each test its own folder and file
 * path. Tests that care about errors load through errorsWhileLoading(), which returns the logged
 * errors and hands the loaded store back through its argument.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ns_settings_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "settings.dat").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Settings reads its file while being constructed, so the log sink has to be in place before
  // that. The sink holds a reference to the local errors vector and must be taken out again before
  // this function returns.
  std::vector<std::string> errorsWhileLoading(Settings& out) {
    std::vector<std::string> errors;
    setLogSink([&](LogLevel l, const std::string& s) {
      if (l == LogLevel::error) errors.push_back(s);
    });
    out = Settings(path);
    setLogSink({});
    return errors;
  }

  fs::path dir;
  std::string path;
};

TEST_F(SettingsTest, ValuesOfEveryTypeSurviveSaveAndReload) {
  Settings s(path);
  EXPECT_EQ(s.size(), 0u);
  // Tabs and line breaks also separate keys, values and lines in the file, so they have to be
  // escaped on saving and restored on loading, as must the backslash.
  s.setString("name", "tab\there\nnew line \\ back");
  s.setString("empty", "");
  s.setString("unicode", "Привет 你好 مرحبا");
  s.setInt("min", INT32_MIN);
  s.setInt("max", INT32_MAX);
  // Floats are compared exactly, so the text in the file must hold enough digits to restore the
  // same value. 1e-38f lies below the smallest normal float and checks that range too.
  s.setFloat("pi", 3.14159274f);
  s.setFloat("tiny", 1e-38f);
  s.setString("key with\ttab", "v");
  ASSERT_TRUE(s.save());
  Settings r(path);
  EXPECT_EQ(r.getString("name"), "tab\there\nnew line \\ back");
  EXPECT_TRUE(r.has("empty"));
  EXPECT_EQ(r.getString("unicode"), "Привет 你好 مرحبا");
  EXPECT_EQ(r.getInt("min"), INT32_MIN);
  EXPECT_EQ(r.getInt("max"), INT32_MAX);
  EXPECT_EQ(r.getFloat("pi"), 3.14159274f);
  EXPECT_EQ(r.getFloat("tiny"), 1e-38f);
  EXPECT_EQ(r.getString("key with\ttab"), "v");
  // Wrong type or missing key reads as the default.
  EXPECT_EQ(r.getInt("name", -5), -5);
  EXPECT_EQ(r.getString("missing", "d"), "d");
  r.remove("name");
  EXPECT_FALSE(r.has("name"));
  // The removal is saved first, and the check then reads the file through a new store, so it tests
  // the file and not just the memory of r.
  r.save();
  EXPECT_FALSE(Settings(path).has("name"));
}

TEST_F(SettingsTest, DamagedFileGivesEmptyStoreAndOneErrorLine) {
  Settings good(path);
  for (int i = 0; i < 10; ++i) good.setInt("k" + std::to_string(i), i);
  good.save();
  std::string text = *readFile(path);
  // Covers an empty file, foreign text, a cut in the middle, one byte missing, one byte too many,
  // a changed value, a changed key and all zero bytes. Changing "k3\t3" to "k3\t4" keeps the
  // length and the form of the line, so only a check over the content can notice it.
  std::vector<std::string> damaged = {
      "",
      "garbage",
      text.substr(0, text.size() / 2),
      text.substr(0, text.size() - 1),
      text + "x",
      std::string(text).replace(text.find("k3\t3"), 4, "k3\t4"),
      std::string(text).replace(text.find("k3"), 1, "z"),
      std::string(text.size(), '\0'),
  };
  for (size_t i = 0; i < damaged.size(); ++i) {
    ASSERT_TRUE(writeFileAtomic(path, damaged[i]));
    Settings s;
    auto errors = errorsWhileLoading(s);
    EXPECT_EQ(s.size(), 0u) << "case " << i;
    EXPECT_EQ(errors.size(), 1u) << "case " << i;
  }
  // No file at all is the normal first start: the store is empty and nothing is logged.
  fs::remove(path);
  Settings missing;
  EXPECT_TRUE(errorsWhileLoading(missing).empty());
  EXPECT_EQ(missing.size(), 0u);
}

TEST_F(SettingsTest, AStoreOverItsCapIsDamagedAndNotRead) {
  Settings good(path);
  good.setString("k", std::string(1000, 'v'));
  good.save();
  std::string text = *readFile(path);
  // Still a readable store up to its last line: only the size gives it away.
  text.insert(text.find('\n') + 1, std::string(Settings::kMaxFileBytes, 'x'));
  // The filler alone is as large as the cap, so together with the original text the file is over
  // it.
  ASSERT_TRUE(writeFileAtomic(path, text));
  Settings s;
  auto errors = errorsWhileLoading(s);
  EXPECT_EQ(s.size(), 0u);
  // This must stop the test on failure, because the next line reads errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("larger than 16 MB"), std::string::npos) << errors[0];
}

// A writer killed at any moment must leave either the old or the new store, never a mix.
TEST_F(SettingsTest, KilledWriterNeverLeavesADamagedStore) {
  // Every save gives all these keys the same number, so a file mixed from two saves would show up
  // as two keys that differ.
  const int keys = 300;
  {
    // Puts a complete store with the value 0 on disk first, so a child killed before its first
    // save still leaves something valid to read.
    Settings s(path);
    for (int k = 0; k < keys; ++k) s.setInt("key" + std::to_string(k), 0);
    ASSERT_TRUE(s.save());
  }
  // The fixed seed repeats the same series of delays, from 200 to 20000 microseconds. Where in a
  // save the kill lands still depends on the machine.
  std::mt19937 rng(1234);
  int lastSeen = 0;
  for (int round = 0; round < 40; ++round) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child must never leave this loop, or it would go on to run the rest of the test as a
      // second process. Only the kill from the parent ends it.
      Settings s(path);
      for (int gen = 1;; ++gen) {
        for (int k = 0; k < keys; ++k) s.setInt("key" + std::to_string(k), gen);
        // The padding grows by one byte per save, back to none at 4096, so successive files differ
        // in length as well as in content.
        s.setString("pad", std::string(size_t(gen % 4096), 'x'));
        s.save();
      }
    }
    ::usleep(std::uniform_int_distribution<int>(200, 20000)(rng));
    ::kill(pid, SIGKILL);
    // Waiting for the child to be gone makes sure no writer is active while the store is read, and
    // leaves no zombie behind.
    int status = 0;
    ::waitpid(pid, &status, 0);
    Settings s;
    auto errors = errorsWhileLoading(s);
    ASSERT_TRUE(errors.empty()) << "round " << round << ": " << errors[0];
    // The default of -1 turns a missing key into a failure, since saved numbers start at 0.
    int first = s.getInt("key0", -1);
    ASSERT_GE(first, 0);
    for (int k = 0; k < keys; ++k) ASSERT_EQ(s.getInt("key" + std::to_string(k), -1), first) << "round " << round;
    // Each child counts from 1 again, so the highest number over all rounds is kept. If it stayed
    // 0, the rounds would only have read the first store and shown nothing about interrupted
    // saves.
    lastSeen = std::max(lastSeen, first);
  }
  EXPECT_GT(lastSeen, 0) << "the writer never completed a save";
}

}  // namespace
