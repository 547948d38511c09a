/*
 * Checks the conversion between calendar fields and tick counts, and the two clocks built on it.
 * Ticks count up from the start of year 1, with 10,000 to the millisecond. A table of known values
 * is converted in both directions, and a sweep over four centuries then covers every day in
 * between leap rules. FakeClock is moved by hand, while SystemClock is held against bounds taken
 * from the C library's local time.
 */
#include "engine/device/clock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>

namespace qw {
namespace {

struct TickCase {
    int year, month, day, hour, minute, second, millisecond;
    std::int64_t ticks;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a failing case as a date,
// so it must stay in the namespace of TickCase.
void PrintTo(const TickCase& c, std::ostream* out) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", c.year, c.month, c.day,
                  c.hour, c.minute, c.second, c.millisecond);
    *out << text;
}

class TicksTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TicksTest, DateAndTicksConvertBothWays) {
    const TickCase& c = GetParam();
    EXPECT_EQ(
        LocalDateTime::ToTicks(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond),
        c.ticks);
    const LocalDateTime t = LocalDateTime::FromTicks(c.ticks);
    EXPECT_EQ(t.ticks, c.ticks);
    EXPECT_EQ(t.year, c.year);
    EXPECT_EQ(t.month, c.month);
    EXPECT_EQ(t.day, c.day);
    EXPECT_EQ(t.hour, c.hour);
    EXPECT_EQ(t.minute, c.minute);
    EXPECT_EQ(t.second, c.second);
    EXPECT_EQ(t.millisecond, c.millisecond);
}

// The rows sit on both sides of the leap rules. 1900 has no 29 February, so its last second of 28
// February and 1 March are 10,000,000 ticks apart, one second. 2000 has one, a full day of
// 864,000,000,000 ticks before 1 March.
INSTANTIATE_TEST_SUITE_P(
    KnownValues, TicksTest,
    ::testing::Values(TickCase{1, 1, 1, 0, 0, 0, 0, 0},
                      TickCase{1, 12, 31, 0, 0, 0, 0, 314'496'000'000'000},
                      TickCase{4, 2, 29, 0, 0, 0, 0, 997'056'000'000'000},
                      TickCase{1900, 2, 28, 23, 59, 59, 0, 599'317'055'990'000'000},
                      TickCase{1900, 3, 1, 0, 0, 0, 0, 599'317'056'000'000'000},
                      TickCase{1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000},
                      TickCase{1999, 12, 31, 23, 59, 59, 999, 630'822'815'999'990'000},
                      TickCase{2000, 1, 1, 0, 0, 0, 0, 630'822'816'000'000'000},
                      TickCase{2000, 2, 29, 0, 0, 0, 0, 630'873'792'000'000'000},
                      TickCase{2000, 3, 1, 0, 0, 0, 0, 630'874'656'000'000'000},
                      TickCase{2024, 2, 29, 12, 30, 15, 250, 638'448'066'152'500'000},
                      TickCase{2100, 3, 1, 0, 0, 0, 0, 662'431'392'000'000'000},
                      TickCase{9999, 12, 31, 23, 59, 59, 999, 3'155'378'975'999'990'000}));

TEST(TickConversionTest, FromTicksDropsTheTicksBelowAMillisecond) {
    const std::int64_t start = LocalDateTime::ToTicks(2026, 6, 30, 23, 59, 59, 999);
    // 9,999 ticks are one short of a millisecond, so every field stays put; one more tick carries
    // through all of them into 1 July.
    const LocalDateTime t = LocalDateTime::FromTicks(start + 9'999);
    EXPECT_EQ(t.millisecond, 999);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.day, 30);
    EXPECT_EQ(LocalDateTime::FromTicks(start + 10'000).month, 7);
}

TEST(TickConversionTest, EveryDayOfFourCenturiesRoundTrips) {
    // Ticks are not negative here, so -1 marks the first round, which has no day before it to
    // compare with.
    std::int64_t previous = -1;
    const std::int64_t first = LocalDateTime::ToTicks(1900, 1, 1);
    // 400 years of 365 days plus 97 leap days, the full cycle after which the Gregorian calendar
    // repeats.
    for (std::int64_t day = 0; day < 146'097; ++day) {
        // The time of day moves on by one second per day, so the sweep varies hours, minutes and
        // seconds too: day 3,661 is tested at 01:01:01. The remainder stays below 86,400, so it
        // cannot spill into the next day.
        const std::int64_t ticks = first + day * kTicksPerDay + (day % 86'400) * kTicksPerSecond;
        const LocalDateTime t = LocalDateTime::FromTicks(ticks);
        ASSERT_EQ(LocalDateTime::ToTicks(t.year, t.month, t.day, t.hour, t.minute, t.second,
                                         t.millisecond),
                  ticks);
        const std::int64_t midnight = LocalDateTime::ToTicks(t.year, t.month, t.day);
        // Round trips alone would not notice a skipped or repeated date, so each midnight must
        // also lie exactly one day after the last.
        ASSERT_EQ(midnight, previous < 0 ? first : previous + kTicksPerDay)
            << t.year << "-" << t.month << "-" << t.day << " does not follow the day before";
        previous = midnight;
    }
}

TEST(FakeClockTest, AdvancesAndIsSet) {
    FakeClock clock(LocalDateTime::ToTicks(2026, 12, 31, 23, 55));
    // Ten minutes from 23:55 on 31 December carry through day, month and year to 00:05 on 1
    // January.
    clock.AdvanceSeconds(600);
    LocalDateTime now = clock.Now();
    EXPECT_EQ(now.year, 2027);
    EXPECT_EQ(now.month, 1);
    EXPECT_EQ(now.day, 1);
    EXPECT_EQ(now.minute, 5);
    clock.AdvanceSeconds(0.25);
    EXPECT_EQ(clock.Now().millisecond, 250);
    EXPECT_EQ(clock.NowTicks(), LocalDateTime::ToTicks(2027, 1, 1, 0, 5, 0, 250));
    clock.SetTicks(0);
    EXPECT_EQ(clock.Now().year, 1);
}

TEST(SystemClockTest, ReadsTheLocalTimeOfDay) {
    // std::time reads the kernel's coarse clock, which may still show the previous second
    // while the precise clock has moved on, so the bounds come from the same clock.
    using std::chrono::system_clock;
    // Readings just before and just after bracket the call, so the test holds even when a second
    // ticks over in between.
    const std::time_t before = system_clock::to_time_t(system_clock::now());
    const LocalDateTime now = SystemClock().Now();
    const std::time_t after = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    ::localtime_r(&before, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
    const std::int64_t expected =
        LocalDateTime::ToTicks(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec);
    EXPECT_GE(now.ticks, expected);
    // The bounds are whole seconds while Now has a finer part, so one second is added. With before
    // and after equal, the result may lie anywhere within that second.
    EXPECT_LT(now.ticks, expected + (after - before + 1) * kTicksPerSecond);
}

}  // namespace
}  // namespace qw
