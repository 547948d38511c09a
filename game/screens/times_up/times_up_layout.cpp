/*
 * Assembles the time's-up dialog: two cards offering the same extra time, one for coins and one
 * for an ad, with a give-up button below. The amounts shown come from the constants that
 * UITimesUpPanel's handlers use. The three buttons must be stored in the panel before its first
 * frame, when they are asserted and bound.
 */
#include "game/screens/times_up/times_up_layout.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/screens/coins/coin_counter_layout.hpp"
#include "game/screens/offer_card_layout.hpp"
#include "game/screens/ribbon_dialog_layout.hpp"
#include "game/screens/times_up/ui_times_up_panel.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kPanelSize{960, 1180};
constexpr Vec2 kGiveUpSize{420, 130};

}  // namespace

UITimesUpPanel* BuildTimesUpScreen(GameObject& parent) {
    // No round close button is asked for; the panel's buttonClose is the give-up button made
    // below.
    RibbonDialog d = BuildRibbonDialog(parent, "UITimesUpPanel", "TIME'S UP!", kPanelSize, false);
    auto* panel = d.root->AddComponent<UITimesUpPanel>();
    // Sits on the root, which is off until the screen is shown, so the sound waits for the
    // showing.
    auto* ring = d.root->AddComponent<PlaySoundOnEnable>();
    ring->clip = Sound(*d.root, "sound/timesup");

    GameObject* watch = Child(*d.panel, "stopwatch", {0, 300}, {280, 280});
    Decor(*watch, Art(*watch, "ui/stopwatch"));
    GameObject* ask = Child(*d.panel, "question", {0, 110}, {820, 80});
    Label(*ask, "Keep looking for one more minute?", 46, kInk);

    // The cast drops the decimals that std::to_string writes for a float: 60.0f gives "+60 SEC",
    // not "+60.000000 SEC".
    const std::string gain =
        "+" + std::to_string(static_cast<int>(UITimesUpPanel::kExtraTime)) + " SEC";
    OfferCard coin = BuildOfferCard(*d.panel, "coinOffer", {-215, -170}, "ui/icon_time", gain,
                                    "buttonCoin", "ui/button_green", "ui/icon_coin",
                                    std::to_string(UITimesUpPanel::kExtraTimePrice));
    OfferCard ad = BuildOfferCard(*d.panel, "adOffer", {215, -170}, "ui/icon_time", gain,
                                  "buttonAd", "ui/button_orange", "ui/icon_ad", "FREE");
    // Takes the same constant that ButtonCoinOnClick spends, so a new price reaches the card and
    // the purchase together.
    ShowAffordability(coin, UITimesUpPanel::kExtraTimePrice);

    // Its lower edge is at -470 - 65 = -535, which leaves 55 above the panel's edge at -590.
    GameObject* giveUp = Child(*d.panel, "buttonClose", {0, -470}, kGiveUpSize);
    AddImage(*giveUp, "ui/button_red", Image::Type::Sliced);
    panel->buttonClose = giveUp->AddComponent<Button>();
    giveUp->AddComponent<ButtonClickSound>();
    GameObject* heart = Child(*giveUp, "icon", {-140, 6}, {80, 80});
    Decor(*heart, Art(*heart, "ui/icon_heart"));
    ShadowedLabel(*Child(*giveUp, "label", {30, 8}, {300, 90}), "GIVE UP", 56, Color::White());

    // Top right: clear of the in-level screen's pause button beneath.
    BuildCoinCounter(*d.root, "coins", {1, 1}, {-40, -40});

    panel->buttonCoin = coin.button;
    panel->buttonAd = ad.button;
    return panel;
}

}  // namespace qw::game
