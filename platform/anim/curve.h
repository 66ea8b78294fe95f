#pragma once
// Keyframed curves: keys (time, value) joined by cubic Hermite segments; clamped outside the keys.
#include <vector>

namespace eng {

struct Key {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class Curve {
 public:
  Curve() = default;
  // Keys with flat tangents: every segment eases in and out of its keys.
  Curve(std::initializer_list<std::pair<float, float>> keys);

  // Keeps keys sorted by time; a key at an existing time replaces it.
  void addKey(float time, float value, float inTangent = 0, float outTangent = 0);
  // Catmull-Rom tangents on inner keys, so a path passes its points without stopping.
  void smoothTangents();
  float evaluate(float t) const;
  const std::vector<Key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Key> keys_;
};

}  // namespace eng
