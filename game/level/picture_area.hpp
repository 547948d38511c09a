#pragma once
// One of the level's two pictures: shows its sprite, carries one hotspot (PointArea) per
// difference point, tells a tap from a zoom or pan, and hands genuine taps to the level.
#include <map>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/events/pointer_events.hpp"
#include "game/level/template_of.hpp"

namespace qw {
class Image;
class RectTransform;
}  // namespace qw

namespace qw::game {

class DifPoint;
class Level;
class PointArea;

class PictureArea : public Component, public IPointerDownHandler, public IPointerClickHandler {
  public:
    // A tap counts only when the fingers moved the picture by no more than this since the press.
    static constexpr float kTapSlop = 15;

    bool isA = false;
    Image* imageBg = nullptr;           // shows the picture's sprite
    RectTransform* pictureT = nullptr;  // the zoomable, pannable frame holding the layers below
    GameObject* pointRoot = nullptr;    // hotspots
    GameObject* items = nullptr;        // right and wrong marks
    GameObject* tops = nullptr;         // the hint magnifier, the tutorial's views
    std::map<const DifPoint*, PointArea*> paDic;
    Vec2 pointerMove;  // screen pixels moved since the last press on this picture

    // Shows the content's picture ("a" or "b") and makes one hotspot per difference point.
    void Init(const GameObject& levelInfo, const TemplateOf<PointArea>& pPointArea);
    // This picture's hotspot of a point of the level (nullptr for a point not in it).
    PointArea* GetPointArea(const DifPoint* dPoint) const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    // A tap on one of this picture's hotspots.
    void OnClickPointArea(PointArea& pointArea, PointerEventData& eventData);

  protected:
    void OnUpdate() override;

  private:
    bool IsTouchZoom() const { return pointerMove.Length() > kTapSlop; }
    // A mouse released away from where it was pressed: a pan, however quick.
    static bool IsMouseDrag(const PointerEventData& eventData);
    Level* OwnerLevel() const;
};

// A hotspot: a tap target standing for one difference point on one picture.
class PointArea : public Component, public IPointerClickHandler {
  public:
    const DifPoint* info = nullptr;
    bool isFind = false;

    // The nearest picture above the hotspot.
    PictureArea* PicArea() const { return gameObject().GetComponentInParent<PictureArea>(); }

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace qw::game
