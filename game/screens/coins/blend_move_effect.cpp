/*
 * Each Play makes one Flight, shared by the launching coroutine, the tween callbacks and flights_,
 * so it lives as long as one of them needs it. _Play launches a copy every interval seconds, and
 * the vertical tween of a copy destroys it on landing and reports the arrival. Stop and OnDestroy
 * set the flight's stopped flag, which the coroutine and the callbacks check before they act.
 */
#include "game/screens/coins/blend_move_effect.hpp"

#include <cmath>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace qw::game {

struct BlendMoveEffect::Flight {
    std::function<void()> onComplete;
    std::function<void(int)> onItem;
    int count = 0;     // items this flight launches
    int arrived = -1;  // index of the last item that arrived
    bool stopped = false;
    std::vector<Handle<GameObject>> copies;

    // arrived starts at -1, so a flight of 3 items is done once arrived reaches 2.
    bool done() const { return stopped || arrived + 1 >= count; }
};

void BlendMoveEffect::Play(std::function<void()> onComplete, std::function<void(int)> onItem) {
    // Landing does not take a flight out of the list; finished ones stay until the next Play or
    // Stop.
    std::erase_if(flights_, [](const auto& f) { return f->done(); });
    auto flight = std::make_shared<Flight>();
    flight->onComplete = std::move(onComplete);
    flight->onItem = std::move(onItem);
    // A fractional num rounds up, so 2.5 launches 3 items; zero or less launches none.
    flight->count = num > 0 ? static_cast<int>(std::ceil(num)) : 0;
    if (flight->count == 0) {
        // Nothing to fly: the flight is over as it starts.
        if (flight->onComplete) flight->onComplete();
        return;
    }
    flights_.push_back(flight);
    StartCoroutine(_Play(std::move(flight)));
}

Task BlendMoveEffect::_Play(std::shared_ptr<Flight> flight) {
    // The offset is worked out once for the whole flight, while the start is read anew for each
    // launch. If this object moves between launches, later copies land shifted by the same amount.
    Vec3 d = targetPos - transform().position();
    d.z = 0;  // the items do not move in depth
    for (int i = 0; i < flight->count; ++i) {
        if (flight->stopped) co_return;
        Launch(flight, transform().position(), d);
        co_await WaitSeconds(interval);
    }
}

void BlendMoveEffect::Launch(const std::shared_ptr<Flight>& flight, Vec3 from, Vec3 d) {
    GameObject* copy = itemPrefab.Instantiate(gameObject(), false);
    copy->transform().SetPosition(from);
    copy->SetActive(true);
    flight->copies.emplace_back(copy);
    Transform& t = copy->transform();
    DOBlendableMoveBy(t, {d.x, 0, 0}, time).SetEase(curveX);
    const Handle<GameObject> item = copy;
    // Only the y tween reports, so a copy counts once although two tweens move it. The handle lets
    // the callback cope with a copy that is already gone.
    DOBlendableMoveBy(t, {0, d.y, 0}, time).SetEase(curveY).OnComplete([flight, item] {
        if (flight->stopped) return;
        if (GameObject* c = item.get()) c->world().Destroy(c);
        ++flight->arrived;
        // Copies of the callbacks: a callback may start or stop flights.
        if (auto onItem = flight->onItem) onItem(flight->arrived);
        // onItem may have called Stop, and a stopped flight must not report its completion.
        if (flight->stopped) return;
        if (flight->arrived == flight->count - 1)
            if (auto onComplete = flight->onComplete) onComplete();
    });
}

void BlendMoveEffect::Stop() {
    StopAllCoroutines();
    for (const auto& flight : flights_) {
        flight->stopped = true;
        for (const Handle<GameObject>& copy : flight->copies)
            if (GameObject* c = copy.get()) world().Destroy(c);
    }
    flights_.clear();
}

int BlendMoveEffect::flying() const {
    int n = 0;
    for (const auto& flight : flights_)
        for (const Handle<GameObject>& copy : flight->copies)
            if (GameObject* c = copy.get(); c && !c->isDestroying()) ++n;
    return n;
}

void BlendMoveEffect::OnDestroy() {
    // Tween callbacks may still hold a flight after the list is cleared; the flag is what silences
    // them.
    for (const auto& flight : flights_) flight->stopped = true;
    flights_.clear();
}

}  // namespace qw::game
