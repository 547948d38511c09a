#pragma once
// The recap on the level-complete screen: one of the won level's pictures with a marker on
// every difference point, and a short burst played on the markers one after another.
//
// The markers stand under the template's parent, a box of the level picture's own size, so a
// point's place on the recap is its place on the picture (its content position times 100);
// the layout scales that box down to the recap's size.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/task.hpp"
#include "engine/render/texture.hpp"
#include "game/level/template_of.hpp"

namespace qw {
class Image;
class RectTransform;
}  // namespace qw

namespace qw::game {

class DifPoint;

class LevelAllDifPointView : public Component {
  public:
    static constexpr float kFxStep = 0.2f;      // from one marker's burst to the next
    static constexpr float kFxLifetime = 2.0f;  // a burst's copy is destroyed this long after

    Image* imagePic = nullptr;             // shows the chosen picture
    TemplateOf<Image> pPoint;              // one marker; its sample stays hidden
    std::vector<Handle<Image>> pointList;  // the marker copies, in the level's point order
    TemplateOf<RectTransform> fxPoint;     // the burst played on a marker

    // Shows bg with one marker per point of difPoints, in order.
    void UpdateView(SpritePtr bg, const std::vector<const DifPoint*>& difPoints);
    // The bursts, one per marker, kFxStep apart; ends kFxStep after the last one started.
    Task PlayFx();

  private:
    void Clear();
};

}  // namespace qw::game
