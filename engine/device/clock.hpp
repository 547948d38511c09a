#pragma once
// The local date and time as a tick count: 100-nanosecond intervals since 0001-01-01 00:00
// local time (proleptic Gregorian calendar). The system clock reads the machine's local
// time; the fake clock is set and advanced by tests and the headless runner.
#include <cstdint>

namespace qw {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

struct LocalDateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    std::int64_t ticks = 0;

    static LocalDateTime FromTicks(std::int64_t ticks);
    // Ticks of a calendar date and time (fields out of range are a fault of the caller).
    static std::int64_t ToTicks(int year, int month, int day, int hour = 0, int minute = 0,
                                int second = 0, int millisecond = 0);
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t NowTicks() const = 0;
    LocalDateTime Now() const { return LocalDateTime::FromTicks(NowTicks()); }
};

class SystemClock final : public Clock {
  public:
    std::int64_t NowTicks() const override;
};

class FakeClock final : public Clock {
  public:
    explicit FakeClock(std::int64_t ticks = LocalDateTime::ToTicks(2026, 1, 1, 12))
        : ticks_(ticks) {}
    std::int64_t NowTicks() const override { return ticks_; }
    void SetTicks(std::int64_t ticks) { ticks_ = ticks; }
    void AdvanceSeconds(double seconds) {
        ticks_ += static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond));
    }

  private:
    std::int64_t ticks_;
};

}  // namespace qw
