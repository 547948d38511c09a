/*
 * Builds the chapter list screen and the recipe for its cards. BuildChapterCard is not called
 * directly but stored as the panel's item template, from which the panel makes one card per
 * chapter when it is created. The card's builder only places widgets and hands their pointers to
 * ChapterItemView; titles, names and previews stay empty until UpdateView fills them.
 */
#include "game/screens/chapter_list/chapter_list_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/screens/chapter_list/chapter_item_view.hpp"
#include "game/screens/chapter_list/ui_chapter_list_panel.hpp"
#include "game/widgets/grid_arrange.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kTopBarSize{1080, 180};
constexpr Vec2 kBackPosition{36, 0};  // from the bar's left edge, centred in height
constexpr Vec2 kTitleSize{600, 120};

constexpr Vec2 kGridCentre{0, -70};
constexpr int kColumns = 2;
// Two columns take 1020 of the bar's 1080 width. A card of 470 by 420 leaves 40 between neighbours
// and 110 between rows, where the chapter's name goes.
constexpr Vec2 kCell{510, 530};

// The photo card (card_frame): its window, where the preview shows, and its caption strip,
// measured from the card's centre for a card of kCardSize.
constexpr Vec2 kCardSize{470, 420};
constexpr Vec2 kWindowCentre{0, 9};
constexpr Vec2 kWindowSize{390, 254};
// Five units wider than the window on each side and two at top and bottom, so no gap shows at the
// frame's inner edge.
constexpr Vec2 kPreviewSize{400, 258};  // a little under the frame's edges
constexpr Vec2 kCaptionCentre{0, -168};
constexpr Vec2 kCaptionSize{420, 66};
// The name spans -222 to -278, below the card's bottom edge at -210 and above the next row's card,
// which begins at -320. A larger name or a lower cell would use up that gap of 42.
constexpr Vec2 kNameCentre{0, -250};
constexpr Vec2 kNameSize{500, 56};
constexpr Vec2 kLockSize{130, 130};
constexpr Vec2 kBadgeCentre{160, -80};
constexpr Vec2 kBadgeSize{100, 100};
constexpr Vec2 kBadgeIconSize{60, 60};
constexpr Color kVeil{0.165f, 0.086f, 0.031f, 0.62f};  // the shadow ink, see-through

void BuildChapterCard(GameObject& root) {
    // The object may arrive with a RectTransform already on it, which is then reused instead of
    // adding a second.
    auto* rt = root.GetComponent<RectTransform>();
    if (!rt) rt = root.AddComponent<RectTransform>();
    rt->SetSizeDelta(kCardSize);
    auto* card = root.AddComponent<ChapterItemView>();

    // The preview lies under the frame, which shows it through its window.
    GameObject* preview = Child(root, "imagePreview", kWindowCentre, kPreviewSize);
    card->imagePreview = Decor(*preview, nullptr);
    GameObject* frame = Filling(root, "frame");
    Image* frameImage = AddImage(*frame, "ui/card_frame", Image::Type::Sliced);
    // The button sits on the card's root but uses the frame as its target graphic, so the whole
    // card is one click area.
    card->button = WithClickSound(root.AddComponent<Button>());
    card->button->targetGraphic = frameImage;

    // The veil covers the window alone, from -118 to 136 in height, and leaves the caption strip,
    // whose top is at -135, readable on a locked chapter.
    GameObject* lock = Child(root, "goLock", kWindowCentre, kWindowSize);
    Decor(*lock, Art(*lock, "ui/pixel"), kVeil);
    GameObject* lockIcon = Child(*lock, "icon", {0, 0}, kLockSize);
    Decor(*lockIcon, Art(*lockIcon, "ui/icon_lock"));
    card->goLock = lock;

    GameObject* badge = Child(root, "goUnlock", kBadgeCentre, kBadgeSize);
    Decor(*badge, Art(*badge, "ui/button_round_green"));
    GameObject* play = Child(*badge, "icon", {4, 0}, kBadgeIconSize);
    Decor(*play, Art(*play, "ui/icon_play"));
    card->goUnlock = badge;

    card->textTitle = Label(*Child(root, "textTitle", kCaptionCentre, kCaptionSize), "", 46, kInk);
    card->textName =
        ShadowedLabel(*Child(root, "textName", kNameCentre, kNameSize), "", 42, kCream);
}

}  // namespace

UIChapterListPanel* BuildChapterListScreen(GameObject& parent) {
    // Starts hidden because the panel's OnCreate asserts that pItem is set and makes the cards
    // from it; the template must be in place before the screen is first shown.
    GameObject* root = Filling(parent, "UIChapterListPanel", false);
    WoodBackdrop(*root);  // keeps taps from what lies behind
    auto* panel = root->AddComponent<UIChapterListPanel>();

    GameObject* bar = PlacedBox(*root, "topbar", {0.5f, 1}, {0, 0}, kTopBarSize);
    Decor(*bar, Art(*bar, "ui/topbar"))->type = Image::Type::Sliced;
    ShadowedLabel(*Child(*bar, "title", {0, 8}, kTitleSize), "CHAPTERS", 80, kCream);
    panel->buttonBack =
        WithClickSound(RoundIconButton(*bar, "buttonBack", {0, 0.5f}, kBackPosition,
                                       "ui/button_round_blue", "ui/icon_arrow_left"));

    // Sized for three rows, 1020 by 1590; the number of cards itself comes from the book, not from
    // this box.
    GameObject* grid = Child(*root, "grid", kGridCentre, {kCell.x * kColumns, kCell.y * 3});
    auto* arrange = grid->AddComponent<GridArrange>();
    arrange->columns = kColumns;
    arrange->cell = kCell;
    panel->pItem.builder = Template("ChapterCard", BuildChapterCard);
    // The sample only stands in the grid as a pattern: CreateItems switches it off before it adds
    // the real cards.
    panel->pItem.PlaceSample(*grid);
    return panel;
}

}  // namespace qw::game
