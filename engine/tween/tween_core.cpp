/*
 * Keeps the clock and life cycle of a tween and registers it under an id in a table of live
 * tweens. Advance, Goto and a parent sequence all go through Seek, which clamps the time, starts
 * the tween once its delay has passed, renders the loop point and runs the callbacks. Each of
 * Seek, Rewind and Complete raises seeks_, so an outer call can tell after a callback that a newer
 * one has taken over. Kill takes the tween out of the table but does not free it.
 */
#include "engine/tween/tween_core.hpp"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/slot_table.hpp"

namespace qw {
namespace {

// Live tweens by id. Main thread only, like the object table.
using TweenTable = SlotTable<TweenCore, TweenId>;

TweenTable& Table() {
    static TweenTable table;
    return table;
}

}  // namespace

// The test also turns a NaN duration into 0. The owner is kept as an id, so its destruction leaves
// no dangling pointer.
TweenCore::TweenCore(TweenSystem& system, const Object* owner, float duration)
    : duration_(duration > 0 ? duration : 0),
      system_(&system),
      id_(Table().Add(this)),
      owner_(owner ? owner->id() : ObjectId{}) {}

TweenCore::~TweenCore() {
    Table().Remove(id_);
}

TweenCore* TweenCore::Find(TweenId id) {
    return Table().Get(id);
}

// An object being destroyed can still resolve, so its flag is checked as well; a component counts
// as dying with its GameObject.
bool TweenCore::OwnerAlive() const {
    if (owner_.IsNull()) return true;
    Object* o = Object::Resolve(owner_);
    if (!o) return false;
    if (auto* go = dynamic_cast<GameObject*>(o)) return !go->isDestroying();
    if (auto* comp = dynamic_cast<Component*>(o)) return !comp->gameObject().isDestroying();
    return true;
}

void TweenCore::SetEase(Ease ease) {
    ease_ = ease;
    curve_.reset();
}

void TweenCore::SetCurve(AnimationCurve curve) {
    ease_ = Ease::Custom;
    curve_ = std::make_unique<AnimationCurve>(std::move(curve));
}

void TweenCore::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
}

// A negative count means endless, and 0 plays once.
void TweenCore::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? kEndless : (count == 0 ? 1 : count);
    loopType_ = type;
}

double TweenCore::Length() const {
    // Loops of no length add nothing, so even an endless tween ends right after its delay.
    // Otherwise delay 0.5 and 3 loops of 2 seconds give 6.5.
    if (duration_ <= 0) return delay_;
    if (loops_ == kEndless) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

// A nested tween plays only if every sequence above it does.
bool TweenCore::IsPlaying() const {
    if (dead_ || paused_ || !OwnerAlive()) return false;
    if (parent_.IsNull()) return true;
    const TweenCore* parent = Find(parent_);
    return parent && parent->IsPlaying();
}

Progress TweenCore::ProgressOf(const LoopPoint& point) const {
    return ProgressAt(point, loopType_, ease_, curve_.get());
}

void TweenCore::Advance(float dt) {
    if (dead_ || paused_) return;
    Seek(time_ + static_cast<double>(dt), true);
    // A callback inside Seek may already have killed the tween.
    if (!dead_ && finished_) Kill();
}

void TweenCore::Seek(double time, bool fire) {
    const std::uint32_t token = ++seeks_;
    if (dead_) return;
    if (!OwnerAlive()) {
        Kill();
        return;
    }
    const double length = Length();
    if (time > length) time = length;
    if (time < 0) time = 0;
    time_ = time;

    if (time < delay_) {
        // Only a sequence moves a started tween back into its delay.
        if (started_) {
            finished_ = false;
            RewindState();
        }
        return;
    }
    if (!started_) {
        // Set before Begin and OnStart, so a seek made from the callback does not start the tween
        // twice.
        started_ = true;
        Begin();
        if (Interrupted(token)) return;
        if (fire && onStart_) {
            onStart_();
            if (Interrupted(token)) return;
            // OnStart may have destroyed the owner, and Render would then write to it.
            if (!OwnerAlive()) {
                Kill();
                return;
            }
        }
    }
    const LoopPoint point = LocateLoop(time - delay_, duration_, loops_);
    // Seeking back from the end lets the tween complete again.
    if (!point.finished) finished_ = false;
    Render(ProgressOf(point), fire);
    if (Interrupted(token)) return;
    if (fire && onUpdate_) {
        onUpdate_();
        if (Interrupted(token)) return;
    }
    if (point.finished && !finished_) {
        // Set before the callback, so a Complete called from OnComplete does not fire it again.
        finished_ = true;
        if (fire && onComplete_) onComplete_();
    }
}

// Negative input becomes 0, which is the end of the delay, so Goto starts a waiting tween. Nested
// tweens are refused because their sequence sets their time.
void TweenCore::Goto(float playSeconds) {
    if (dead_ || nested()) return;
    Seek(static_cast<double>(delay_) + (playSeconds > 0 ? playSeconds : 0), true);
    if (!dead_ && finished_) Kill();
}

// started_ stays true, so a replay uses the start values taken the first time and does not call
// OnStart again.
void TweenCore::Rewind() {
    ++seeks_;
    if (dead_ || !started_) return;
    if (!OwnerAlive()) {
        Kill();
        return;
    }
    time_ = 0;
    finished_ = false;
    RewindState();
}

void TweenCore::RewindState() {
    Render(ProgressOf(LoopPoint{}), false);
}

// Starts a waiting tween if needed, but runs neither OnStart nor OnUpdate.
void TweenCore::Complete(bool fireComplete) {
    const std::uint32_t token = ++seeks_;
    if (dead_) return;
    if (!OwnerAlive()) {
        Kill();
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
        if (Interrupted(token)) return;
    }
    LoopPoint end;
    if (loops_ == kEndless && duration_ > 0) {
        const double played = time_ > delay_ ? time_ - delay_ : 0;
        // With delay 1 and loops of 2 seconds, time 6 is 5 seconds of play, in loop 2, so the
        // clock jumps to 1 + 2 * 3 = 7.
        const int loop = LocateLoop(played, duration_, loops_).loop;
        end = LoopPoint{loop, 1, true};
        time_ = static_cast<double>(delay_) + static_cast<double>(duration_) * (loop + 1);
    } else {
        end = LocateLoop(Length() - delay_, duration_, loops_);
        time_ = Length();
    }
    Render(ProgressOf(end), false);
    if (Interrupted(token)) return;
    const bool alreadyFinished = finished_;
    finished_ = true;
    if (fireComplete && !alreadyFinished && onComplete_) onComplete_();
}

void TweenCore::Kill() {
    if (dead_) return;
    // Marked dead before OnKilled, so a repeated Kill returns at once. The memory stays, because
    // callers further up the stack still read dead_.
    dead_ = true;
    Table().Remove(id_);
    OnKilled();
}

}  // namespace qw
