#pragma once
// The program's one pseudo-random generator. A seed fixes the whole sequence of draws on every
// machine: the engine's output is fixed by the C++ standard, and the mapping onto 0..n-1 is the
// program's own, since the standard library's distributions may map differently from one library
// to the next.

#include <cstdint>
#include <random>

namespace circuits {

// One integer drawn uniformly from 0 to n - 1 (n at least 1) from a source of uniform 64-bit
// words. The 2^64 mod n smallest words are rejected and the next word is taken, so each residue
// modulo n is the image of exactly as many of the words kept.
template <typename WordSource>
std::uint64_t BoundedDraw(WordSource& nextWord, std::uint64_t n) {
    const std::uint64_t rejectedBelow = (0 - n) % n;
    for (;;) {
        const std::uint64_t word = nextWord();
        if (word >= rejectedBelow) {
            return word % n;
        }
    }
}

class RandomDraw {
  public:
    explicit RandomDraw(std::uint64_t seed);
    // A seed from the clock, never 0: a worksheet reads the seed 0 as "draw a fresh one".
    static std::uint64_t ClockSeed();

    // One integer drawn uniformly from 0 to n - 1 (n at least 1).
    int operator()(int n);

  private:
    std::mt19937_64 engine_;
};

}  // namespace circuits
