/*
 * Builds the level-complete screen as a tree of objects and hands the pieces to the
 * UICompleteLevelPanel on its root. The dim is laid down first, then the sheet with recap,
 * caption, stars and buttons, then the ribbon and the coin counter, so that later pieces stand
 * over earlier ones. Markers, bursts and stars are stored as templates, which the recap view and
 * the panel copy once the won level is known. The panel attaches its own click handlers and runs
 * the win sequence.
 */
#include "game/screens/complete_level/complete_level_layout.hpp"

#include <string>

#include "engine/animation/animation_clip_builder.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_preparer.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/level/level_template.hpp"
#include "game/screens/coins/coin_counter_layout.hpp"
#include "game/screens/coins/text_player_coin.hpp"
#include "game/screens/complete_level/level_all_dif_point_view.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/widgets/grid_arrange.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Color kDim{0, 0, 0, 0.62f};
constexpr Vec2 kPanelSize{980, 1320};
// An offset from the middle, y up. The panel's top edge is at 1320 / 2 = 660, so a ribbon 190 high
// centred at 700 reaches from 605 to 795 and straddles that edge.
constexpr Vec2 kTitleCentre{0, 700};
constexpr Vec2 kTitleSize{820, 190};
constexpr Vec2 kRecapCentre{0, 290};
constexpr float kRecapWidth = 820;
constexpr float kFrameEdge = 8;
constexpr Vec2 kMarkerSize{150, 150};  // in picture pixels
constexpr Vec2 kFxSize{230, 230};
constexpr Vec2 kCaptionCentre{0, -100};
constexpr Vec2 kCaptionSize{620, 84};
constexpr Vec2 kStarsCentre{0, -275};
constexpr Vec2 kStarCell{130, 124};
constexpr Vec2 kStarSize{118, 118};
constexpr Vec2 kButtonSize{400, 150};
// Buttons 400 wide with centres at -220 and 220 leave a gap of 40. The collected coins start from
// kAdCentre too, so moving the offer moves their start with it.
constexpr Vec2 kAdCentre{-220, -500};
constexpr Vec2 kNextCentre{220, -500};

// The picture of a level as the level shows it (both pictures have the same size).
constexpr Vec2 PictureSize() {
    return SizeOf(kPictureARect);
}

// A burst of light on a marker: grows and fades in 0.6 s.
std::shared_ptr<const AnimationClip> BurstClip() {
    // The last keys fall at 0.6 s, well before the view destroys its copy after kFxLifetime. The
    // rotation track refers to the child "sparkle" that BurstTemplate makes, so the two names must
    // stay equal.
    return AnimationClipBuilder("burst")
        .Scale("", {{0, {0.3f, 0.3f}}, {0.35f, {1.25f, 1.25f}}, {0.6f, {1.45f, 1.45f}}})
        .Alpha("", {{0, 1}, {0.3f, 1}, {0.6f, 0}})
        .Rotation("sparkle", {{0, 0}, {0.6f, 40}})
        .Build();
}

Template MarkerTemplate() {
    return Template("point", [](GameObject& root) {
        auto* rt = root.AddComponent<RectTransform>();
        rt->SetSizeDelta(kMarkerSize);
        Decor(root, Art(root, "ui/mark_right"));
    });
}

Template BurstTemplate() {
    return Template("fxPoint", [](GameObject& root) {
        auto* rt = root.AddComponent<RectTransform>();
        // Bursts are copied under the recap's frame, outside the scaled picture, so this size is
        // in panel units and is not shrunk as the markers are.
        rt->SetSizeDelta(kFxSize);
        root.AddComponent<CanvasGroup>();
        GameObject* burst = Filling(root, "burst");
        Decor(*burst, Art(root, "ui/star_burst"), kGold);
        GameObject* sparkle = Child(root, "sparkle", {0, 0}, {130, 130});
        Decor(*sparkle, Art(root, "ui/sparkle"));
        root.AddComponent<Animator>()->AddClip(BurstClip());
    });
}

Template StarTemplate() {
    return Template("star", [](GameObject& root) {
        auto* rt = root.AddComponent<RectTransform>();
        rt->SetSizeDelta(kStarCell);
        // The image is a child so that the star's pop can scale it alone, while the root keeps the
        // cell size for the grid. The root must not get an Image of its own, or the pop would find
        // that one first.
        GameObject* star = Child(root, "image", {0, 0}, kStarSize);
        Decor(*star, Art(root, "ui/icon_star"));
    });
}

LevelAllDifPointView* BuildRecap(GameObject& panel) {
    const Vec2 picture = PictureSize();
    // One scale for both axes keeps the picture's proportions: a picture 1640 wide would be shown
    // at 0.5, with its height halved too.
    const float scale = kRecapWidth / picture.x;
    const Vec2 shown{kRecapWidth, picture.y * scale};

    // The frame is 16 larger than the shown picture and the edge 8 larger, which leaves two rims
    // around it, each 4 wide: wood inside, ink outside.
    GameObject* frame =
        Child(panel, "recap", kRecapCentre, {shown.x + 2 * kFrameEdge, shown.y + 2 * kFrameEdge});
    Decor(*frame, nullptr, kInk);
    GameObject* edge = Child(*frame, "edge", {0, 0}, {shown.x + kFrameEdge, shown.y + kFrameEdge});
    Decor(*edge, nullptr, kWoodDark);
    auto* view = frame->AddComponent<LevelAllDifPointView>();

    // The picture at its own size, scaled down: the points keep their picture positions.
    GameObject* pic = Child(*frame, "picture", {0, 0}, picture);
    pic->transform().SetLocalScale({scale, scale, 1});
    view->imagePic = Decor(*pic, nullptr);
    GameObject* points = Filling(*pic, "points");
    view->pPoint.builder = MarkerTemplate();
    view->pPoint.PlaceSample(*points);
    // No sample is placed for the burst: PlayFx passes the parent for each copy itself, while the
    // markers are made in place beside their sample.
    view->fxPoint.builder = BurstTemplate();
    return view;
}

Button* BuildAdButton(GameObject& panel) {
    GameObject* obj = Child(panel, "buttonAd", kAdCentre, kButtonSize);
    AddImage(*obj, "ui/button_orange", Image::Type::Sliced);
    auto* button = WithClickSound(obj->AddComponent<Button>());
    GameObject* badge = Child(*obj, "icon", {-118, 6}, {90, 90});
    Decor(*badge, Art(*badge, "ui/icon_ad"));
    // Reads "+50", from the same constant that is paid out when the ad completes.
    const std::string reward = "+" + std::to_string(UICompleteLevelPanel::kAdCoins);
    ShadowedLabel(*Child(*obj, "label", {12, 8}, {150, 90}), reward, 60, Color::White());
    GameObject* coin = Child(*obj, "coin", {122, 6}, {80, 80});
    Decor(*coin, Art(*coin, "ui/icon_coin"));
    return button;
}

}  // namespace

UICompleteLevelPanel* BuildCompleteLevelScreen(GameObject& parent) {
    GameObject* root = Filling(parent, "UICompleteLevelPanel", false);
    auto* panel = root->AddComponent<UICompleteLevelPanel>();
    panel->clipWin = Sound(*root, "sound/win");
    panel->textPreparer = root->AddComponent<TextPreparer>();

    // Over the whole screen: dims the won level and keeps taps from it.
    AddImage(*WindowFilling(*root, "dim"), "ui/pixel")->color = kDim;

    GameObject* sheet = Child(*root, "panel", {0, 0}, kPanelSize);
    AddImage(*sheet, "ui/panel", Image::Type::Sliced);
    panel->allDifPointView = BuildRecap(*sheet);

    GameObject* caption = Child(*sheet, "imageYouCollected", kCaptionCentre, kCaptionSize);
    panel->imageYouCollected = Decor(*caption, Art(*caption, "ui/panel_inner"));
    panel->imageYouCollected->type = Image::Type::Sliced;
    Label(*Filling(*caption, "label"), "CLUES COLLECTED", 46, kInk);

    GameObject* stars = Child(*sheet, "stars", kStarsCentre, {kPanelSize.x - 120, 2 * kStarCell.y});
    stars->AddComponent<GridArrange>()->cell = kStarCell;
    panel->pStarIem.builder = StarTemplate();
    panel->pStarIem.PlaceSample(*stars);

    panel->buttonAd = BuildAdButton(*sheet);
    panel->buttonNext = WithClickSound(TextButton(*sheet, "buttonNext", {0.5f, 0.5f}, kNextCentre,
                                                  kButtonSize, "ui/button_green", "NEXT"));

    // Over the panel's top edge, popping in by its centre.
    panel->youWin = Child(*root, "youWin", kTitleCentre, kTitleSize);
    Decor(*panel->youWin, Art(*root, "ui/ribbon"))->type = Image::Type::Sliced;
    ShadowedLabel(*Child(*panel->youWin, "title", {0, 16}, {kTitleSize.x - 200, 120}), "YOU WIN!",
                  80, kCream);

    // Top right, clear of the ribbon; the coins leave from the offer.
    TextPlayerCoin* counter = BuildCoinCounter(*root, "topCoin", {1, 1}, {-40, -40});
    panel->topCoin = &counter->gameObject();
    // The sheet is centred on the root, so kAdCentre, a position on the sheet, is the same point
    // here.
    panel->colloctCoinView = BuildCollectCoinView(*root, *counter, kAdCentre);
    return panel;
}

}  // namespace qw::game
