#pragma once
// HouseAdService: the ad service real players get. It serves the game's own house ads
// (house_ad_creative.hpp) in the house ad layer: a load takes settings.loadSeconds and gets an
// ad for settings.fillRate of the requests, picking the inventory's creatives in turn; a show
// puts the loaded ad on the layer. A banner request needs an ad unit id: with an empty one it
// fails, as any ad network's would. Without its layer (gone with the scene) every load and
// show fails.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "sdk/ads/ad_service_base.hpp"
#include "sdk/ads/house/house_ad_creative.hpp"
#include "sdk/ads/house/house_ad_layer.hpp"
#include "sdk/ads/house/house_ad_settings.hpp"

namespace qw::sdk {

class HouseAdService final : public AdServiceBase {
  public:
    static constexpr const char* kAdapterName = "HouseAds";

    HouseAdService(std::shared_ptr<MainThreadQueue> mainThread, HouseAdSettings settings,
                   HouseAdInventory inventory, HouseAdLayer* layer);

    const HouseAdSettings& settings() const { return settings_; }
    HouseAdLayer* layer() const { return layer_.get(); }

    std::string StateJson() const override;

    void RequestLoad(AdObject& ad, const AdRequest& request) override;
    void RequestShow(FullScreenAd& ad) override;

  protected:
    void StartNetworks() override;

  private:
    struct Loaded {
        std::weak_ptr<AdObject> ad;
        HouseAdCreative creative;
    };
    void FinishLoad(const std::weak_ptr<AdObject>& ad);
    std::vector<Loaded>::iterator FindLoaded(const AdObject& ad);

    HouseAdSettings settings_;
    HouseAdInventory inventory_;
    Handle<HouseAdLayer> layer_;
    std::minstd_rand fill_;
    std::size_t nextCreative_ = 0;
    std::vector<Loaded> loaded_;  // loaded and not yet shown
};

}  // namespace qw::sdk
