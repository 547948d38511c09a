// The curved flight: a drop to the bottom of the circle about the origin, a rest, a little
// more than one counter-clockwise turn, and a dash to the target.
#include "game/effects/curved_flight.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.hpp"

namespace qw::game::test {
namespace {

constexpr float kDt = 1.f / 64.f;

struct FlightWorld {
    World world;
    GameObject* obj = world.CreateObject("flyer");
    CircleMove* move = obj->AddComponent<CircleMove>();

    FlightWorld() { obj->transform().SetPosition({3, 2, 5}); }
    Vec3 pos() const { return obj->transform().position(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
};

TEST(CircleMove, DropsRestsCirclesCounterClockwiseAndDashesToTheTarget) {
    FlightWorld f;
    int calls = 0;
    double calledAt = -1;
    const Vec3 target{-4, 6, 5};
    f.move->Play(target, [&] {
        ++calls;
        calledAt = f.world.time().time;
        EXPECT_EQ(f.pos(), target) << "told once the object is there";
    });
    f.Frames(10);  // halfway down the straight, linear line
    EXPECT_NEAR(f.pos().x, 1.4375f, 1e-4f);
    EXPECT_NEAR(f.pos().y, 0.4375f, 1e-4f);
    f.Frames(10);  // 0.3125 s
    EXPECT_EQ(f.pos(), (Vec3{0, -1, 5})) << "the bottom of the circle after 0.3 s";
    f.Frames(24);  // 0.6875 s
    EXPECT_EQ(f.pos(), (Vec3{0, -1, 5})) << "resting there until 0.7 s";

    f.Frames(1);  // 0.703125 s: the circling starts, through the right-hand side first
    EXPECT_GT(f.pos().x, 0);
    float maxX = 0, minY = 0;
    bool circling = true;
    while (calls == 0 && f.world.time().time < 3) {
        f.Frames(1);
        const Vec3 p = f.pos();
        const float r = std::sqrt(p.x * p.x + p.y * p.y);
        if (circling && std::fabs(r - 1) > 1e-3f) circling = false;  // the dash began
        if (circling) {
            EXPECT_EQ(p.z, 5);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
        }
    }
    EXPECT_NEAR(maxX, 1, 1e-3f);
    EXPECT_NEAR(minY, -1, 1e-3f);
    EXPECT_EQ(calls, 1);
    // 0.7 s of drop and rest, a little over 1.1 turns of 0.8 s, 0.3 s of dash.
    EXPECT_NEAR(calledAt, 0.7 + 1.1 * 0.8 + 0.3, 0.05);
    f.Frames(64);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.pos(), target);
}

TEST(CircleMove, HidingBeforeTheDashEndsTheFlightForGoodButNotOnceItRuns) {
    struct Case {
        float hideAt;
        bool called;
    };
    for (const Case c : {Case{0.1f, false}, Case{1.0f, false}, Case{1.75f, true}}) {
        FlightWorld f;
        int calls = 0;
        f.move->Play({5, 5, 5}, [&] { ++calls; });
        f.Frames(static_cast<int>(c.hideAt / kDt));
        f.obj->SetActive(false);
        const Vec3 frozen = f.pos();
        f.Frames(200);
        EXPECT_EQ(calls, c.called ? 1 : 0) << c.hideAt;
        if (c.hideAt < 0.3f) {
            EXPECT_EQ(f.pos(), (Vec3{0, -1, 5})) << "the drop under way still finishes";
        } else if (!c.called) {
            EXPECT_EQ(f.pos(), frozen) << "the circling stops";
        }
    }
}

TEST(CircleMove, OverlappingFlightsBothCallTheLatestCallbackAndNoneIsNeeded) {
    FlightWorld f;
    int first = 0, second = 0;
    f.move->Play({1, 1, 5}, [&] { ++first; });
    f.Frames(8);
    f.move->Play({1, 1, 5}, [&] { ++second; });
    f.Frames(200);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    FlightWorld quiet;
    quiet.move->Play({2, -3, 5}, nullptr);
    quiet.Frames(200);
    EXPECT_EQ(quiet.pos(), (Vec3{2, -3, 5}));
}

}  // namespace
}  // namespace qw::game::test
