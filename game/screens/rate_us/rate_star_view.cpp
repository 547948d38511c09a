/*
 * Reports a click together with the star itself and leaves the choice of lit stars to the
 * listener, which answers through SetLight.
 */
#include "game/screens/rate_us/rate_star_view.hpp"

#include "engine/core/assert.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace qw::game {

void RateStarView::OnFirstFrame() {
    QW_ASSERT(button && imageStar, "a rate star needs its button and its image");
    button->onClick.Add(this, &RateStarView::OnButtonClick);
}

void RateStarView::OnButtonClick() {
    EventOnClick.Raise(*this);
}

void RateStarView::SetLight(bool isLight) {
    lit_ = isLight;
    if (imageStar) imageStar->sprite = isLight ? spStarLight : spStarDrak;
    if (!isLight) return;
    // Lighting a star again mid-pulse restarts from scale 1, so two sequences never pull at the
    // same scale.
    pulse_.Kill();
    Transform& t = transform();
    t.SetLocalScale(Vec3::One());
    pulse_ = Tweens::NewSequence(this);
    pulse_.Append(DOScale(t, kPulseScale, kPulseSeconds)).Append(DOScale(t, 1.f, kPulseSeconds));
}

}  // namespace qw::game
