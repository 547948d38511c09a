#pragma once
// The interstitial unit: a full-screen ad between screens. It makes a fresh ad object of the
// ad service for every load (the previous one is cut off from its handlers first, so its late
// reports reach nothing) and forwards the object's reports to its AdItem state.
#include <memory>
#include <string>

#include "game/ads/ad_item.hpp"
#include "sdk/ads/ad_objects.hpp"

namespace qw::sdk {
class AdService;
}

namespace qw::game {

class AdItemInterstitial final : public AdItem {
  public:
    // The ad service the unit gets its ads from lives as long as the unit (the manager owns
    // both).
    AdItemInterstitial(std::string adId, sdk::AdService& sdk);

    std::shared_ptr<sdk::InterstitialAd> interstitial;  // the ad object of the current load

    // The ad object's reports.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const sdk::AdError& error);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void Interstitial_OnAdFailedToShow(const sdk::AdError& error);

  protected:
    void OnLoad() override;
    void OnShow(const void* showContext) override;

  private:
    void RequestInterstitial();
    void UnRegAd();

    sdk::AdService& sdk_;
};

}  // namespace qw::game
