#pragma once
// Values over a 0..1 position, as scenes describe colours and numbers that change with a
// factor: keys sorted by position, linear between two keys, the end keys' values beyond them.
// Without keys a gradient gives white and a curve 0.
#include <algorithm>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace platform {

template <typename Value>
struct KeyedValues {
  std::vector<std::pair<float, Value>> keys;  // (position, value), positions rising

  Value Evaluate(float at, Value none) const {
    if (keys.empty()) return none;
    if (at <= keys.front().first) return keys.front().second;
    if (at >= keys.back().first) return keys.back().second;
    const auto after = std::upper_bound(keys.begin(), keys.end(), at,
                                        [](float position, const auto& key) { return position < key.first; });
    const auto before = after - 1;
    const float span = after->first - before->first;
    const float t = span > 0.0f ? (at - before->first) / span : 1.0f;
    return glm::mix(before->second, after->second, t);
  }
};

struct Gradient : KeyedValues<glm::vec4> {
  glm::vec4 Evaluate(float at) const { return KeyedValues::Evaluate(at, glm::vec4(1.0f)); }
};

struct AnimationCurve : KeyedValues<float> {
  float Evaluate(float at) const { return KeyedValues::Evaluate(at, 0.0f); }
};

}  // namespace platform
