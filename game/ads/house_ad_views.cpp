/*
 * Builds the widget trees of the house ads: a full-screen card with its stop-watching dialog, and
 * a banner strip. Each builder sets the fixed art and wording itself and returns a view holding
 * pointers to the parts that change from ad to ad, with their texts empty and their pictures
 * without a sprite. The buttons get no handlers here. HouseAdTemplates hands out the builders as
 * functions, so nothing is built until one is called with a parent.
 */
#include "game/ads/house_ad_views.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/content/book_info.hpp"
#include "game/content/game_data.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {
namespace {

constexpr Color kBackdrop = Color::Rgb(0x1b0f07, 0.96f);
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kAdPurple = Color::Rgb(0x7a35d6);

constexpr Vec2 kCorner{40, -40};  // the badge and the close button, from the top corners
constexpr Vec2 kBadgeSize{150, 84};
constexpr Vec2 kRoundSize{160, 160};
constexpr Vec2 kCardSize{980, 1420};
constexpr Vec2 kCardCentre{0, -40};
constexpr Vec2 kRibbonSize{900, 170};
constexpr Vec2 kFrameSize{900, 690};
// The frame and the line are both anchored to the card's top edge, so negative values run
// downwards. The frame's 690 units from -150 end at -840, which leaves 30 before the line's -870;
// a taller frame needs the line moved too.
constexpr float kFrameTop = -150;
constexpr float kFrameInset = 26;
constexpr Vec2 kLineSize{860, 250};
constexpr float kLineTop = -870;
constexpr Vec2 kBarSize{860, 72};
constexpr float kBarBottom = 180;
constexpr float kBarInset = 16;
constexpr Vec2 kCountdownSize{860, 80};
constexpr Vec2 kConfirmSize{900, 640};
constexpr Vec2 kConfirmButtonSize{390, 140};
constexpr Vec2 kBannerSize{1080, 170};

// The label starts empty and is handed back through out, which must point to a valid Text pointer;
// the returned box may be ignored.
GameObject* LabelBox(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                     int fontSize, Color color, Text** out,
                     TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject* box = PlacedBox(parent, name, anchor, position, size);
    *out = Label(*box, "", fontSize, color, alignment);
    return box;
}

// The size is fixed for the dialog's pair of buttons: 390 wide at x offsets of -205 and 205, they
// span -400 to -10 and 10 to 400, leaving 20 between them and 50 to each side of the 900 wide
// panel.
Button* TextButton(GameObject& parent, const char* name, const char* sprite, Vec2 anchor,
                   Vec2 position, const char* text) {
    GameObject* obj = PlacedBox(parent, name, anchor, position, kConfirmButtonSize);
    AddImage(*obj, sprite, Image::Type::Sliced);
    Label(*Filling(*obj, "label"), text, 46, Color::White());
    return obj->AddComponent<Button>();
}

// The little purple "AD" pill every ad carries.
void Badge(GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, int fontSize) {
    GameObject* badge = PlacedBox(parent, "badge", anchor, position, size);
    Decor(*badge, Art(parent, "ui/counter_bg"), kAdPurple)->type = Image::Type::Sliced;
    Label(*Filling(*badge, "label"), "AD", fontSize, Color::White());
}

// Parts are added from back to front, the backdrop first and the dialog last, since siblings made
// later draw over earlier ones. Keep that order when adding a part.
sdk::HouseAdView FullScreen(GameObject& parent) {
    sdk::HouseAdView v;
    v.root = Filling(parent, "houseAd", false);
    // Over everything, to the window's edges, and every tap lands here.
    AddImage(*WindowFilling(*v.root, "backdrop"), "ui/pixel")->color = kBackdrop;

    Badge(*v.root, {0, 1}, kCorner, kBadgeSize, 48);
    // The right corner mirrors the badge's offset: {40, -40} becomes {-40, -40}, still inwards and
    // down. The countdown ring below uses the same anchor and offset, so that the button takes its
    // place.
    v.close = RoundIconButton(*v.root, "close", {1, 1}, {-kCorner.x, kCorner.y},
                              "ui/button_round_red", "ui/icon_close");
    // The seconds until the close button, on a grey ring where the button will be.
    GameObject* closeIn =
        PlacedBox(*v.root, "closeIn", {1, 1}, {-kCorner.x, kCorner.y}, kRoundSize);
    Decor(*closeIn, Art(parent, "ui/button_round_grey"));
    v.closeIn = Label(*closeIn, "", 72, Color::White());

    GameObject* card = PlacedBox(*v.root, "card", {0.5f, 0.5f}, kCardCentre, kCardSize);
    AddImage(*card, "ui/panel", Image::Type::Sliced);

    GameObject* frame = PlacedBox(*card, "frame", {0.5f, 1}, {0, kFrameTop}, kFrameSize);
    Decor(*frame, Art(parent, "ui/panel_inner"))->type = Image::Type::Sliced;
    GameObject* window = Filling(*frame, "window");
    auto* windowRect = window->GetComponent<RectTransform>();
    // An inset of 26 on each side leaves 848 by 638 of the 900 by 690 frame. The mask cuts off
    // what reaches past that, so a picture cannot cover the frame's border.
    windowRect->SetOffsetMin({kFrameInset, kFrameInset});
    windowRect->SetOffsetMax({-kFrameInset, -kFrameInset});
    window->AddComponent<RectMask>();
    v.picture = Decor(*Filling(*window, "picture"), nullptr);
    v.picture->preserveAspect = true;

    GameObject* ribbon = PlacedBox(*card, "ribbon", {0.5f, 1}, {0, 70}, kRibbonSize);
    Decor(*ribbon, Art(parent, "ui/ribbon"))->type = Image::Type::Sliced;
    v.headline = Label(*Filling(*ribbon, "headline"), "", 58, Color::White());

    GameObject* line = PlacedBox(*card, "line", {0.5f, 1}, {0, kLineTop}, kLineSize);
    v.line = Label(*line, "", 54, kInk);
    // Story lines vary in length, so they wrap at the box's width instead of running off the card.
    v.line->horizontalOverflow = HorizontalWrapMode::Wrap;

    // v.progressBar is the whole reward area, with the bar, the countdown and the tick as its
    // children, so switching this one object shows or hides them together. The moving part alone
    // is v.progress.
    v.progressBar = PlacedBox(*card, "reward", {0.5f, 0}, {0, 0}, {kCardSize.x, 360});
    // From the area's bottom the bar sits at 180 - 60 = 120 and the countdown at 180 + 40 = 220.
    // The bar is 72 high and ends at 192, which keeps 28 between them.
    GameObject* bar = PlacedBox(*v.progressBar, "bar", {0.5f, 0}, {0, kBarBottom - 60}, kBarSize);
    Decor(*bar, Art(parent, "ui/counter_bg"))->type = Image::Type::Sliced;
    GameObject* fill = Filling(*bar, "fill");
    auto* fillRect = fill->GetComponent<RectTransform>();
    // The inset of 16 leaves a fill of 828 by 40 inside the 860 by 72 bar.
    fillRect->SetOffsetMin({kBarInset, kBarInset});
    fillRect->SetOffsetMax({-kBarInset, -kBarInset});
    v.progress = Decor(*fill, Art(parent, "ui/pixel"), kGold);
    // The fill is uncovered from the left rather than resized: a quarter of the progress shows 207
    // of its 828 units.
    v.progress->type = Image::Type::Filled;
    v.progress->fillMethod = Image::FillMethod::Horizontal;
    v.progress->fillOrigin = Image::Left;
    LabelBox(*v.progressBar, "countdown", {0.5f, 0}, {0, kBarBottom + 40}, kCountdownSize, 50, kInk,
             &v.countdown);
    v.rewardEarned =
        PlacedBox(*v.progressBar, "earned", {0.5f, 0}, {-250, kBarBottom + 40}, {96, 96});
    Decor(*v.rewardEarned, Art(parent, "ui/icon_check"));

    // An interstitial signs with the book's name where a rewarded ad has its countdown.
    v.footer = PlacedBox(*card, "footer", {0.5f, 0}, {0, 120}, {kCardSize.x, 200});
    GameObject* lens = PlacedBox(*v.footer, "magnifier", {0.5f, 0.5f}, {0, 50}, {110, 110});
    Decor(*lens, Art(parent, "ui/magnifier"));
    Text* book = nullptr;
    LabelBox(*v.footer, "book", {0.5f, 0}, {0, 0}, {860, 70}, 44, kWoodDark, &book);
    // Each pointer is tested before the next is followed; no game data, no book or an empty name
    // leads to the fixed name. It is read once, when the view is built.
    book->text = GameData::Ins && GameData::Ins->Book && !GameData::Ins->Book->bookName.empty()
                     ? GameData::Ins->Book->bookName
                     : "Quarrelwick";

    // As the root's last child the dialog lies over the card and the close button, and its dim
    // layer sits behind the panel.
    v.confirm = Filling(*v.root, "confirm", false);
    AddImage(*WindowFilling(*v.confirm, "dim"), "ui/pixel")->color = kDim;
    GameObject* panel = PlacedBox(*v.confirm, "panel", {0.5f, 0.5f}, {0, 0}, kConfirmSize);
    AddImage(*panel, "ui/panel", Image::Type::Sliced);
    Text* title = nullptr;
    LabelBox(*panel, "title", {0.5f, 1}, {0, -110}, {780, 110}, 68, kInk, &title);
    title->text = "Stop watching?";
    Text* body = nullptr;
    LabelBox(*panel, "body", {0.5f, 1}, {0, -240}, {780, 130}, 46, kWoodDark, &body);
    body->text = "Close it now and there is no reward.";
    body->horizontalOverflow = HorizontalWrapMode::Wrap;
    v.keepWatching = TextButton(*panel, "keepWatching", "ui/button_green", {0.5f, 0}, {-205, 90},
                                "KEEP WATCHING");
    v.closeAnyway =
        TextButton(*panel, "closeAnyway", "ui/button_grey", {0.5f, 0}, {205, 90}, "CLOSE");
    return v;
}

sdk::HouseBannerView Banner(GameObject& parent) {
    sdk::HouseBannerView v;
    // Placed from the window's own edge, not the canvas's: the strip below the screens.
    v.root = PlacedBox(*WindowFilling(parent, "bannerArea"), "houseBanner", {0.5f, 0}, {0, 0},
                       kBannerSize);
    v.root->SetActive(false);
    AddImage(*v.root, "ui/panel_inner", Image::Type::Sliced);
    GameObject* picture = PlacedBox(*v.root, "picture", {0, 0.5f}, {24, 0}, {210, 140});
    v.picture = Decor(*picture, nullptr);
    v.picture->preserveAspect = true;
    Text* headline = nullptr;
    // The picture ends at 24 + 210 = 234, so text starts at 260. The headline ends at 940, 20
    // short of the badge, which begins at 1080 - 24 - 96 = 960.
    LabelBox(*v.root, "headline", {0, 1}, {260, -22}, {680, 64}, 44, kInk, &headline,
             TextAnchor::MiddleLeft);
    v.headline = headline;
    Text* line = nullptr;
    LabelBox(*v.root, "line", {0, 0}, {260, 22}, {700, 64}, 32, kWoodDark, &line,
             TextAnchor::MiddleLeft);
    v.line = line;
    Badge(*v.root, {1, 1}, {-24, -24}, {96, 56}, 32);
    return v;
}

}  // namespace

sdk::HouseAdTemplates HouseAdTemplates() {
    sdk::HouseAdTemplates t;
    t.fullScreen = FullScreen;
    t.banner = Banner;
    return t;
}

}  // namespace qw::game
