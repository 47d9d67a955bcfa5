#include "circuits/random_draw.h"

#include <chrono>

namespace circuits {

RandomDraw::RandomDraw(std::uint64_t seed) : engine_(seed) {}

std::uint64_t RandomDraw::ClockSeed() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return ticks == 0 ? 1 : ticks;
}

int RandomDraw::operator()(int n) {
    return static_cast<int>(BoundedDraw(engine_, static_cast<std::uint64_t>(n)));
}

}  // namespace circuits
