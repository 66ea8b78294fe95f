// Log lines carry text from outside (server replies, files, the plugin): it must not forge lines or
// steer the terminal, and a huge reply must not flood the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"

using namespace eng;

namespace {

TEST(Log, OutsideTextIsEscapedAndCut) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain text", "reply ok", "reply ok"},
      {"a forged second line", "ok\n[E] fake error\r", "ok\\n[E] fake error\\r"},
      {"terminal escape", "\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {"tab, DEL and NUL", std::string("a\tb\x7f", 4) + std::string(1, '\0'), "a\\tb\\x7f\\x00"},
      {"UTF-8 stays", "Привет, 世界", "Привет, 世界"},
      {"C1 control as UTF-8", "x\xc2\x9b" "31m", "x\\u009b31m"},
      {"bytes that are not UTF-8", "\x9b\xff\xc3", "\\x9b\\xff\\xc3"},
  };
  for (const Case& c : cases) EXPECT_EQ(logSafe(c.in), c.out) << c.what;

  std::string reply(100000, 'a');
  std::string cut = logSafe(reply);
  EXPECT_EQ(cut, std::string(kLogTextMax, 'a') + "... (100000 bytes in all)");
  // A cut never splits a character.
  std::string cyrillic;
  for (int i = 0; i < 400; ++i) cyrillic += "ж";
  std::string c2 = logSafe(cyrillic, 5);
  EXPECT_EQ(c2, "жж... (800 bytes in all)");
}

TEST(Log, EveryLineLeavesAsOneLine) {
  std::vector<std::string> lines;
  setLogSink([&](LogLevel, const std::string& s) { lines.push_back(s); });
  logError("server says: %s", "fine\n[E] ERROR.. 001\x1b[0m");
  logInfo("%s", "plain");
  setLogSink({});
  EXPECT_EQ(lines, (std::vector<std::string>{"server says: fine\\n[E] ERROR.. 001\\x1b[0m", "plain"}));
}

}  // namespace
