// The two pictures of the level: a wooden frame, a mask, and inside it the zoomable picture
// with its hotspot, mark and top layers.
#include "engine/core/game_object.hpp"
#include "engine/input/gestures_selectable.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/level_pieces.hpp"
#include "game/level/level_template.hpp"
#include "game/level/picture_area.hpp"
#include "game/level/picture_touch.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game::level_pieces {

namespace {

// The width of the wood showing on each side of the picture. A picture 1040 wide gets a frame of
// 1056 and an inner edge of 1048, so the outer band and the inner one are 4 units each.
constexpr float kFrameEdge = 8;

}  // namespace

PictureArea* BuildPicture(GameObject& root, const char* name, const Rect& r, bool isA) {
    const Vec2 centre = FromCanvas(r);
    GameObject* frame = Child(root, std::string(name) + "Frame", centre,
                              {r.w + 2 * kFrameEdge, r.h + 2 * kFrameEdge});
    Decor(*frame, nullptr, kInk);
    GameObject* inner = Child(*frame, "edge", {0, 0}, {r.w + kFrameEdge, r.h + kFrameEdge});
    Decor(*inner, nullptr, kWoodDark);

    // The area and its picture start inactive and are switched on at the end, once their
    // components, fields and listeners are in place.
    GameObject* areaObj = Child(root, name, centre, {r.w, r.h}, false);
    areaObj->AddComponent<RectMask>();
    auto* area = areaObj->AddComponent<PictureArea>();
    area->isA = isA;

    // The mask sits on the area while zoom and pan change this child, so an enlarged picture is
    // still cut off at the area's own rectangle.
    GameObject* picture = Filling(*areaObj, "picture", false);
    area->pictureT = picture->GetComponent<RectTransform>();
    area->imageBg = picture->AddComponent<Image>();  // takes the taps outside the hotspots
    area->imageBg->color = kCream;
    picture->AddComponent<PictureTouch>();
    picture->AddComponent<PictureSyncTransform>();
    auto* selectable = picture->AddComponent<TouchSelectable>();
    auto* sync = picture->GetComponent<PictureSyncTransform>();
    selectable->onSelected.Add(sync, [sync](const Finger&) { sync->OnSelected(); });
    selectable->onFingerUp.Add(sync, [sync](const Finger&) { sync->OnUp(); });

    // These layers are children of the picture, so hotspots and marks keep their place on the
    // scene when it is moved or scaled.
    area->pointRoot = Filling(*picture, "points");
    area->items = Filling(*picture, "items");
    area->tops = Filling(*picture, "tops");
    picture->SetActive(true);
    areaObj->SetActive(true);
    return area;
}

}  // namespace qw::game::level_pieces
