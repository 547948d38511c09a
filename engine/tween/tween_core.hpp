#pragma once
// TweenCore: the state of one tween or sequence, owned by the TweenSystem of its world.
// Handles reach it through its id; the system frees it after it died.
//
// Time runs in Seek: the core's own clock (delay included) is set, the loop point found,
// and the subclass applies the Progress there. Callbacks may kill the tween, seek it again
// or destroy its owner; every step after a callback checks for that and stops.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.hpp"
#include "engine/tween/curve.hpp"
#include "engine/tween/loop_timing.hpp"
#include "engine/tween/tween_ref.hpp"

namespace qw {

class TweenSystem;

class TweenCore {
  public:
    TweenCore(TweenSystem& system, const Object* owner, float duration);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // The live tween with this id, or nullptr.
    static TweenCore* Find(TweenId id);

    TweenId id() const { return id_; }
    TweenSystem& system() const { return *system_; }
    ObjectId owner() const { return owner_; }
    // The owner still lives and is not being destroyed; true for a tween without owner.
    bool OwnerAlive() const;

    // --- options ---
    void SetEase(Ease ease);
    void SetCurve(AnimationCurve curve);
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetRelative(bool relative) { relative_ = relative; }
    void SetOnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void SetPaused(bool paused) { paused_ = paused; }

    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool relative() const { return relative_; }
    bool paused() const { return paused_; }
    bool started() const { return started_; }
    bool finished() const { return finished_; }
    bool dead() const { return dead_; }
    double time() const { return time_; }
    // Delay plus every loop; infinite when endless.
    double Length() const;

    // --- nesting ---
    TweenId parent() const { return parent_; }
    bool nested() const { return !parent_.IsNull(); }
    void SetParent(TweenId parent) { parent_ = parent; }
    bool IsPlaying() const;

    // --- driving ---
    // One frame of a tween run by the system: advances unless paused; completion kills it.
    void Advance(float dt);
    // Sets the clock (delay included) and applies the value there; fire: run callbacks.
    void Seek(double time, bool fire);
    // Seek for a handle: in play seconds, and a finished top-level tween dies.
    void Goto(float playSeconds);
    // Back to the start values, without callbacks (a sequence replaying its items).
    void Rewind();
    // Jumps to the end (of the current loop when endless); fireComplete: call OnComplete
    // unless it already ran.
    void Complete(bool fireComplete);
    // Dies quietly: no more values, no callbacks. Freed by the system later.
    void Kill();

  protected:
    // Takes the start values (the first time the tween starts, after its delay).
    virtual void Begin() = 0;
    // Applies the tween at p. fire tells a sequence whether its items run callbacks.
    virtual void Render(const Progress& p, bool fire) = 0;
    // Returns to the start values; by default renders loop 0 at t 0.
    virtual void RewindState();
    virtual void OnKilled() {}

    Progress ProgressOf(const LoopPoint& point) const;
    // True when a callback has since killed or re-seeked this tween.
    bool Interrupted(std::uint32_t token) const { return dead_ || seeks_ != token; }
    std::uint32_t seeks() const { return seeks_; }

    float duration_;
    Ease ease_ = Ease::OutQuad;

  private:
    TweenSystem* system_;
    TweenId id_;
    ObjectId owner_;
    TweenId parent_;

    std::unique_ptr<AnimationCurve> curve_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;
    std::function<void()> onStart_, onUpdate_, onComplete_;

    double time_ = 0;
    std::uint32_t seeks_ = 0;
    bool paused_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool dead_ = false;
};

}  // namespace qw
