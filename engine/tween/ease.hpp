#pragma once
// Easing functions: map the linear progress t in [0, 1] of a tween to the eased progress.
namespace qw {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InSine,
    OutSine,
    InOutSine,
    Custom,  // an AnimationCurve set on the tween; evaluated as Linear without one
};

// The overshoot of the Back eases.
inline constexpr float kBackOvershoot = 1.70158f;

// The eased value of t. t <= 0 gives exactly 0 and t >= 1 exactly 1, so every tween starts
// and ends on its exact values; in between these are Robert Penner's formulas.
float EaseValue(Ease ease, float t);

}  // namespace qw
