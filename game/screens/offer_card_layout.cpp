/*
 * Builds one offer card, with what is gained at the top and a button bearing the price below, and
 * can tie that button's look to a coin price. BuildOfferCard returns the card, button, face and
 * price label, so the caller can wire the click itself. ShowAffordability is a separate step for
 * offers paid in coins and needs a card already built.
 */
#include "game/screens/offer_card_layout.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/screens/coins/coin_price_look.hpp"
#include "game/screens/ribbon_dialog_layout.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kGainIconSize{150, 150};
constexpr Vec2 kButtonSize{340, 130};
constexpr Vec2 kPriceIconSize{84, 84};

}  // namespace

OfferCard BuildOfferCard(GameObject& parent, std::string name, Vec2 centre,
                         std::string_view gainIcon, std::string gain, std::string buttonName,
                         std::string_view buttonFace, std::string_view priceIcon,
                         std::string price) {
    OfferCard o;
    o.card = Child(parent, std::move(name), centre, kOfferCardSize);
    Decor(*o.card, Art(*o.card, "ui/panel_inner"))->type = Image::Type::Sliced;

    GameObject* icon = Child(*o.card, "gainIcon", {0, 110}, kGainIconSize);
    Decor(*icon, Art(*icon, gainIcon));
    // The box is 40 narrower than the card, which leaves 20 free on each side of the text.
    GameObject* gainBox = Child(*o.card, "gain", {0, 0}, {kOfferCardSize.x - 40, 80});
    Label(*gainBox, std::move(gain), 60, kInk);

    GameObject* button = Child(*o.card, std::move(buttonName), {0, -125}, kButtonSize);
    o.face = AddImage(*button, buttonFace, Image::Type::Sliced);
    o.button = button->AddComponent<Button>();
    button->AddComponent<ButtonClickSound>();
    // The icon spans -137 to -53 on a button that reaches from -170 to 170; the price box is
    // shifted right by 40 to make room for it.
    GameObject* badge = Child(*button, "icon", {-95, 6}, kPriceIconSize);
    Decor(*badge, Art(*badge, priceIcon));
    GameObject* priceBox = Child(*button, "price", {40, 8}, {200, 90});
    o.price = ShadowedLabel(*priceBox, std::move(price), 58, Color::White());
    return o;
}

void ShowAffordability(OfferCard& offer, int price) {
    auto* look = offer.button->gameObject().AddComponent<CoinPriceLook>();
    look->price = price;
    look->face = offer.face;
    // The face's present picture is taken as the affordable look, so call this while the button
    // still has its normal face. For a card built with "ui/button_green", green is kept for
    // affordable and grey stands for too few coins.
    look->affordable = offer.face->sprite;
    look->unaffordable = Art(*offer.card, "ui/button_grey");
}

}  // namespace qw::game
