// Seeded random inputs for the reply readers for about a second and a half: mutated real replies,
// random JSON built from the protocol's keys, and random bytes. Every reader must return normally
// and agree with its plain reading.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "service/net/net_request.h"
#include "service/net/replies.h"
#include "service/net/t_duvored_scenario.h"
#include "tests/platform/net/net_test_util.h"

using namespace Tarn::SDK::Net;
using json = nlohmann::json;

namespace {

const char* const kKeys[] = {"E", "G", "R", "A", "Q", "I", "D", "S", "N", "P", "RD", "V", "U", "L", "B", "T", "Y",
                             "C", "Result", "SessionPeriod", "Banner_Icon_H", "Inter_Screen_W", "x"};

// Draws everything from one engine, so with the same library the same seed gives the same sequence
// of inputs. Adding or reordering a draw changes all inputs after it.
class Gen {
 public:
  explicit Gen(uint64_t seed) : rng_(seed) {}
  // Gives 0 to n - 1; n must be at least 1, since the distribution needs a range that is not
  // reversed.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  json value(int depth) {
    // Beyond depth 4 the two container cases cannot be drawn, which ends the recursion: from depth
    // 0 at most five containers nest.
    switch (pick(depth > 4 ? 7 : 9)) {
      case 0: return nullptr;
      case 1: return pick(2) == 1;
      case 2: return int64_t(pick(21)) - 10;
      case 3: {
        // Includes the 32-bit limits and the values one past them, the largest unsigned 64-bit
        // number, a double far outside integer range, negative zero and a fraction.
        static const json edges[] = {json(2147483647), json(2147483648u), json(-2147483648ll), json(-2147483649ll),
                                     json(18446744073709551615ull), json(1e300), json(-0.0), json(3.5)};
        return edges[pick(8)];
      }
      case 4: return std::string(pick(3), char('a' + pick(26)));
      // Characters that JSON must escape; dump() does so, and the readers have to undo it.
      case 5: return std::string("\"\\\n\x01");
      case 6: return 0.5 * pick(9);
      case 7: {
        json a = json::array();
        for (int i = pick(4); i > 0; --i) a.push_back(value(depth + 1));
        return a;
      }
      default: {
        json o = json::object();
        // A key drawn twice overwrites its earlier value, so the object may hold fewer members
        // than were drawn.
        for (int i = pick(5); i > 0; --i) o[kKeys[pick(int(std::size(kKeys)))]] = value(depth + 1);
        return o;
      }
    }
  }

  // Applies one to four edits, each at a position inside the current text. It stops early once the
  // text is empty, because pick(0) has no valid range.
  std::string mutate(std::string s) {
    for (int n = pick(4) + 1; n > 0 && !s.empty(); --n) {
      std::size_t at = std::size_t(pick(int(s.size())));
      switch (pick(5)) {
        case 0: s[at] = char(pick(256)); break;
        // Removes one to eight bytes; erase stops at the end of the text when fewer remain.
        case 1: s.erase(at, std::size_t(pick(8)) + 1); break;
        case 2: s.insert(at, std::string(1, "{}[]\",:0-e."[pick(11)])); break;
        case 3: s.resize(at); break;
        default: s.insert(at, value(3).dump()); break;
      }
    }
    return s;
  }

  std::string bytes() {
    std::string s(std::size_t(pick(64)), '\0');
    for (char& c : s) c = char(pick(256));
    return s;
  }

 private:
  std::mt19937_64 rng_;
};

TEST(ServiceNetFuzz, ReadersSurviveRandomRepliesAndAgreeWithTheirReading) {
  eng::setLogSink([](eng::LogLevel, const std::string&) {});
  // Real replies and small hand-written ones, plus an array nested 20000 deep that tries the
  // readers' handling of depth.
  const std::vector<std::string> seeds = {
      nettest::readFile(NS_TEST_DATA "/devserver/scenario.json"),
      nettest::readFile(NS_TEST_DATA "/service_net/init_period5.json"),
      R"({"Result":3})",
      R"({"I":false,"D":10,"S":0,"N":0})",
      R"({"N":0,"Q":7,"R":4})",
      R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})",
      std::string(20000, '[') + std::string(20000, ']'),
  };
  Gen gen(20240611);
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  long runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    std::string text;
    switch (gen.pick(3)) {
      case 0: text = gen.mutate(seeds[std::size_t(gen.pick(int(seeds.size())))]); break;
      case 1: text = gen.value(0).dump(); break;
      default: text = gen.bytes(); break;
    }
    // Shows the start of the failing input, as the number of runs depends on machine speed.
    SCOPED_TRACE(text.substr(0, 200));

    TDuvored_Init init;
    bool initRead = TDuvored_Init::Read(text, init, nullptr);
    ASSERT_EQ(TDuvored_Init::Parse(text), initRead);

    TEvents events;
    bool eventsRead = TEvents::Read(text, events, nullptr);
    // An unreadable text counts as 0, while a readable negative count must come back unchanged.
    ASSERT_EQ(TEvents::Parse(text), eventsRead ? events.Result : 0);

    TDuvored_Reward reward;
    TRate rate;
    (void)TDuvored_Reward::Read(text, reward, nullptr);
    (void)TRate::Read(text, rate, nullptr);
    TDuvored_Reward::Parse(text);
    TRate::Parse(text, {});

    TDuvored_Scenario scenario;
    std::string error;
    bool scenarioRead = TDuvored_Scenario::Read(text, scenario, &error);
    ASSERT_TRUE(scenarioRead || !error.empty()) << "a refused text says why";
    // No format is in use here, so a readable text keeps no queue and an unreadable one takes none.
    ASSERT_TRUE(TDuvored_Scenario::ParseScenario(Tarn::SDK::Ads::EAdUnitType::_ALL, text, false).empty());

    // The three-byte prefix may cut a UTF-8 character in half. With exceptions off, bad JSON
    // yields a discarded value, which fails the is_object() check.
    json event = json::parse(NetRequest::EventText(text, text.substr(0, 3), "", float(runs), runs), nullptr, false);
    ASSERT_TRUE(event.is_object() && event.size() == 5) << "any caller text makes one valid event";
    ++runs;
  }
  eng::setLogSink({});
  RecordProperty("runs", std::to_string(runs));
  // Keeps the test from passing on a handful of inputs when the loop is very slow.
  EXPECT_GT(runs, 100);
}

}  // namespace
