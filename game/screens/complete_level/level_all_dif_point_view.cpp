/*
 * Rebuilds the recap for a won level and plays its bursts. UpdateView replaces the markers and
 * records them in pointList, which PlayFx then walks, so UpdateView has to come first; with an
 * empty list PlayFx ends at once.
 */
#include "game/screens/complete_level/level_all_dif_point_view.hpp"

#include <utility>

#include "engine/core/assert.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/content/dif_point.hpp"

namespace qw::game {

void LevelAllDifPointView::Clear() {
    for (const Handle<Image>& point : pointList)
        if (Image* image = point.get()) world().Destroy(&image->gameObject());
    pointList.clear();
}

void LevelAllDifPointView::UpdateView(SpritePtr bg, const std::vector<const DifPoint*>& difPoints) {
    QW_ASSERT(imagePic && pPoint, "the recap lacks its picture or its marker template");
    Clear();
    imagePic->sprite = std::move(bg);
    if (GameObject* sample = pPoint.sample.get()) sample->SetActive(false);
    for (const DifPoint* point : difPoints) {
        // Made hidden and shown once placed, so that it is not seen at the sample's position.
        Image* marker = pPoint.InstantiateInPlace(false);
        marker->transform().SetLocalPosition(point->transform().localPosition() * 100.f);
        marker->gameObject().SetActive(true);
        pointList.emplace_back(marker);
    }
}

Task LevelAllDifPointView::PlayFx() {
    // A copy of the list: the markers may be rebuilt while the bursts run.
    const std::vector<Handle<Image>> markers = pointList;
    for (const Handle<Image>& point : markers) {
        if (const Image* marker = point.get(); marker && fxPoint) {
            RectTransform* fx = fxPoint.Instantiate(gameObject(), false);
            // A world position, because the burst stands under the view and not in the scaled
            // picture box.
            fx->transform().SetPosition(marker->transform().position());
            fx->gameObject().SetActive(true);
            world().Destroy(&fx->gameObject(), kFxLifetime);
        }
        // This wait is kept for a marker that is gone too, so five entries take 5 x 0.2 = 1 s in
        // either case.
        co_await WaitSeconds(kFxStep);
    }
}

}  // namespace qw::game
