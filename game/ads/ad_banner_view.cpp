/*
 * Drives the banner through coroutines and service reports. A coroutine polls the ad manager's
 * ready flag once a frame, then a request builds a fresh banner, attaches the handlers and loads
 * it. A failed load starts a timed wait that ends in the same request, so first tries and retries
 * share one path. The state and the request count are only recorded for the dump; no step of the
 * loop depends on them.
 */
#include "game/ads/ad_banner_view.hpp"

#include "engine/core/assert.hpp"
#include "game/ads/ad_manager.hpp"
#include "sdk/ads/ad_service.hpp"

namespace qw::game {

void AdBannerView::OnFirstFrame() {
    StartCoroutine(WaitSdkComplete());
}

Task AdBannerView::WaitSdkComplete() {
    while (!AdManager::IsAdSdkReady()) co_await NextFrame();
    RequestBanner();
}

void AdBannerView::RequestBanner() {
    QW_ASSERT(AdManager::ins && AdManager::ins->adSdk,
              "the banner gets its ads through the ad manager's service, and there is none");
    // The old banner is detached before it is replaced, so a late failure from it can't start
    // another retry. The first request has none and passes straight through.
    UnRegAd();
    bannerView = AdManager::ins->adSdk->CreateBannerView(AdManager::BannerId, sdk::AdSize::Banner(),
                                                         sdk::AdPosition::Bottom);
    bannerView->OnAdLoaded.Add(this, &AdBannerView::HandleOnAdLoaded);
    bannerView->OnAdFailedToLoad.Add(this, &AdBannerView::HandleOnAdFailedToLoad);
    bannerView->OnAdOpening.Add(this, &AdBannerView::HandleOnAdOpened);
    bannerView->OnAdClosed.Add(this, &AdBannerView::HandleOnAdClosed);
    state_ = State::Requested;
    ++requests_;
    bannerView->LoadAd(sdk::AdRequest::Builder().Build());
}

void AdBannerView::UnRegAd() {
    if (!bannerView) return;
    bannerView->OnAdLoaded.Remove(this, &AdBannerView::HandleOnAdLoaded);
    bannerView->OnAdFailedToLoad.Remove(this, &AdBannerView::HandleOnAdFailedToLoad);
    bannerView->OnAdOpening.Remove(this, &AdBannerView::HandleOnAdOpened);
    bannerView->OnAdClosed.Remove(this, &AdBannerView::HandleOnAdClosed);
    bannerView.reset();
}

void AdBannerView::HandleOnAdLoaded() {
    state_ = State::Loaded;
}

void AdBannerView::HandleOnAdFailedToLoad(const sdk::AdError&) {
    // A retry still waiting is cancelled first: failures reported at 0 s and 3 s leave one retry,
    // due at 13 s.
    StopAllCoroutines();
    state_ = State::Retrying;
    StartCoroutine(ReRequest());
}

void AdBannerView::HandleOnAdOpened() {}

void AdBannerView::HandleOnAdClosed() {}

Task AdBannerView::ReRequest() {
    co_await WaitSeconds(kRetrySeconds);
    RequestBanner();
}

const char* AdBannerView::stateName() const {
    switch (state_) {
        case State::Waiting:
            return "waiting";
        case State::Requested:
            return "requested";
        case State::Loaded:
            return "loaded";
        case State::Retrying:
            return "retrying";
    }
    return "?";
}

}  // namespace qw::game
