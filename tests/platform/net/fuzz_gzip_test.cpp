// Seeded mutation loop over gunzip: damaged replies must end in a failure
// status, never a crash, an overrun or output beyond the cap. Meant to run
// under -fsanitize=address,undefined as well (NS_SANITIZE). NS_FUZZ_SEED and
// NS_FUZZ_ITERATIONS in the environment replay or lengthen a run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/io/gzip.h"

namespace {

unsigned long envNumber(const char* name, unsigned long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoul(v, nullptr, 10) : fallback;
}

std::vector<std::string> seeds(std::mt19937& rng) {
  std::string json = R"({"E":"","G":{"P":"https://img.test/","SessionPeriod":30},"Q":[)";
  for (int i = 0; i < 40; ++i)
    json += R"({"A":)" + std::to_string(i % 3) + R"(,"R":[{"U":)" + std::to_string(i) +
            R"(,"A":3,"L":-1,"V":0,"S":30,"P":2}]},)";
  json += "{}]}";
  std::string noise(3000, '\0');
  for (char& c : noise) c = static_cast<char>(rng());
  std::vector<std::string> out = {
      eng::gzip(""), eng::gzip("x"), eng::gzip(json), eng::gzip(std::string(50000, 'z')),
      eng::gzip(noise), eng::gzip("first") + eng::gzip(json),
  };
  return out;
}

std::string mutate(std::string s, std::mt19937& rng) {
  auto pick = [&](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  int steps = 1 + static_cast<int>(pick(4));
  for (int i = 0; i < steps; ++i) {
    switch (pick(8)) {
      case 0:  // flip one bit
        if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << pick(8));
        break;
      case 1:  // overwrite a byte
        if (!s.empty()) s[pick(s.size())] = static_cast<char>(rng());
        break;
      case 2:  // truncate
        s.resize(pick(s.size() + 1));
        break;
      case 3:  // drop a range
        if (!s.empty()) {
          size_t at = pick(s.size());
          s.erase(at, 1 + pick(std::min<size_t>(64, s.size() - at)));
        }
        break;
      case 4:  // insert random bytes
        s.insert(pick(s.size() + 1), std::string(1 + pick(16), static_cast<char>(rng())));
        break;
      case 5:  // duplicate a range (repeats back references and members)
        if (!s.empty()) {
          size_t at = pick(s.size());
          std::string part = s.substr(at, 1 + pick(256));
          s.insert(pick(s.size() + 1), part);
        }
        break;
      case 6:  // damage the header, where flags and lengths live
        if (s.size() > 3) s[3 + pick(std::min<size_t>(7, s.size() - 3))] = static_cast<char>(rng());
        break;
      case 7:  // append junk
        s += std::string(1 + pick(8), static_cast<char>(rng()));
        break;
    }
  }
  return s;
}

TEST(FuzzGunzip, MutatedStreamsFailCleanly) {
  const unsigned long seed = envNumber("NS_FUZZ_SEED", 20240611);
  const unsigned long iterations = envNumber("NS_FUZZ_ITERATIONS", 250000);
  std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
  std::vector<std::string> base = seeds(rng);
  const size_t caps[] = {0, 1, 64, 4096, 1 << 20};

  // Bounded by time too, so a slow sanitizer build stays within a couple of seconds.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  unsigned long done = 0;
  unsigned long accepted = 0;
  for (; done < iterations && std::chrono::steady_clock::now() < deadline; ++done) {
    const std::string& original = base[done % base.size()];
    std::string input = mutate(original, rng);
    size_t cap = caps[(done / base.size()) % std::size(caps)];
    eng::GunzipResult r = eng::gunzip(input, cap);
    if (r.ok()) {
      ++accepted;
      ASSERT_LE(r.data.size(), cap) << "seed " << seed << " iteration " << done;
      // Whatever was accepted must round-trip through a fresh member.
      eng::GunzipResult again = eng::gunzip(eng::gzip(r.data), cap);
      ASSERT_TRUE(again.ok());
      ASSERT_EQ(again.data, r.data);
    } else {
      ASSERT_TRUE(r.data.empty()) << "seed " << seed << " iteration " << done;
    }
  }
  EXPECT_GT(done, 1000u) << "too few iterations to mean anything";
  // Mutations such as a flipped name byte keep a stream valid; if nothing is
  // ever accepted the mutator only produces garbage.
  EXPECT_GT(accepted, 0u);
  std::printf("fuzz gunzip: seed %lu, %lu inputs, %lu accepted\n", seed, done, accepted);

  // The unmutated seeds still decode exactly.
  for (const std::string& s : base) EXPECT_TRUE(eng::gunzip(s, 1 << 20).ok());
}

}  // namespace
