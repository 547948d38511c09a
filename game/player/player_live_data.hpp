#pragma once
// PlayerLiveData: the player's lives, at most LiveMax, spent when a level is given up and
// refilled over real time, one per LiveAddSpan seconds, also while the game is closed. The
// count and the start of the current refill period live in the preference store ("Live",
// "LiveAddStartTime" as a decimal tick count of the local wall clock), so the refill catches
// up after a restart from the stored start alone. One instance in the main scene, reached
// through `ins`; its refill check runs every half second for as long as its object is active.
//
// The wall clock is the device's (the world's Device service): the system's local time on a
// desktop, a fake clock in tests and headless runs.
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/device/clock.hpp"

namespace qw::game {

class PlayerLiveData : public Component {
  public:
    static constexpr int LiveAddSpan = 600;  // seconds of real time per life regained
    static constexpr int LiveMax = 5;
    static constexpr float kCheckInterval = 0.5f;

    static PlayerLiveData* ins;

    Event<> EventLive;  // after every change of `live` by MinusLive or AddLive
    int live = LiveMax;

    bool IsFull() const { return live >= LiveMax; }
    bool HasLive() const { return live > 0; }

    // The start of the current refill period: read from the store on first use, then kept.
    LocalDateTime LiveAddStartTime();
    // Keeps the start and stores it at once.
    void SetLiveAddStartTime(const LocalDateTime& start);

    // The time to the next life: "9m 05s" and "09:05".
    std::string NextAddTimeText();
    std::string NextAddTimeText2();
    // The same minutes into ms[0] and seconds into ms[1].
    void GetNextNextTime(std::span<int> ms);
    // Seconds until the next life, never below 0 (more than LiveAddSpan while the wall clock
    // stands before the stored start).
    double NextAddRemaining();

    // Takes one life (not below 0); going from full to one short starts the refill clock.
    // Always true.
    bool MinusLive();
    // Adds lives, capped at LiveMax, and restarts the refill period from now.
    void AddLive(int value);
    // Leaves only 2 seconds of the current refill period.
    void SkipTime();

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    Task RefillCheck();
    void RefillStep();
    void StoreLive();
    std::int64_t NowTicks() const;
    double SecondsSinceStart();

    bool cacheLiveAddTime = false;
    LocalDateTime _liveAddStartTime;
};

}  // namespace qw::game
