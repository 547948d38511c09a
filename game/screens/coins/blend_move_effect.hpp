#pragma once
// BlendMoveEffect: launches `num` copies of an item one after another from this object's
// position to targetPos. Each copy makes two relative moves at once, one along world x
// eased by curveX and one along world y eased by curveY, which add up to a curved path; a
// copy is destroyed when it arrives, and each arrival and the last one are reported.
//
// The launches are a timed sequence of this component: hiding its object stops further
// launches (the copies in the air still land). Stop ends a flight at once without reports.
#include <functional>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"
#include "engine/tween/curve.hpp"

namespace qw::game {

class BlendMoveEffect : public Component {
  public:
    float num = 10;         // how many items to launch
    float time = 0.6f;      // flight time of one item, in seconds
    float interval = 0.1f;  // seconds between two launches
    AnimationCurve curveX = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve curveY = AnimationCurve::Linear(0, 0, 1, 1);
    Template itemPrefab;  // the flying item
    Vec3 targetPos{};     // world position the items fly to

    // onItem gets the 0-based index of the item that has just arrived; onComplete comes with
    // the last arrival. Either may be empty.
    void Play(std::function<void()> onComplete, std::function<void(int)> onItem);
    // Ends every flight of this effect: the copies in the air are removed, nothing more is
    // reported.
    void Stop();
    // Copies launched and not yet arrived.
    int flying() const;

  protected:
    void OnDestroy() override;

  private:
    struct Flight;
    Task _Play(std::shared_ptr<Flight> flight);
    void Launch(const std::shared_ptr<Flight>& flight, Vec3 from, Vec3 d);

    std::vector<std::shared_ptr<Flight>> flights_;
};

}  // namespace qw::game
