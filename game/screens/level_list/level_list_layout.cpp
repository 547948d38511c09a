/*
 * Builds the level list screen from top to bottom: counters, chapter ribbon with its arrows, the
 * sheet with the grid of levels, and the bottom buttons. Each part the panel must change or listen
 * to is stored in one of its fields as it is made; no click handlers are attached here beyond the
 * sounds. The level buttons come from a template whose builder wires up a LevelItemView. Positions
 * are fixed offsets that depend on one another, so moving one part means checking its neighbours.
 */
#include "game/screens/level_list/level_list_layout.hpp"

#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/effects/ui_anim_arrow_button.hpp"
#include "game/effects/ui_anim_bob.hpp"
#include "game/screens/coins/coin_counter_layout.hpp"
#include "game/screens/coins/text_player_coin.hpp"
#include "game/screens/level_list/level_item_view.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/lives/live_counter_layout.hpp"
#include "game/screens/lives/player_live_text_view.hpp"
#include "game/widgets/grid_arrange.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kTopBarSize{1080, 180};
constexpr float kCounterInset = 36;  // from the screen's side
constexpr float kCounterRise = 8;

// The ribbon's centre height also places the arrows, so they move up and down with it.
constexpr Vec2 kRibbonCentre{0, 600};
constexpr Vec2 kRibbonSize{640, 170};
// The ribbon ends 320 from the middle, so each arrow's centre lies 100 beyond its end.
constexpr float kArrowX = 420;
constexpr float kArrowNudge = 14;
constexpr Vec2 kNameCentre{0, 470};
constexpr Vec2 kNameSize{900, 70};

constexpr Vec2 kSheetCentre{0, -40};
constexpr Vec2 kSheetSize{960, 940};
// The grid is 4 x 205 = 820 wide and 3 x 240 = 720 high. Raised by 40, it spans -320 to 400 on a
// sheet that reaches 470 each way, which leaves the bottom strip for the progress line.
constexpr Vec2 kGridCentre{0, 40};  // on the sheet
constexpr int kColumns = 4;
// Larger than the 180 x 180 item, so neighbours stand 25 apart across and 60 apart down.
constexpr Vec2 kCell{205, 240};
constexpr Vec2 kItemSize{180, 180};
constexpr Vec2 kMarkerSize{72, 88};
constexpr Vec2 kCheckSize{72, 72};
constexpr float kMarkerBob = 10;
// With a height of 60 the line spans -415 to -355, which is 35 below the grid's lower edge at
// -320.
constexpr Vec2 kProgressCentre{0, -385};  // on the sheet
constexpr Vec2 kProgressSize{800, 60};

// Spans -655 to -585, between the sheet's lower edge at -510 and the play button's top at -665.
constexpr Vec2 kBookEndCentre{0, -620};
constexpr Vec2 kBookEndSize{900, 70};
// Shifted right of the middle to make room for the chapters button: the left edge is at 60 - 300 =
// -240, and that button's centre is at -380.
constexpr Vec2 kPlayCentre{60, -750};
constexpr Vec2 kPlaySize{600, 170};
constexpr Vec2 kChaptersCentre{-380, -750};

// A counter that opens something: its well takes the taps.
Button* OpenerButton(GameObject& counter) {
    // The counter's object must already carry an Image, since that is what receives the taps.
    counter.GetComponent<Image>()->raycastTarget = true;
    return WithClickSound(counter.AddComponent<Button>());
}

void BuildTopBar(GameObject& root, UILevelListPanel& panel) {
    GameObject* bar = PlacedBox(root, "topbar", {0.5f, 1}, {0, 0}, kTopBarSize);
    Decor(*bar, Art(*bar, "ui/topbar"))->type = Image::Type::Sliced;
    TextPlayerCoin* coins =
        BuildCoinCounter(*bar, "buttonCoin", {0, 0.5f}, {kCounterInset + 40, kCounterRise});
    panel.buttonCoin = OpenerButton(coins->gameObject());
    PlayerLiveTextView* lives =
        BuildLiveCounter(*bar, "buttonLive", {1, 0.5f}, {-kCounterInset, kCounterRise});
    panel.buttonLive = OpenerButton(lives->gameObject());
}

Button* Arrow(GameObject& root, const char* name, float x, const char* icon) {
    Button* button = WithClickSound(RoundIconButton(root, name, {0.5f, 0.5f}, {x, kRibbonCentre.y},
                                                    "ui/button_round_blue", icon));
    // The sign follows the side, so each arrow nudges outwards: -14 on the left, 14 on the right.
    button->gameObject().AddComponent<ArrowButtonAni>()->x = x < 0 ? -kArrowNudge : kArrowNudge;
    return button;
}

// The level button the grid is made of.
void BuildLevelItem(GameObject& root) {
    // The root may come with or without a RectTransform; one is added only when it is missing.
    auto* rt = root.GetComponent<RectTransform>();
    if (!rt) rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta(kItemSize);
    Image* background = AddImage(root, "ui/level_unlocked");
    auto* item = root.AddComponent<LevelItemView>();
    // The button sits on the same object as the background image, because UpdateView looks for the
    // Image to swap on the button's own object.
    item->button = WithClickSound(root.AddComponent<Button>(), Sound(root, "sound/tap"));
    item->button->targetGraphic = background;
    item->spUnlockBg = Art(root, "ui/level_unlocked");
    item->spLockBg = Art(root, "ui/level_locked");
    item->spPlayBg = Art(root, "ui/level_current");

    GameObject* number = Child(root, "textLevel", {0, 4}, kItemSize);
    item->textLevel = Label(*number, "", 80, kInk);

    // Half the mark is 36, so at 62 it reaches 98, which is 8 past the item's edge at 90: it hangs
    // slightly over the lower right corner.
    GameObject* check = Child(root, "imageRight", {62, -62}, kCheckSize);
    item->imageRight = Decor(*check, Art(*check, "ui/icon_check"));

    // The centre is 90 + 20 = 110 above the item's centre, so the marker, 88 high, overlaps the
    // item's top edge by 24 before it bobs.
    GameObject* marker = Child(root, "imagePlay", {0, kItemSize.y / 2 + 20}, kMarkerSize);
    item->imagePlay = Decor(*marker, Art(*marker, "ui/level_marker"));
    marker->AddComponent<BobAni>()->height = kMarkerBob;
}

}  // namespace

UILevelListPanel* BuildLevelListScreen(GameObject& parent) {
    GameObject* root = Filling(parent, "UILevelListPanel", false);
    WoodBackdrop(*root);  // keeps taps from the level behind
    auto* panel = root->AddComponent<UILevelListPanel>();

    BuildTopBar(*root, *panel);

    GameObject* ribbon = Child(*root, "header", kRibbonCentre, kRibbonSize);
    Decor(*ribbon, Art(*ribbon, "ui/ribbon"))->type = Image::Type::Sliced;
    GameObject* title = FillingShifted(*ribbon, "textChapter", {0, 8});
    panel->textChapter = ShadowedLabel(*title, "CHAPTER 1", 72, Color::White());
    panel->textChapterName =
        ShadowedLabel(*Child(*root, "textChapterName", kNameCentre, kNameSize), "", 54, kCream);
    panel->buttonPre = Arrow(*root, "buttonPre", -kArrowX, "ui/icon_arrow_left");
    panel->butonNext = Arrow(*root, "butonNext", kArrowX, "ui/icon_arrow_right");

    GameObject* scroll = Child(*root, "scroolView", kSheetCentre, kSheetSize);
    panel->scroolView = scroll->GetComponent<RectTransform>();
    Decor(*scroll, Art(*scroll, "ui/panel"))->type = Image::Type::Sliced;
    // Sized for three rows, which makes twelve levels at four columns. A change to the rows or the
    // cell also moves the grid's lower edge towards the progress line.
    GameObject* grid = Child(*scroll, "grid", kGridCentre, {kCell.x * kColumns, kCell.y * 3});
    auto* arrange = grid->AddComponent<GridArrange>();
    arrange->columns = kColumns;
    arrange->cell = kCell;
    // The grid's items are made by BuildLevelItem through pItem, whose builder is set before the
    // sample is placed.
    panel->pItem.builder = Template("LevelItem", BuildLevelItem);
    panel->pItem.PlaceSample(*grid);
    panel->textProgress =
        Label(*Child(*scroll, "textProgress", kProgressCentre, kProgressSize), "", 46, kInk);

    GameObject* bookEnd = Child(*root, "goBookEnd", kBookEndCentre, kBookEndSize, false);
    ShadowedLabel(*bookEnd, "Every case in the book is solved!", 50, kGold);
    panel->goBookEnd = bookEnd;

    panel->buttonPlay = WithClickSound(TextButton(*root, "buttonPlay", {0.5f, 0.5f}, kPlayCentre,
                                                  kPlaySize, "ui/button_green", "PLAY 1", 76));
    // The path must match the objects TextButton creates: the text is a child of the label, and it
    // is used without a check.
    panel->textPlayLevel = panel->buttonPlay->gameObject().Find("label/text")->GetComponent<Text>();
    panel->buttonChapters =
        WithClickSound(RoundIconButton(*root, "buttonChapters", {0.5f, 0.5f}, kChaptersCentre,
                                       "ui/button_round_orange", "ui/icon_chapters"));
    return panel;
}

}  // namespace qw::game
