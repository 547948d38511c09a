#pragma once
// The clue flight of a find: a star flies from the tapped spot to its tray slot, grows its
// sparks as it nears the slot and bursts there; the burst animation reports the arrival.
#include <functional>
#include <string_view>

#include "engine/animation/animation_event_receiver.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace qw {
class Animator;
class Transform;
}  // namespace qw

namespace qw::game {

class EffectMovingStar : public Component, public AnimationEventReceiver {
  public:
    static constexpr float spark2Threshold = 0.8f;
    static constexpr float hit1Threoshold = 0.97f;
    static constexpr float kSparkFullScale = 32;
    // The animation event by which the burst reports the arrival.
    static constexpr std::string_view kStarCreateEvent = "PerformStarCreate";

    Event<> starCreate;
    Transform* spark2 = nullptr;
    Transform* hit1 = nullptr;
    Animator* anim = nullptr;  // the burst; disabled until the end of the flight
    bool hasShownExplsion = false;
    float distance = 0;  // to the target when the flight began; 0: no flight
    Vec3 targetPos;

    void SetTargetPos(Vec3 target);
    void PerformStarCreate();

    void OnAnimationEvent(std::string_view name) override;

  protected:
    void OnUpdate() override;
};

class CollectClueAni : public Component {
  public:
    static constexpr float kFlightSeconds = 1.0f;
    // How long the flight object stays after the arrival, for the burst to finish.
    static constexpr float kLingerSeconds = 0.8f;

    EffectMovingStar* movingStar = nullptr;

    // Flies from world position from to endPosition; onComplete once the star's burst reports
    // the arrival. isPassLevel has no effect on the flight.
    void Play(Vec3 from, Vec3 endPosition, bool isPassLevel, std::function<void()> onComplete);
};

}  // namespace qw::game
