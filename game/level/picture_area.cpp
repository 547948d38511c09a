/*
 * Fills a picture with its sprite and hotspots, then decides which presses on it count as taps. A
 * press resets the movement total, each update adds to it, and a click reaches the level only if
 * the total and the mouse's own travel stay within the slop. Clicks on hotspots come back through
 * their picture, so they pass the same tests.
 */
#include "game/level/picture_area.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/content/dif_point.hpp"
#include "game/level/level.hpp"

namespace qw::game {

void PictureArea::Init(const GameObject& levelInfo, const TemplateOf<PointArea>& pPointArea) {
    if (const GameObject* picture = levelInfo.Find(isA ? "a" : "b")) {
        if (const auto* renderer = picture->GetComponent<SpriteRenderer>())
            imageBg->sprite = renderer->sprite;
    }
    paDic.clear();
    for (DifPoint* point : levelInfo.GetComponentsInChildren<DifPoint>(true)) {
        // The copy is made inactive so that its point and position are set before it is switched
        // on.
        PointArea* area = pPointArea.Instantiate(*pointRoot, false);
        area->info = point;
        // Content positions are scaled by 100 into the picture's units: a point at (1.5, -2) gets
        // its hotspot at (150, -200).
        area->transform().SetLocalPosition(point->transform().localPosition() * 100.f);
        area->gameObject().SetActive(true);
        paDic[point] = area;
    }
}

PointArea* PictureArea::GetPointArea(const DifPoint* dPoint) const {
    auto it = paDic.find(dPoint);
    return it == paDic.end() ? nullptr : it->second;
}

void PictureArea::OnUpdate() {
    const Input* input = world().service<Input>();
    if (!input) return;
    // Deltas are added as vectors, so the total is the net movement, not the path length: 20
    // pixels right and 20 back give zero.
    for (const Touch& t : input->touches())
        if (t.phase == TouchPhase::Moved) pointerMove += t.deltaPosition;
    // A drag with the mouse's button held is a pan, not a tap, as a finger's is (the way the
    // mouse came to the press is no part of it).
    if (input->GetMouseButton(0) && !input->GetMouseButtonDown(0))
        pointerMove += input->mouseDelta();
}

void PictureArea::OnPointerDown(PointerEventData&) {
    pointerMove = {};
    const Input* input = world().service<Input>();
    // With two fingers down the press is spoiled from the start: (15, 15) has a length of about
    // 21.2, above the slop of 15, so even motionless fingers do not tap.
    if (input && input->touchesDown() >= 2) pointerMove = {kTapSlop, kTapSlop};
}

void PictureArea::OnPointerClick(PointerEventData& eventData) {
    if (IsTouchZoom() || IsMouseDrag(eventData)) return;
    if (Level* level = OwnerLevel()) level->OnClick(*this, eventData);
}

void PictureArea::OnClickPointArea(PointArea& pointArea, PointerEventData& eventData) {
    if (IsTouchZoom() || IsMouseDrag(eventData)) return;
    if (Level* level = OwnerLevel()) level->OnClickPointArea(pointArea, eventData);
}

// Compares the release with the press held in the event itself, so it does not depend on what the
// updates added up in between.
bool PictureArea::IsMouseDrag(const PointerEventData& eventData) {
    return eventData.isMouse() &&
           (eventData.position - eventData.pressPosition).Length() > kTapSlop;
}

Level* PictureArea::OwnerLevel() const {
    return gameObject().GetComponentInParent<Level>();
}

void PointArea::OnPointerClick(PointerEventData& eventData) {
    if (PictureArea* area = PicArea()) area->OnClickPointArea(*this, eventData);
}

}  // namespace qw::game
