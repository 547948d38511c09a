#pragma once
// Tweens of a Transform. The transform's GameObject owns the tween: destroying it ends the
// tween quietly. Moves are in world space (DOMove...) or parent space (DOLocalMove...);
// scales are local; rotations are about z, in degrees, without wrapping (0 to 360 is a full
// turn). Punches and blendable moves work on local values unless named otherwise.
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/paths.hpp"
#include "engine/tween/tween_ref.hpp"

namespace qw {

TweenRef DOMove(Transform& t, Vec3 to, float duration);
TweenRef DOMoveX(Transform& t, float to, float duration);
TweenRef DOMoveY(Transform& t, float to, float duration);
TweenRef DOLocalMove(Transform& t, Vec3 to, float duration);
TweenRef DOLocalMoveX(Transform& t, float to, float duration);
TweenRef DOLocalMoveY(Transform& t, float to, float duration);

TweenRef DOScale(Transform& t, Vec3 to, float duration);
TweenRef DOScale(Transform& t, float to, float duration);  // the same on every axis

TweenRef DORotate(Transform& t, float zDegrees, float duration);
TweenRef DOLocalRotate(Transform& t, float zDegrees, float duration);

// Swing around the start value with shrinking amplitude, back on it exactly at the end.
// vibrato: swings per second; elasticity 0..1: how far a swing goes back past the start.
TweenRef DOPunchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
TweenRef DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
TweenRef DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);

// Relative moves that add up: each applies only its own change since its last step, so
// several running at once on one object sum their offsets (and leave other moves alone).
TweenRef DOBlendableLocalMoveBy(Transform& t, Vec3 by, float duration);
TweenRef DOBlendableMoveBy(Transform& t, Vec3 by, float duration);
// Shaped per axis: axis i moves by[i] * curves[i](p) at eased progress p.
TweenRef DOBlendableLocalMoveBy(Transform& t, Vec3 by, float duration, AxisCurves curves);
// Along any offset path (paths.hpp: lines, curves, circles, chains of them).
TweenRef DOBlendableLocalMoveAlong(Transform& t, OffsetPath path, float duration);
TweenRef DOBlendableMoveAlong(Transform& t, OffsetPath path, float duration);

}  // namespace qw
