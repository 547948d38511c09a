#pragma once
// Tweens of UI properties, on top of the generic tweens: fades of a graphic's or a canvas
// group's alpha, colours, and an image's fill amount. Each tween is owned by the component
// it changes and dies with it.
#include "engine/core/math.hpp"
#include "engine/tween/tween_ref.hpp"

namespace qw {

class Graphic;
class CanvasGroup;
class Image;

TweenRef DOFade(Graphic& graphic, float alpha, float duration);
TweenRef DOFade(CanvasGroup& group, float alpha, float duration);
TweenRef DOColor(Graphic& graphic, Color color, float duration);
TweenRef DOFillAmount(Image& image, float fill, float duration);

}  // namespace qw
