/*
 * Builds the refill screen and fills in the fields that UILiveRewardPanel works with. Two groups
 * share the space below the heart, one for full lives and one with the countdown and offers, and
 * the panel switches between them. The numbers and times written here are fillers that the panel
 * replaces.
 */
#include "game/screens/lives/live_reward_layout.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/screens/coins/coin_counter_layout.hpp"
#include "game/screens/lives/ui_live_reward_panel.hpp"
#include "game/screens/offer_card_layout.hpp"
#include "game/screens/ribbon_dialog_layout.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kPanelSize{960, 1060};
constexpr Vec2 kHeartSize{260, 260};

}  // namespace

UILiveRewardPanel* BuildLiveRewardScreen(GameObject& parent) {
    RibbonDialog d = BuildRibbonDialog(parent, "UILiveRewardPanel", "LIVES", kPanelSize, true);
    auto* panel = d.root->AddComponent<UILiveRewardPanel>();
    panel->buttonClose = d.close;

    GameObject* heart = Child(*d.panel, "heart", {0, 300}, kHeartSize);
    Decor(*heart, Art(*heart, "ui/heart_big"));
    panel->textLive =
        ShadowedLabel(*Child(*heart, "textLive", {0, 8}, {200, 150}), "5", 130, Color::White());

    // This group and goNotFull sit at the same centre and overlap, so only one may be active at a
    // time; OnLiveChange sets them to opposite states.
    panel->goFull = Child(*d.panel, "goFull", {0, -100}, {860, 700});
    Label(*Child(*panel->goFull, "full", {0, 40}, {800, 90}), "Your lives are full!", 60, kInk);
    Label(*Child(*panel->goFull, "hint", {0, -40}, {800, 70}), "Go and crack a case.", 46, kInk);

    panel->goNotFull = Child(*d.panel, "goNotFull", {0, -100}, {920, 760});
    GameObject* next = Child(*panel->goNotFull, "nextLife", {0, 200}, {800, 140});
    Label(*Child(*next, "caption", {0, 36}, {800, 60}), "Next life in", 44, kInk);
    panel->textNextTime = Label(*Child(*next, "textNextTime", {0, -32}, {800, 76}), "10:00", 64,
                                Color::Rgb(0xc42a22));

    // The price label is made from kRefillPrice, the same constant the panel charges, so the two
    // cannot drift apart.
    OfferCard coin = BuildOfferCard(*panel->goNotFull, "coinOffer", {-215, -110}, "ui/heart_big",
                                    "REFILL", "buttonCoin", "ui/button_green", "ui/icon_coin",
                                    std::to_string(UILiveRewardPanel::kRefillPrice));
    OfferCard ad = BuildOfferCard(*panel->goNotFull, "adOffer", {215, -110}, "ui/icon_heart",
                                  "+1 LIFE", "buttonAd", "ui/button_orange", "ui/icon_ad", "FREE");
    // Only the coin offer gets the affordability look, as the ad offer costs no coins.
    ShowAffordability(coin, UILiveRewardPanel::kRefillPrice);
    panel->buttonCoin = coin.button;
    panel->buttonAd = ad.button;

    // Hung on the root instead of the dialog panel, so it is placed from the screen's top left
    // corner, 60 in and 40 down.
    BuildCoinCounter(*d.root, "coins", {0, 1}, {60, -40});
    return panel;
}

}  // namespace qw::game
