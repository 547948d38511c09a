/*
 * Two stored values drive everything here: the count of lives and the tick at which the current
 * refill period began. A coroutine started on the first frame compares that tick with the clock
 * and hands whole elapsed periods to AddLive, which saves the count, restarts the period and
 * raises EventLive. MinusLive saves and raises in the same way but moves the start only when it
 * leaves the full count. The countdown texts are worked out from the same start tick at each call,
 * so no running timer has to be kept in step.
 */
#include "game/player/player_live_data.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "engine/core/assert.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/device/device.hpp"
#include "engine/store/prefs.hpp"

namespace qw::game {
namespace {

constexpr const char* kLiveKey = "Live";
constexpr const char* kStartKey = "LiveAddStartTime";

// The whole minutes and seconds of a time in seconds, truncated toward zero.
struct MinutesSeconds {
    long long minutes;
    int seconds;
};

// 545.9 seconds become 9 minutes and 5 seconds; a countdown therefore reads zero during its last
// fraction of a second.
MinutesSeconds Split(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    return {whole / 60, static_cast<int>(whole % 60)};
}

}  // namespace

PlayerLiveData* PlayerLiveData::ins = nullptr;

void PlayerLiveData::OnCreate() {
    ins = this;
    const int stored = Prefs().GetInt(kLiveKey, LiveMax);
    // The clamped count is held in memory only; the store keeps the old number until StoreLive
    // next runs.
    live = std::clamp(stored, 0, LiveMax);
    if (live != stored)
        Log::Error("preference store: \"Live\" holds " + std::to_string(stored) + ", not 0 to " +
                   std::to_string(LiveMax) + "; read as " + std::to_string(live));
}

void PlayerLiveData::OnFirstFrame() {
    StartCoroutine(RefillCheck());
}

void PlayerLiveData::OnDestroy() {
    // Another instance may have taken over `ins` by now, and clearing it unconditionally would
    // lose that one.
    if (ins == this) ins = nullptr;
}

std::int64_t PlayerLiveData::NowTicks() const {
    if (Device* device = world().service<Device>()) return device->clock().NowTicks();
    static const SystemClock system;
    return system.NowTicks();
}

LocalDateTime PlayerLiveData::LiveAddStartTime() {
    if (cacheLiveAddTime) return _liveAddStartTime;
    cacheLiveAddTime = true;
    // With nothing stored, the default parses as tick 0, so the elapsed time is then the clock's
    // whole tick count.
    const std::string text = Prefs().GetString(kStartKey, "0");
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    // from_chars stops at the first character that is no digit without reporting an error: "12x"
    // gives 12, and only the comparison of ptr with end rejects it.
    if (ec != std::errc() || ptr != end || text.empty()) {
        // Not what the setter writes: the store was damaged. Start the period afresh rather
        // than hand out lives or take them away.
        Log::Error("preference store: \"LiveAddStartTime\" holds '" + text +
                   "', not a tick count; the refill period starts now");
        SetLiveAddStartTime(LocalDateTime::FromTicks(NowTicks()));
        return _liveAddStartTime;
    }
    _liveAddStartTime = LocalDateTime::FromTicks(ticks);
    return _liveAddStartTime;
}

void PlayerLiveData::SetLiveAddStartTime(const LocalDateTime& start) {
    cacheLiveAddTime = true;
    _liveAddStartTime = start;
    PrefStore& store = Prefs();
    store.SetString(kStartKey, std::to_string(start.ticks));
    store.Save();
}

double PlayerLiveData::SecondsSinceStart() {
    // Subtracting as integers comes first because a double cannot hold every large tick count
    // exactly.
    const std::int64_t elapsed = NowTicks() - LiveAddStartTime().ticks;
    return static_cast<double>(elapsed) / static_cast<double>(kTicksPerSecond);
}

double PlayerLiveData::NextAddRemaining() {
    return std::max(0.0, LiveAddSpan - SecondsSinceStart());
}

void PlayerLiveData::GetNextNextTime(std::span<int> ms) {
    QW_ASSERT(ms.size() >= 2, "GetNextNextTime needs room for minutes and seconds");
    const MinutesSeconds t = Split(NextAddRemaining());
    ms[0] = static_cast<int>(t.minutes);
    ms[1] = t.seconds;
}

std::string PlayerLiveData::NextAddTimeText() {
    const MinutesSeconds t = Split(NextAddRemaining());
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lldm %02ds", t.minutes, t.seconds);
    return buf;
}

std::string PlayerLiveData::NextAddTimeText2() {
    const MinutesSeconds t = Split(NextAddRemaining());
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02d", t.minutes, t.seconds);
    return buf;
}

void PlayerLiveData::StoreLive() {
    PrefStore& store = Prefs();
    store.SetInt(kLiveKey, live);
    store.Save();
}

bool PlayerLiveData::MinusLive() {
    live = std::max(0, live - 1);
    StoreLive();
    // `live` is already lowered here: going from 5 to 4 makes 4 + 1 equal LiveMax and starts a
    // period, while going from 4 to 3 leaves the running one alone.
    if (live + 1 == LiveMax) SetLiveAddStartTime(LocalDateTime::FromTicks(NowTicks()));
    EventLive.Raise();
    return true;
}

void PlayerLiveData::AddLive(int value) {
    // The sum is widened so that a huge value cannot overflow int before the clamp; a negative
    // value lowers the count, at most to 0.
    live =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(live) + value, 0, LiveMax));
    StoreLive();
    SetLiveAddStartTime(LocalDateTime::FromTicks(NowTicks()));
    EventLive.Raise();
}

void PlayerLiveData::SkipTime() {
    // Puts the start 598 seconds in the past, which leaves 2 of the 600.
    SetLiveAddStartTime(LocalDateTime::FromTicks(NowTicks() - (LiveAddSpan - 2) * kTicksPerSecond));
}

void PlayerLiveData::RefillStep() {
    if (IsFull()) return;
    const double elapsed = SecondsSinceStart();
    if (elapsed < LiveAddSpan) return;
    // Whole spans only; what lies beyond the last one is dropped when AddLive restarts the
    // period. More than LiveMax spans fill the lives all the same.
    const double spans = std::min(elapsed / LiveAddSpan, static_cast<double>(LiveMax));
    // After 1500 seconds spans is 2.5 and the cast adds 2 lives. Capping it while it is still a
    // double keeps the cast within the range of int.
    AddLive(static_cast<int>(spans));
}

Task PlayerLiveData::RefillCheck() {
    for (;;) {
        RefillStep();
        co_await WaitSeconds(kCheckInterval);
    }
}

}  // namespace qw::game
