#pragma once

#include <cstdint>
#include <random>

namespace circuits {

// The program's one pseudo-random generator, seeded once per run.
class RandomDraw {
  public:
    explicit RandomDraw(std::uint64_t seed);
    static std::uint64_t ClockSeed();

    // One integer drawn uniformly from 0 to n - 1, without modulo bias.
    int operator()(int n);

  private:
    std::mt19937_64 engine_;
};

}  // namespace circuits
