/*
 * Builds the lives counter from a background, a heart and two labels, and hands the labels to a
 * PlayerLiveTextView. The texts "5" and "full" are only fillers until that component writes the
 * real values.
 */
#include "game/screens/lives/live_counter_layout.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/screens/lives/player_live_text_view.hpp"
#include "game/screens/ribbon_dialog_layout.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kHeartSize{124, 124};

}  // namespace

PlayerLiveTextView* BuildLiveCounter(GameObject& parent, std::string name, Vec2 anchor,
                                     Vec2 position) {
    GameObject* obj = PlacedBox(parent, std::move(name), anchor, position, kLiveCounterSize);
    Decor(*obj, Art(*obj, "ui/counter_bg"))->type = Image::Type::Sliced;
    auto* view = obj->AddComponent<PlayerLiveTextView>();
    // The heart is shifted left by a quarter of its width, 124 * 0.25 = 31, so it sticks out of
    // the well's left end.
    GameObject* heart = PlacedBox(*obj, "heart", {0, 0.5f}, {-kHeartSize.x * 0.25f, 0}, kHeartSize);
    Decor(*heart, Art(*heart, "ui/icon_heart"));
    GameObject* number = Child(*heart, "textLive", {0, 6}, {90, 70});
    view->textLive = ShadowedLabel(*number, "5", 52, Color::White());
    // The width is what the heart leaves free: 330 - 93 - 30 = 207, where 93 is the three quarters
    // of the heart inside the well. Changing either size constant moves this along.
    GameObject* time = PlacedBox(*obj, "textTime", {1, 0.5f}, {-26, 2},
                                 {kLiveCounterSize.x - kHeartSize.x * 0.75f - 30, 80});
    view->textTime = ShadowedLabel(*time, "full", 46, kCream);
    view->textTime->alignment = TextAnchor::MiddleRight;
    return view;
}

}  // namespace qw::game
