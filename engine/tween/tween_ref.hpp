#pragma once
// TweenRef: the handle of a running tween. It holds a generation-checked id, so it can be
// kept across frames and copied freely; every call on a tween that is gone does nothing
// (queries answer as for a dead tween).
//
// Options are meant to be set in the frame the tween is made, before it starts:
//   DOMoveX(t, 5, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
#include <cstdint>
#include <functional>

#include "engine/tween/curve.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/loop_timing.hpp"

namespace qw {

struct TweenId {
    std::uint32_t index = 0;  // 0 is the null id
    std::uint32_t generation = 0;
    constexpr bool IsNull() const { return index == 0; }
    constexpr bool operator==(const TweenId&) const = default;
};

class TweenCore;

// The controls shared by tweens and sequences; each returns its own handle for chaining.
template <class Self>
class TweenControl {
  public:
    TweenId id() const { return id_; }

    Self& SetEase(Ease ease);
    // A curve over [0, 1] used as the ease (Ease::Custom).
    Self& SetEase(AnimationCurve curve);
    // Seconds before the tween starts; its start values are taken when the delay is over.
    Self& SetDelay(float seconds);
    // count loops (kEndless for endless); loop count 0 is one loop.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is taken as an offset from the start value.
    Self& SetRelative(bool relative = true);
    // First start, after the delay.
    Self& OnStart(std::function<void()> fn);
    // After every step that applied a value.
    Self& OnUpdate(std::function<void()> fn);
    // Once, after the last loop (or when killed with complete). A tween inside a sequence
    // completes each time the sequence plays it to its end.
    Self& OnComplete(std::function<void()> fn);
    // Pause and Play act on tweens run by the system; a tween inside a sequence follows it.
    Self& Pause();
    Self& Play();
    // Jumps to `seconds` of play (delay excluded, loops included) and applies the value
    // there; reaching the end completes the tween. The play state stays as it was.
    // Not for tweens inside a sequence.
    Self& Goto(float seconds);
    // Stops the tween where it is; with complete, first jumps to the end (the end of the
    // current loop when endless) and calls OnComplete.
    void Kill(bool complete = false);

    // Alive: not completed, not killed, its owner still there.
    bool IsActive() const;
    // Alive and not paused (a tween inside a sequence: the sequence is playing).
    bool IsPlaying() const;
    // Seconds played since the delay ended, all loops included.
    float Elapsed() const;
    // Seconds of one loop.
    float Duration() const;
    // Number of loops (kEndless for endless).
    int Loops() const;

  protected:
    TweenControl() = default;
    explicit TweenControl(TweenId id) : id_(id) {}
    TweenCore* core() const;

    TweenId id_;
};

class TweenRef : public TweenControl<TweenRef> {
  public:
    TweenRef() = default;
    explicit TweenRef(TweenId id) : TweenControl(id) {}
    bool operator==(const TweenRef& o) const { return id_ == o.id_; }
};

extern template class TweenControl<TweenRef>;

}  // namespace qw
