/*
 * Compares EaseValue with a second set of formulas, held in a table with one row per tested ease.
 * The same rows drive a check at sampled times within a tolerance and a check that both ends are
 * exact. A last test makes sure that the back eases leave the range from 0 to 1.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace qw {
namespace {

// The expected curves, written in their symmetric forms (f_out(t) = 1 - f_in(1 - t)) and in
// double precision, so they do not repeat the code under test.
constexpr double kS = 1.70158;
constexpr double kPi = 3.14159265358979323846;

// Gives 1 at t = 1 and is negative for t between 0 and s / (s + 1), about 0.63 with kS.
double InBack(double t, double s) {
    return t * t * ((s + 1) * t - s);
}
double OutBack(double t, double s) {
    return 1 - InBack(1 - t, s);
}

struct EaseCase {
    Ease ease;
    const char* name;
    std::function<double(double)> expected;
};

const EaseCase kCases[] = {
    {Ease::Linear, "Linear", [](double t) { return t; }},
    {Ease::InQuad, "InQuad", [](double t) { return t * t; }},
    {Ease::OutQuad, "OutQuad", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::InOutQuad, "InOutQuad",
     [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    {Ease::InCubic, "InCubic", [](double t) { return t * t * t; }},
    {Ease::OutCubic, "OutCubic", [](double t) { return 1 - std::pow(1 - t, 3); }},
    {Ease::InOutCubic, "InOutCubic",
     [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3); }},
    {Ease::InBack, "InBack", [](double t) { return InBack(t, kS); }},
    {Ease::OutBack, "OutBack", [](double t) { return OutBack(t, kS); }},
    {Ease::InOutBack, "InOutBack",
     [](double t) {
         // Each half is scaled by 0.5, so s is raised to about 2.59 to keep the overshoot near
         // 0.1, as in the plain back eases. At t = 0.25 the result is 0.5 * InBack(0.5, s), about
         // -0.1.
         const double s = kS * 1.525;
         return t < 0.5 ? 0.5 * InBack(2 * t, s) : 0.5 * (1 + OutBack(2 * t - 1, s));
     }},
    {Ease::InSine, "InSine", [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::OutSine, "OutSine", [](double t) { return std::sin(t * kPi / 2); }},
    {Ease::InOutSine, "InOutSine", [](double t) { return (1 - std::cos(kPi * t)) / 2; }},
    {Ease::Custom, "Custom without a curve", [](double t) { return t; }},
};

TEST(EaseTest, MatchesTheFormulasAtSampledTimes) {
    const float samples[] = {0.f, 0.1f, 0.25f, 0.5f, 0.75f, 1.f};
    for (const EaseCase& c : kCases) {
        for (float t : samples) {
            EXPECT_NEAR(EaseValue(c.ease, t), c.expected(t), 1e-6) << c.name << " at t=" << t;
        }
    }
}

// Equality, not a tolerance: a tween whose last fraction is not quite 1 would miss its end value.
TEST(EaseTest, EndsAreExact) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(EaseValue(c.ease, 0.f), 0.f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, 1.f), 1.f) << c.name;
    }
}

TEST(EaseTest, BackEasesOvershoot) {
    // OutBack peaks above 1 before settling; InBack dips below 0 first.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.75f), 1.f);
    // 0.0625 * (2.70158 * 0.25 - 1.70158) is about -0.064; OutBack at 0.75 mirrors it at about
    // 1.064.
    EXPECT_LT(EaseValue(Ease::InBack, 0.25f), 0.f);
}

}  // namespace
}  // namespace qw
