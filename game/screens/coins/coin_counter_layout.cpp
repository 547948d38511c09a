/*
 * Builds the coin objects and wires their components together. BuildCoinCounter gives
 * TextPlayerCoin its label and icon, and BuildCollectCoinView needs that finished counter, because
 * its CollectCoinView writes to the label and aims the BlendMoveEffect at the icon. The constants
 * and curves here set how long a coin flies and along which path.
 */
#include "game/screens/coins/coin_counter_layout.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/tween/curve.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/screens/coins/blend_move_effect.hpp"
#include "game/screens/coins/collect_coin_view.hpp"
#include "game/screens/coins/text_player_coin.hpp"
#include "game/screens/ribbon_dialog_layout.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kIconSize{116, 116};
constexpr Vec2 kFlyingCoinSize{72, 72};
constexpr float kFlightSeconds = 0.75f;
constexpr float kLaunchInterval = 0.09f;

// Sideways first, quickly, with a little overshoot that settles on the target.
AnimationCurve FlightCurveX() {
    // Of 500 units sideways, a coin has covered 520 at 0.6 of the flight, then drifts back to 500.
    // Both curves have to end at value 1, or the coins would miss the icon.
    return AnimationCurve({{0, 0, 0, 2.4f}, {0.6f, 1.04f, 0.2f, 0.2f}, {1, 1, 0, 0}});
}
// A small dip away from the counter, then a rush up into it: together, a curved swoop.
AnimationCurve FlightCurveY() {
    // With 1000 units to climb, a coin is 120 below its start after a quarter of the flight.
    return AnimationCurve({{0, 0, 0, -1.2f}, {0.25f, -0.12f, 0, 0}, {1, 1, 2.6f, 0}});
}

}  // namespace

TextPlayerCoin* BuildCoinCounter(GameObject& parent, std::string name, Vec2 anchor, Vec2 position) {
    GameObject* obj = PlacedBox(parent, std::move(name), anchor, position, kCoinCounterSize);
    Decor(*obj, Art(*obj, "ui/counter_bg"))->type = Image::Type::Sliced;
    auto* counter = obj->AddComponent<TextPlayerCoin>();
    GameObject* icon = PlacedBox(*obj, "coinIcon", {0, 0.5f}, {-kIconSize.x * 0.25f, 0}, kIconSize);
    counter->coinIcon = Decor(*icon, Art(*icon, "ui/icon_coin"));
    // The icon sticks out 29 units past the left edge and covers 87 of the counter, so with the 28
    // unit margin at the right the label is 300 - 87 - 28 = 185 wide.
    GameObject* text = PlacedBox(*obj, "textCoin", {1, 0.5f}, {-28, 2},
                                 {kCoinCounterSize.x - kIconSize.x * 0.75f - 28, 80});
    counter->textCoin = ShadowedLabel(*text, "0", 56, kCream);
    counter->textCoin->alignment = TextAnchor::MiddleRight;
    return counter;
}

CollectCoinView* BuildCollectCoinView(GameObject& screen, TextPlayerCoin& counter, Vec2 from) {
    GameObject* obj = Filling(screen, "collectCoin", false);
    auto* view = obj->AddComponent<CollectCoinView>();
    view->playerCoin = &counter;
    view->clipCoin = Sound(*obj, "sound/coin");

    GameObject* fxObj = Child(*obj, "fxMove", from, {10, 10});
    auto* fx = fxObj->AddComponent<BlendMoveEffect>();
    // Ten coins at these settings take about 9 * 0.09 + 0.75 = 1.56 seconds from the first launch
    // to the last arrival. num and targetPos are not set here because Collect sets both before
    // each flight.
    fx->time = kFlightSeconds;
    fx->interval = kLaunchInterval;
    fx->curveX = FlightCurveX();
    fx->curveY = FlightCurveY();
    const SpritePtr coin = Art(*obj, "ui/coin_fly");
    fx->itemPrefab = Template("coin", [coin](GameObject& root) {
        auto* rt = root.AddComponent<RectTransform>();
        rt->SetSizeDelta(kFlyingCoinSize);
        Decor(root, coin);
    });
    view->fxMove = fx;
    return view;
}

}  // namespace qw::game
