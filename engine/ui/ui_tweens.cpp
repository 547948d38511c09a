/*
 * Wraps the generic tween with a getter and a setter for one UI property each, passing the
 * component as the owner.
 */
#include "engine/ui/ui_tweens.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"

namespace qw {

TweenRef DOFade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    // The lambdas hold a raw pointer, valid only while the component lives, hence the owner
    // argument. Only alpha is written, so the other channels stay free for other code.
    return Tweens::To(
        g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}

TweenRef DOFade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* c = &group;
    return Tweens::To(
        c, [c] { return c->alpha; }, [c](float a) { c->alpha = a; }, alpha, duration);
}

TweenRef DOColor(Graphic& graphic, Color color, float duration) {
    Graphic* g = &graphic;
    // Writes alpha too, so a DOFade running on the same graphic competes for color.a.
    return Tweens::To(
        g, [g] { return g->color; }, [g](Color c) { g->color = c; }, color, duration);
}

TweenRef DOFillAmount(Image& image, float fill, float duration) {
    Image* i = &image;
    return Tweens::To(
        i, [i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, fill, duration);
}

}  // namespace qw
