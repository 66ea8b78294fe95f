/*
 * Keeps keys in time order and samples a cubic Hermite curve between them. The binary search in
 * evaluate relies on the order addKey maintains. Call smoothTangents after the last addKey,
 * because a new key brings its own tangents and changes its neighbours' slopes.
 */
#include "platform/anim/curve.h"

#include <algorithm>

namespace eng {

Curve::Curve(std::initializer_list<std::pair<float, float>> keys) {
  for (auto& k : keys) addKey(k.first, k.second);
}

void Curve::addKey(float time, float value, float inTangent, float outTangent) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
  Key k{time, value, inTangent, outTangent};
  if (it != keys_.end() && it->time == time)
    *it = k;
  else
    keys_.insert(it, k);
}

void Curve::smoothTangents() {
  // The first and last keys keep their tangents, having a neighbour on one side only.
  for (size_t i = 1; i + 1 < keys_.size(); ++i) {
    float dt = keys_[i + 1].time - keys_[i - 1].time;
    float slope = dt > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0;
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

float Curve::evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // With t strictly inside the keys, both it and the key before it exist.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& b = *it;
  const Key& a = *(it - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float u = (t - a.time) / span;
  float u2 = u * u, u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1;
  float h10 = u3 - 2 * u2 + u;
  float h01 = -2 * u3 + 3 * u2;
  float h11 = u3 - u2;
  // Tangents are slopes per unit of time, so span converts them to u. With flat tangents, values 0
  // and 10 give 5 at u = 0.5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace eng
