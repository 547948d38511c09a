/*
 * Answers load and show requests with the game's own creatives, using the layer both as timer and
 * as screen. A load waits on the layer, then FinishLoad decides whether it is filled and picks a
 * creative; a banner goes straight on screen, while a full-screen ad waits in loaded_ until
 * RequestShow hands it to Present. The delayed callbacks hold the service and the ad weakly, so
 * either may go during the wait and the load then ends without a report.
 */
#include "sdk/ads/house/house_ad_service.hpp"

#include <utility>

#include "engine/core/main_thread_queue.hpp"

namespace qw::sdk {

HouseAdService::HouseAdService(std::shared_ptr<MainThreadQueue> mainThread,
                               HouseAdSettings settings, HouseAdInventory inventory,
                               HouseAdLayer* layer)
    : AdServiceBase(std::move(mainThread)),
      settings_(settings),
      inventory_(std::move(inventory)),
      layer_(layer),
      fill_(settings.seed) {}

void HouseAdService::StartNetworks() {
    InitializationStatus status;
    status.adapterStatusMap = {{kAdapterName, {AdapterState::Ready, "the game's own ads", 0}}};
    HouseAdLayer* layer = layer_.get();
    if (!layer) {
        // Nothing to show ads in: the network is up, and not ready.
        status.adapterStatusMap.front().second.initializationState = AdapterState::NotReady;
        CompleteInitialization(std::move(status));
        return;
    }
    std::weak_ptr<AdServiceBase> weak = weak_from_this();
    // The callback is mutable so that it can move its stored status out. The cast is needed
    // because weak_from_this() comes from the base class.
    layer->After(settings_.initSeconds, [weak, status = std::move(status)]() mutable {
        if (auto self = std::static_pointer_cast<HouseAdService>(weak.lock()))
            self->CompleteInitialization(std::move(status));
    });
}

// Drops the entries of dead ads first, so a call can invalidate iterators from an earlier one.
// Comparing through lock() means an expired entry gives null and cannot match a new ad that reuses
// the old address.
std::vector<HouseAdService::Loaded>::iterator HouseAdService::FindLoaded(const AdObject& ad) {
    std::erase_if(loaded_, [](const Loaded& l) { return l.ad.expired(); });
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it)
        if (it->ad.lock().get() == &ad) return it;
    return loaded_.end();
}

void HouseAdService::RequestLoad(AdObject& ad, const AdRequest&) {
    HouseAdLayer* layer = layer_.get();
    if (!layer) {
        ad.Post(AdReport::FailedToLoad, {AdError::kInternalError, "the house ad layer is gone"});
        return;
    }
    std::weak_ptr<AdServiceBase> weakSelf = weak_from_this();
    std::weak_ptr<AdObject> weakAd = ad.weak_from_this();
    layer->After(settings_.loadSeconds, [weakSelf, weakAd] {
        if (auto self = std::static_pointer_cast<HouseAdService>(weakSelf.lock()))
            self->FinishLoad(weakAd);
    });
}

void HouseAdService::FinishLoad(const std::weak_ptr<AdObject>& weakAd) {
    auto ad = weakAd.lock();
    if (!ad) return;
    // Checked after the wait, so this failure takes as long to arrive as any other load result.
    if (ad->adUnitId().empty()) {
        ad->Post(AdReport::FailedToLoad, {AdError::kInvalidRequest, "the ad unit id is empty"});
        return;
    }
    std::uniform_real_distribution<float> draw(0.f, 1.f);
    // At a rate of 1 or more no number is drawn and the generator stays where it was. At 0.25 a
    // draw of 0.2 is filled and one of 0.3 is not; at 0 no draw can pass.
    const bool filled = settings_.fillRate >= 1 || draw(fill_) < settings_.fillRate;
    // The inventory is asked anew on each load that gets this far. An unset one counts as empty,
    // which ends in no fill.
    std::vector<HouseAdCreative> creatives =
        inventory_ ? inventory_() : std::vector<HouseAdCreative>{};
    if (!filled || creatives.empty()) {
        ad->Post(AdReport::FailedToLoad, {AdError::kNoFill, "no house ad to show"});
        return;
    }
    // The counter moves only when a load is filled, so failed loads skip no creative: with three
    // creatives the picks run 0, 1, 2, 0.
    HouseAdCreative creative = std::move(creatives[nextCreative_++ % creatives.size()]);
    if (ad->format() == AdFormat::Banner) {
        HouseAdLayer* layer = layer_.get();
        if (!layer) {
            ad->Post(AdReport::FailedToLoad,
                     {AdError::kInternalError, "the house ad layer is gone"});
            return;
        }
        layer->ShowBanner(std::static_pointer_cast<BannerView>(ad), std::move(creative));
    } else {
        // Loading the same object again replaces its entry, which keeps loaded_ to one entry per
        // ad.
        if (auto it = FindLoaded(*ad); it != loaded_.end()) loaded_.erase(it);
        if (HouseAdLayer* layer = layer_.get()) {
            layer->PreloadPictures(ad->format(), creative);
            layer->PrepareTexts(ad->format(), creative,
                                ad->format() == AdFormat::Rewarded
                                    ? settings_.rewardedSeconds
                                    : settings_.interstitialCloseSeconds);
        }
        loaded_.push_back({ad, std::move(creative)});
    }
    // Posted after the entry is stored, so that a show made in answer to this report finds the ad.
    ad->Post(AdReport::Loaded);
}

void HouseAdService::RequestShow(FullScreenAd& ad) {
    auto it = FindLoaded(ad);
    if (it == loaded_.end()) {
        ad.Post(AdReport::FailedToShow, {AdError::kNotReady, "the ad is not loaded, or was shown"});
        return;
    }
    HouseAdLayer* layer = layer_.get();
    if (!layer) {
        ad.Post(AdReport::FailedToShow, {AdError::kInternalError, "the house ad layer is gone"});
        return;
    }
    HouseAdLayer::Presentation p;
    p.ad = std::static_pointer_cast<FullScreenAd>(ad.shared_from_this());
    // Copied, not moved: when Present refuses because another ad is up, the entry must stay whole
    // for a later try. It is erased only after Present has accepted.
    p.creative = it->creative;
    p.closeAfter = settings_.interstitialCloseSeconds;
    p.watchSeconds = settings_.rewardedSeconds;
    if (!layer->Present(std::move(p))) {
        ad.Post(AdReport::FailedToShow, {AdError::kInternalError, "another ad is on screen"});
        return;
    }
    // An ad is shown once; FindLoaded may have compacted the list, so look again.
    if (auto shown = FindLoaded(ad); shown != loaded_.end()) loaded_.erase(shown);
}

std::string HouseAdService::StateJson() const {
    std::string out = "{\"service\":\"house\"";
    if (HouseAdLayer* layer = layer_.get()) {
        const std::string layerJson = layer->StateJson();  // {"onScreen":...,"banner":...}
        out += "," + layerJson.substr(1, layerJson.size() - 2);
    } else {
        out += ",\"onScreen\":null,\"banner\":false";
    }
    return out + ",\"loaded\":" + std::to_string(loaded_.size()) + "}";
}

}  // namespace qw::sdk
