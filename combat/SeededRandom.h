#pragma once
// The random source of one combat piece (a weapon's spread, the perks' chances): a Mersenne
// twister of its own, seeded from the device until a test seeds it, so that one piece's draws
// never shift another's sequence. For<Owner>() is that owner's one instance.
#include <random>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

class SeededRandom {
 public:
  template <typename Owner>
  static SeededRandom& For() {
    static SeededRandom random;
    return random;
  }

  void Seed(unsigned seed) { generator_.seed(seed); }
  // Uniform in [0, 1).
  float Uniform01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_); }
  // Uniform in [0, count - 1]; count must be at least 1.
  int Index(int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator_); }
  // Uniform over the ball of radius 1, by rejection: three axis draws a try.
  glm::vec3 InsideUnitSphere() {
    std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
    for (;;) {
      const glm::vec3 p(axis(generator_), axis(generator_), axis(generator_));
      if (glm::dot(p, p) <= 1.0f) return p;
    }
  }

 private:
  SeededRandom() : generator_(std::random_device{}()) {}
  std::mt19937 generator_;
};
