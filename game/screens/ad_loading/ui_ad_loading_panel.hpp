#pragma once
// The waiting screen in front of a rewarded ad. Every offer of a rewarded ad comes here with
// the rewarded unit, the offer's identity token and an optional callback. A loaded ad is shown
// at once and this screen never appears; otherwise the screen covers the game, asks the unit to
// load, and shows the ad as soon as it is loaded, until the player gives up with the close
// button. The reward is not handled here: the offering screen listens to the unit's events.
//
// onClose runs once, each time the screen goes from shown to hidden (the ad began, or the
// player closed it), and is then forgotten; it does not run when the ad was shown at once.
#include <functional>

#include "engine/core/callback.hpp"
#include "engine/core/object.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class AdReward;

class UIAdLoadingPanel : public BasePanel {
  public:
    Button* buttonClose = nullptr;
    Handle<AdReward> ad;  // the unit waited for; empty when nothing is awaited
    const void* ctx = nullptr;
    WeakCallback<> onClose;

    using BasePanel::Show;
    // Replaces any earlier unit, token and callback, then shows the ad or waits for it.
    void ShowAd(AdReward* unit, const void* context, std::function<void()> closed = {});
    // The same with a callback that is dropped once owner is gone.
    void ShowAd(AdReward* unit, const void* context, const Object* owner,
                std::function<void()> closed);
    void ButtonOnClose();

  protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnHide() override;

  private:
    void Store(AdReward* unit, const void* context, WeakCallback<> closed);
    void ImpressionAd();
    void PresentAd();
};

}  // namespace qw::game
