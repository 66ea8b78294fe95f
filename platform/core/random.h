#pragma once
// The one random generator of the process, seeded by --seed for repeatable runs.
#include <cstdint>

namespace eng::random {

void seed(uint64_t s);
// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int range(int minInclusive, int maxExclusive);
// Float in [min, max].
float range(float min, float max);
// Float in [0, 1].
float value();

}  // namespace eng::random
