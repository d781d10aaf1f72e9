#pragma once
// Seedable pseudo-random numbers for game logic (xoshiro128**, our own distributions): the
// same seed gives the same sequence on every build and machine. Not for secrets. Game code
// draws from the global instance (seeded from the clock unless InitState is called) or makes
// its own independent instances. An instance belongs to one thread; the global one to the
// main thread.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

class Random {
 public:
  using State = std::array<uint32_t, 4>;

  explicit Random(int seed) { InitState(seed); }
  static Random& Global();
  // A seed from the clocks, different on each call.
  static int ClockSeed();

  void InitState(int seed);
  State GetState() const { return state_; }
  // An all-zero state would stick at zero; it is replaced by the state of seed 0.
  void SetState(const State& state);

  uint32_t NextUInt();
  // [0, 1], both ends included, in steps of 1/16777215.
  float Value();
  // [minInclusive, maxExclusive), uniform without bias; minInclusive when max <= min.
  int Range(int minInclusive, int maxExclusive);
  // minInclusive + (maxInclusive - minInclusive) * Value().
  float Range(float minInclusive, float maxInclusive);
  // Uniform over the disc / ball of radius 1, and over the sphere's surface.
  glm::vec2 InsideUnitCircle();
  glm::vec3 InsideUnitSphere();
  glm::vec3 OnUnitSphere();

 private:
  float Signed() { return Value() * 2.0f - 1.0f; }
  State state_{};
};

}  // namespace platform
