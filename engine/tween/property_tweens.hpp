#pragma once
// The tween kinds that change a property through a getter and a setter. The getter and
// setter run only while the owner lives (the core checks it before every step).
#include <functional>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/tween/paths.hpp"
#include "engine/tween/punch.hpp"
#include "engine/tween/tween_core.hpp"

namespace qw {

namespace tween_math {
inline float Offset(float start, float change, float k) {
    return start + change * k;
}
inline Vec3 Offset(Vec3 start, Vec3 change, float k) {
    return start + change * k;
}
inline Color Offset(Color start, Color change, float k) {
    return {start.r + change.r * k, start.g + change.g * k, start.b + change.b * k,
            start.a + change.a * k};
}
inline float Sum(float a, float b) {
    return a + b;
}
inline Vec3 Sum(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Sum(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Diff(float a, float b) {
    return a - b;
}
inline Vec3 Diff(Vec3 a, Vec3 b) {
    return a - b;
}
inline Color Diff(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
}  // namespace tween_math

// From the start value (taken at start) to the end value, or by it when relative.
template <class T>
class ValueTween final : public TweenCore {
  public:
    ValueTween(TweenSystem& system, const Object* owner, std::function<T()> get,
               std::function<void(T)> set, T end, float duration)
        : TweenCore(system, owner, duration),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(end) {}

  protected:
    void Begin() override {
        start_ = get_ ? get_() : T{};
        target_ = relative() ? tween_math::Sum(start_, end_) : end_;
        change_ = tween_math::Diff(target_, start_);
    }
    void Render(const Progress& p, bool) override {
        if (!set_) return;
        const float k = static_cast<float>(p.cycles) + p.eased;
        if (k == 1) {
            set_(target_);  // exactly the end value, free of rounding
        } else if (k == 0) {
            set_(start_);
        } else {
            set_(tween_math::Offset(start_, change_, k));
        }
    }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_;
    T start_{}, target_{}, change_{};
};

// A relative move along an offset path that adds only its own change since its last step,
// so moves running at once on the same property sum up.
class BlendTween final : public TweenCore {
  public:
    BlendTween(TweenSystem& system, const Object* owner, std::function<Vec3()> get,
               std::function<void(Vec3)> set, OffsetPath path, float duration)
        : TweenCore(system, owner, duration),
          get_(std::move(get)),
          set_(std::move(set)),
          path_(std::move(path)) {}

  protected:
    void Begin() override { applied_ = {}; }
    void Render(const Progress& p, bool) override {
        if (!path_ || !get_ || !set_) return;
        const Vec3 base = path_(0);
        const Vec3 whole = path_(1) - base;
        const Vec3 want = whole * static_cast<float>(p.cycles) + (path_(p.eased) - base);
        const Vec3 delta = want - applied_;
        applied_ = want;
        if (delta == Vec3{}) return;
        set_(get_() + delta);
    }

  private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    OffsetPath path_;
    Vec3 applied_;
};

// Swings around the start value and comes back to it exactly. The tween's ease is not used:
// the punch has its own shape.
class PunchTween final : public TweenCore {
  public:
    PunchTween(TweenSystem& system, const Object* owner, std::function<Vec3()> get,
               std::function<void(Vec3)> set, Vec3 punch, float duration, int vibrato,
               float elasticity)
        : TweenCore(system, owner, duration),
          get_(std::move(get)),
          set_(std::move(set)),
          shape_{punch, duration, vibrato, elasticity} {}

  protected:
    void Begin() override { start_ = get_ ? get_() : Vec3{}; }
    void Render(const Progress& p, bool) override {
        if (set_) set_(start_ + PunchOffset(shape_, p.t));
    }

  private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    PunchShape shape_;
    Vec3 start_;
};

}  // namespace qw
