/*
 * Converts between calendar fields and ticks of 100 nanoseconds counted from the start of
 * 0001-01-01, and reads the current local time in that form. Both directions go through a day
 * count relative to 1970, shifted by kEpochDays.
 */
#include "engine/device/clock.hpp"

#include <chrono>
#include <ctime>

namespace qw {
namespace {

// Days from 1970-01-01 to a civil date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Rounds down for negative years too: -1 falls in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era 4 gives 584388 and doe is 135080; their sum less 719468 is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras of 146097 days.
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// Comes to -719162, so subtracting it makes 0001-01-01 day 0.
const std::int64_t kEpochDays = DaysFromCivil(1, 1, 1);

}  // namespace

std::int64_t LocalDateTime::ToTicks(int year, int month, int day, int hour, int minute, int second,
                                    int millisecond) {
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochDays;
    // Nothing is range-checked; hour 24 simply carries into the next day.
    const std::int64_t secs = (static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second;
    return days * kTicksPerDay + secs * kTicksPerSecond +
           static_cast<std::int64_t>(millisecond) * 10'000;
}

LocalDateTime LocalDateTime::FromTicks(std::int64_t ticks) {
    LocalDateTime t;
    t.ticks = ticks;
    std::int64_t days = ticks / kTicksPerDay;
    std::int64_t rest = ticks % kTicksPerDay;
    // Division truncates toward zero, so a negative remainder borrows a day: tick -1 is the last
    // tick of the day before.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    CivilFromDays(days + kEpochDays, t.year, t.month, t.day);
    const std::int64_t secs = rest / kTicksPerSecond;
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>((secs / 60) % 60);
    t.second = static_cast<int>(secs % 60);
    // Anything below a millisecond is dropped here but stays in t.ticks.
    t.millisecond = static_cast<int>((rest % kTicksPerSecond) / 10'000);
    return t;
}

std::int64_t SystemClock::NowTicks() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    // The result follows the local wall clock, so it can jump back when daylight saving ends or
    // the clock is set.
    localtime_r(&secs, &local);
    const auto sub = duration_cast<nanoseconds>(now.time_since_epoch()) % seconds(1);
    return LocalDateTime::ToTicks(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                  local.tm_hour, local.tm_min, local.tm_sec) +
           sub.count() / 100;
}

}  // namespace qw
