/*
 * The measures are averages over a finger list, taken either from the current or from the previous
 * screen positions through a small getter. FingerFilter builds such a list from the tracked
 * fingers. The list holds pointers into the Fingers object, so it must not be kept past that
 * object's next update.
 */
#include "engine/input/gestures.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/events/event_system.hpp"

namespace qw {
namespace Gesture {
namespace {

template <class Get>
Vec2 Average(const FingerList& fingers, Get get) {
    if (fingers.empty()) return {};
    Vec2 sum;
    for (const Finger* f : fingers) sum += get(*f);
    return sum / static_cast<float>(fingers.size());
}

// The centre comes from the same set of positions, so moving all fingers together leaves the
// spread unchanged. Two fingers 100 apart are each 50 from the centre, giving 50.
template <class Get>
float Spread(const FingerList& fingers, Get get) {
    if (fingers.empty()) return 0;
    const Vec2 c = Average(fingers, get);
    float sum = 0;
    for (const Finger* f : fingers) sum += (get(*f) - c).Length();
    return sum / static_cast<float>(fingers.size());
}

Vec2 Now(const Finger& f) {
    return f.screenPosition;
}
Vec2 Last(const Finger& f) {
    return f.lastScreenPosition;
}

}  // namespace

Vec2 GetScreenCenter(const FingerList& fingers) {
    return Average(fingers, Now);
}

Vec2 GetLastScreenCenter(const FingerList& fingers) {
    return Average(fingers, Last);
}

Vec2 GetScreenDelta(const FingerList& fingers) {
    return Average(fingers, [](const Finger& f) { return f.screenDelta(); });
}

float GetScreenDistance(const FingerList& fingers) {
    return Spread(fingers, Now);
}

float GetLastScreenDistance(const FingerList& fingers) {
    return Spread(fingers, Last);
}

float GetPinchScale(const FingerList& fingers) {
    if (fingers.size() < 2) return 1;
    const float now = GetScreenDistance(fingers);
    const float last = GetLastScreenDistance(fingers);
    // Fingers on one point have no spread; this avoids a division by zero and a scale of 0. A
    // spread going from 50 to 75 gives 1.5.
    if (now <= 0 || last <= 0) return 1;
    return now / last;
}

}  // namespace Gesture

bool FingerFilter::Accepts(const Finger& finger) const {
    if (finger.up) return false;
    if (!ignoreStartedOverGui || !finger.startedOverGui) return true;
    const GameObject* over = finger.startedOver.get();
    const GameObject* target = target_.get();
    // A finger that started over the UI needs both objects alive to pass, so without a target it
    // is left out.
    return over && target && (over == target || over->IsDescendantOf(target));
}

Gesture::FingerList FingerFilter::GetFingers(const Fingers& fingers) const {
    Gesture::FingerList out;
    for (const Finger& f : fingers.all())
        if (Accepts(f)) out.push_back(&f);
    // The count is compared after filtering: with 2 required, three accepted fingers give an empty
    // list, not the first two.
    if (requiredFingerCount > 0 && static_cast<int>(out.size()) != requiredFingerCount) out.clear();
    return out;
}

Gesture::FingerList FingerFilter::GetFingers(const World& world) const {
    const auto* events = world.service<EventSystem>();
    if (!events) return {};
    return GetFingers(events->fingers());
}

}  // namespace qw
