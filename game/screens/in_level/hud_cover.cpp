/*
 * Works out which parts of a level's two pictures lie under the controls drawn over them, in
 * picture pixels. InLevelHudCover takes the controls' places from the layout, ShownHudCover
 * measures the live objects, and both pass their rectangles to CoverOnPictures, which clips each
 * one against both pictures. The result can then be written as JSON in two forms.
 */
#include "game/screens/in_level/hud_cover.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/level.hpp"
#include "game/level/level_template.hpp"
#include "game/level/picture_area.hpp"
#include "game/screens/in_level/in_level_layout.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"

namespace qw::game {
namespace {

// The part of `picture` under `over`, in pixels of a picture of pictureSize shown over it.
std::optional<PictureRect> Under(const Rect& over, const Rect& picture, Vec2 pictureSize) {
    const float x0 = std::max(over.x, picture.x),
                x1 = std::min(over.x + over.w, picture.x + picture.w);
    const float y0 = std::max(over.y, picture.y),
                y1 = std::min(over.y + over.h, picture.y + picture.h);
    // Rectangles that merely touch share no area and count as not covering. An empty picture is
    // turned away before the divisions below.
    if (x1 <= x0 || y1 <= y0 || picture.w <= 0 || picture.h <= 0) return std::nullopt;
    // For a picture 500 x 500 at the origin and a pictureSize of 1000 x 1000 both scales are 2: a
    // cover from x 100.2 to 150.3 takes pixels 200 to 301, and one from y 400 to 450 takes rows
    // 100 to 200 from the top.
    const float sx = pictureSize.x / picture.w, sy = pictureSize.y / picture.h;
    // Pixels from the picture's top-left corner, y down; outwards to whole pixels.
    const int px0 = static_cast<int>(std::floor((x0 - picture.x) * sx + 1e-3f));
    // The 1e-3 absorbs float error: 300.0004 becomes 300 and not 301, so an edge on a pixel border
    // takes no extra column.
    const int px1 = static_cast<int>(std::ceil((x1 - picture.x) * sx - 1e-3f));
    const int py0 = static_cast<int>(std::floor((picture.y + picture.h - y1) * sy + 1e-3f));
    const int py1 = static_cast<int>(std::ceil((picture.y + picture.h - y0) * sy - 1e-3f));
    return PictureRect{px0, py0, px1 - px0, py1 - py0};
}

// An object's upright rectangle in world space: a turned or wiggling button counts as it
// stands at rest.
Rect UprightWorldRect(const RectTransform& rt) {
    Vec3 c[4];
    rt.GetWorldCorners(c);
    // Opposite corners give the centre, and side lengths are the same at any angle: a 100 x 50
    // button turned by 90 degrees still counts as 100 wide and 50 high.
    const Vec2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    const float w = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
    const float h = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

std::string Rects(const std::vector<PictureRect>& rects) {
    std::string out = "[";
    for (const PictureRect& r : rects) {
        // Anything beyond the opening bracket means a rectangle came before; an empty list gives
        // [].
        if (out.size() > 1) out += ",";
        out += "[" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) +
               "," + std::to_string(r.h) + "]";
    }
    return out + "]";
}

}  // namespace

HudCover CoverOnPictures(const std::vector<Rect>& covering, const Rect& pictureA,
                         const Rect& pictureB, Vec2 pictureSize) {
    HudCover cover;
    for (const Rect& r : covering) {
        // One rectangle can add to both lists, and overlapping rectangles stay separate entries.
        if (auto a = Under(r, pictureA, pictureSize)) cover.a.push_back(*a);
        if (auto b = Under(r, pictureB, pictureSize)) cover.b.push_back(*b);
    }
    return cover;
}

HudCover InLevelHudCover() {
    const InLevelPlaces places = InLevelLayout();
    return CoverOnPictures({places.pause, places.hintFace, places.adBadge, places.adTime},
                           kPictureARect, kPictureBRect, kPictureSize);
}

HudCover ShownHudCover(const UIGamePanel& screen, const Level* level,
                       const std::vector<Rect>& alsoCovering) {
    // Without a complete level or a visible screen the cover is empty, even if alsoCovering holds
    // rectangles.
    if (!level || !level->areaA || !level->areaB) return {};
    const auto* a = level->areaA->GetComponent<RectTransform>();
    const auto* b = level->areaB->GetComponent<RectTransform>();
    if (!a || !b || !screen.gameObject().activeInHierarchy()) return {};
    std::vector<Rect> covering = alsoCovering;
    for (const Button* button : screen.gameObject().GetComponentsInChildren<Button>()) {
        const auto* rt = button->GetComponent<RectTransform>();
        if (rt && button->gameObject().activeInHierarchy())
            covering.push_back(UprightWorldRect(*rt));
    }
    // The loop above takes only objects that carry a Button, so the badge is measured on its own.
    if (screen.hintAdBadge && screen.hintAdBadge->activeInHierarchy())
        if (const auto* rt = screen.hintAdBadge->GetComponent<RectTransform>())
            covering.push_back(UprightWorldRect(*rt));
    return CoverOnPictures(covering, UprightWorldRect(*a), UprightWorldRect(*b), kPictureSize);
}

std::string HudCoverJson(const HudCover& cover) {
    return "{\"A\":" + Rects(cover.a) + ",\"B\":" + Rects(cover.b) + "}";
}

std::string PublishedHudCoverJson(const HudCover& cover, Vec2 pictureSize) {
    // The size goes along because the rectangles are in pixels of a picture of that size; the
    // casts drop any fraction.
    return "{\"pictureSize\": [" + std::to_string(static_cast<int>(pictureSize.x)) + ", " +
           std::to_string(static_cast<int>(pictureSize.y)) + "], \"A\": " + Rects(cover.a) +
           ", \"B\": " + Rects(cover.b) + "}\n";
}

}  // namespace qw::game
