/*
 * Connects the unit's state to the service's ad object. The load hook builds and wires a new
 * object, the show hook shows that same object, and its outcome reports go to the Emit calls,
 * which decide from the status whether they count.
 */
#include "game/ads/ad_item_interstitial.hpp"

#include <utility>

#include "sdk/ads/ad_service.hpp"

namespace qw::game {

AdItemInterstitial::AdItemInterstitial(std::string id, sdk::AdService& sdk) : sdk_(sdk) {
    adId = std::move(id);
}

void AdItemInterstitial::OnLoad() {
    RequestInterstitial();
}

void AdItemInterstitial::RequestInterstitial() {
    // The handlers aren't told which object is reporting, so the old one must be detached before
    // the new one is wired.
    UnRegAd();
    interstitial = sdk_.CreateInterstitialAd(adId);
    interstitial->OnAdLoaded.Add(this, &AdItemInterstitial::HandleOnAdLoaded);
    interstitial->OnAdFailedToLoad.Add(this, &AdItemInterstitial::HandleOnAdFailedToLoad);
    interstitial->OnAdOpening.Add(this, &AdItemInterstitial::HandleOnAdOpened);
    interstitial->OnAdClosed.Add(this, &AdItemInterstitial::HandleOnAdClosed);
    interstitial->OnAdFailedToShow.Add(this, &AdItemInterstitial::Interstitial_OnAdFailedToShow);
    // Loading starts last: a report made during this call finds its handler attached and the
    // status already Loading.
    interstitial->LoadAd(sdk::AdRequest::Builder().Build());
}

void AdItemInterstitial::UnRegAd() {
    if (!interstitial) return;
    interstitial->OnAdLoaded.Remove(this, &AdItemInterstitial::HandleOnAdLoaded);
    interstitial->OnAdFailedToLoad.Remove(this, &AdItemInterstitial::HandleOnAdFailedToLoad);
    interstitial->OnAdOpening.Remove(this, &AdItemInterstitial::HandleOnAdOpened);
    interstitial->OnAdClosed.Remove(this, &AdItemInterstitial::HandleOnAdClosed);
    interstitial->OnAdFailedToShow.Remove(this, &AdItemInterstitial::Interstitial_OnAdFailedToShow);
    interstitial.reset();
}

void AdItemInterstitial::OnShow(const void*) {
    // Show lets only a Loaded unit through, so a load has already created the object.
    interstitial->Show();
}

void AdItemInterstitial::HandleOnAdLoaded() {
    EmitLoaded();
}

void AdItemInterstitial::HandleOnAdFailedToLoad(const sdk::AdError&) {
    EmitLoadError();
}

void AdItemInterstitial::HandleOnAdOpened() {}

void AdItemInterstitial::HandleOnAdClosed() {
    EmitClose();
}

void AdItemInterstitial::Interstitial_OnAdFailedToShow(const sdk::AdError&) {
    EmitShowError();
}

}  // namespace qw::game
