/*
 * Measures the house banner from its world corners and turns its top edge into the canvas's bottom
 * inset. With no banner shown, no root or RectTransform, or a lowest corner more than half a pixel
 * above the bottom, there is no banner rect and the inset goes back to zero.
 */
#include "game/ads/banner_room.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "sdk/ads/house/house_ad_layer.hpp"

namespace qw::game {

std::optional<Rect> ShownBottomBanner(const sdk::HouseAdLayer& layer) {
    if (!layer.IsBannerShown() || !layer.bannerView().root) return std::nullopt;
    const auto* rt = layer.bannerView().root->GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    Vec3 c[4];
    rt->GetWorldCorners(c);
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // A banner along the top edge takes nothing of the bottom.
    if (y0 > 0.5f) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void BannerRoom::OnLateUpdate() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    const sdk::HouseAdLayer* houseAds = layer.get();
    const std::optional<Rect> banner = houseAds ? ShownBottomBanner(*houseAds) : std::nullopt;
    // This is the banner's top edge, not its height: y = 0 with height 170 gives 170, y = -10
    // gives 160.
    const float inset = banner ? banner->y + banner->h : 0.f;
    // Set only on a change, so a banner that stays put causes no new fitting each frame.
    if (canvas->bottomInset() != inset) canvas->SetBottomInset(inset);
}

}  // namespace qw::game
