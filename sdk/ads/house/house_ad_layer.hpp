#pragma once
// HouseAdLayer: where the house ads appear, on its own canvas over the whole game (the scene
// puts it last, so it draws on top and takes the taps first). It builds the ad views from the
// game's templates, runs the ad on screen and reports to its ad object:
//
//   interstitial  the creative with a countdown; the close button appears after closeAfter s
//   rewarded      the creative with a countdown and a progress bar; the reward is reported
//                 once watchSeconds have run, then the close; closing before the end asks
//                 first (the countdown waits meanwhile) and closes without a reward
//   banner        a strip at the top or bottom edge for as long as its banner object lives
//
// While a full-screen ad is up the game's music and sounds pause, and every tap lands on the
// ad. The layer also hosts the service's timed waits: they end with it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "sdk/ads/ad_objects.hpp"
#include "sdk/ads/house/house_ad_creative.hpp"
#include "sdk/ads/house/house_ad_view.hpp"

namespace qw {
class TextPreparer;
}

namespace qw::sdk {

class HouseAdLayer : public Component {
  public:
    // The texts the ads show.
    static constexpr const char* kRewardIn = "Reward in %d s";
    static constexpr const char* kRewardEarned = "Reward earned!";
    static constexpr float kSlideSeconds = 5;   // each picture and line of a creative
    static constexpr float kSlideZoom = 0.08f;  // how much a picture grows over its slide

    HouseAdTemplates templates;  // set before the layer's object is first activated

    struct Presentation {
        std::weak_ptr<FullScreenAd> ad;
        HouseAdCreative creative;
        float closeAfter = 5;     // interstitial: seconds until it can be closed
        float watchSeconds = 15;  // rewarded: seconds until the reward
    };

    // Runs fn after seconds of game time, unless the layer is gone by then.
    void After(float seconds, std::function<void()> fn);

    bool IsPresenting() const { return presenting_; }
    // Starts decoding the pictures of a full-screen ad just loaded, away from the frames, so
    // that its showing finds them decoded instead of decoding on its first frame. One creative
    // is held per format: the next load of that format takes its place.
    void PreloadPictures(AdFormat format, const HouseAdCreative& creative);
    // Makes the texts of a full-screen ad just loaded ahead, a label a frame, while it waits
    // to be shown: its headline and story lines, its first countdown (seconds is the wait for
    // the close, or for the reward) and the view's fixed labels, so that its first frame on
    // screen only draws them.
    void PrepareTexts(AdFormat format, const HouseAdCreative& creative, float seconds);
    // Puts the ad on screen and reports it opening; false (nothing shown) while another is up.
    bool Present(Presentation presentation);
    // Shows the banner strip for as long as the banner object lives.
    void ShowBanner(std::weak_ptr<BannerView> banner, HouseAdCreative creative);
    bool IsBannerShown() const;

    // --- what is on screen (automation, tests) ---
    const HouseAdView& view() const { return view_; }
    const HouseBannerView& bannerView() const { return banner_; }
    AdFormat presentedFormat() const { return format_; }
    float watched() const { return watched_; }
    float secondsLeft() const;
    bool canClose() const;
    bool rewardEarned() const { return earned_; }
    bool confirming() const;
    const HouseAdCreative& creative() const { return current_.creative; }
    std::string StateJson() const;

    // The buttons' handlers.
    void OnCloseClicked();
    void OnKeepWatchingClicked();
    void OnCloseAnywayClicked();

  protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    Task RunAfter(float seconds, std::function<void()> fn);
    void Refresh();
    void ShowSlide(std::size_t index);
    void End();
    void PauseGameAudio(bool paused);

    HouseAdView view_;
    HouseBannerView banner_;
    TextPreparer* texts_ = nullptr;  // on the layer's object
    std::weak_ptr<BannerView> bannerAd_;
    Presentation current_;
    AdFormat format_ = AdFormat::Interstitial;
    bool presenting_ = false;
    bool earned_ = false;
    bool audioPaused_ = false;
    float watched_ = 0;
    std::size_t slide_ = 0;
};

}  // namespace qw::sdk
