#pragma once
// An offer on a dialog: a paper card with what the player gets (an icon and a line such as
// "+60 SEC") above the button that pays for it, which shows the price: coins, or the ad badge
// and "FREE".
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace qw {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace qw

namespace qw::game {

struct OfferCard {
    GameObject* card = nullptr;
    Button* button = nullptr;
    Image* face = nullptr;  // the button's face
    Text* price = nullptr;  // the button's label
};

inline constexpr Vec2 kOfferCardSize{400, 420};

// The card centred at `centre` on parent; the button is named buttonName.
OfferCard BuildOfferCard(GameObject& parent, std::string name, Vec2 centre,
                         std::string_view gainIcon, std::string gain, std::string buttonName,
                         std::string_view buttonFace, std::string_view priceIcon,
                         std::string price);

// Makes the card's button look payable only while the coins cover price (the grey face
// otherwise).
void ShowAffordability(OfferCard& offer, int price);

}  // namespace qw::game
