#include <cstdio>

#include "engine/core/world.hpp"
#include "platform/headless/headless_runner.hpp"

int main() {
    qw::World world;
    qw::HeadlessRunner runner(world);
    runner.RunFrames(1);
    std::puts("quarrelwick: engine core only");
    return 0;
}
