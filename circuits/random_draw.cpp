#include "circuits/random_draw.h"

#include <chrono>

namespace circuits {

RandomDraw::RandomDraw(std::uint64_t seed) : engine_(seed) {}

std::uint64_t RandomDraw::ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

int RandomDraw::operator()(int n) {
    // The distribution rejects the engine's surplus values instead of folding them modulo n.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace circuits
