#include "platform/headless/headless_runner.hpp"

#include <gtest/gtest.h>

namespace qw {
namespace {

TEST(HeadlessRunner, TheWallClockKeepsPaceWithGameTime) {
    World world;
    FakeClock clock(LocalDateTime::ToTicks(2026, 3, 1, 9));
    const std::int64_t start = clock.NowTicks();
    HeadlessRunner runner(world, 1.f / 60.f, &clock);
    runner.RunSeconds(600);
    // Ten minutes of 1/60 s frames (a float that does not divide a tick) land within a tick.
    EXPECT_NEAR(static_cast<double>(clock.NowTicks() - start),
                world.time().time * static_cast<double>(kTicksPerSecond), 1.0);
    EXPECT_EQ(clock.Now().minute, 10);

    // Setting the clock moves it; frames go on from the new time.
    clock.SetTicks(LocalDateTime::ToTicks(2030, 1, 1));
    runner.RunFrames(30);
    EXPECT_NEAR(static_cast<double>(clock.NowTicks() - LocalDateTime::ToTicks(2030, 1, 1)),
                0.5 * static_cast<double>(kTicksPerSecond), 2.0);
}

}  // namespace
}  // namespace qw
