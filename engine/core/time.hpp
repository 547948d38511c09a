#pragma once
#include <cstdint>

namespace qw {

// Game time of a world. Advanced once per frame by the world's step.
struct Time {
    float deltaTime = 0;           // seconds of the current frame
    double time = 0;               // game seconds since the world started
    std::uint64_t frameCount = 0;  // frames stepped so far (the current frame's number)
};

}  // namespace qw
