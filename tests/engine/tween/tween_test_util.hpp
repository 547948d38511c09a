#pragma once
// Shared bits of the tween tests: a world with one object, stepped with an exact frame time.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"

namespace qw::test {

// A power of two, so frame times add up exactly.
inline constexpr float kDt = 0.125f;

inline void ExpectNear(Vec3 actual, Vec3 expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

class WorldFixture : public ::testing::Test {
  protected:
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    Transform& tf() { return obj->transform(); }

    World world;
    GameObject* obj = world.CreateObject("obj");
};

}  // namespace qw::test
