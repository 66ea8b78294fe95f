/*
 * Draws its numbers from one shared Mersenne Twister with a fixed default seed.
 */
#include "platform/core/random.h"

#include <random>

namespace eng::random {
namespace {
std::mt19937_64& gen() {
  static std::mt19937_64 g(0x5A10F00Dull);
  return g;
}
}  // namespace

void seed(uint64_t s) { gen().seed(s); }

int range(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(gen());
}

float range(float lo, float hi) {
  if (hi <= lo) return lo;
  return lo + (hi - lo) * value();
}

float value() {
  // The top 53 bits are divided by 2^53 - 1, so 1 can come up.
  return float(double(gen()() >> 11) * (1.0 / 9007199254740991.0));
}

}  // namespace eng::random
