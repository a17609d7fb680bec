#pragma once
// A RandomSource over the standard library's Mersenne Twister, for hosts
// without a random source of their own (the benchmarks).  The host chooses
// the seed; the controller never seeds anything.

#include <cstdint>
#include <random>

#include "quiz/platform.h"

namespace quiz {

class StandardRandom final : public RandomSource {
 public:
  explicit StandardRandom(uint64_t seed) : engine_(seed) {}
  int32_t UniformBelow(int32_t n) override {
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace quiz
