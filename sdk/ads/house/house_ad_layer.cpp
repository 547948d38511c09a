/*
 * Runs house ads on views that OnCreate builds once from the game's templates and that every later
 * ad reuses. Present stores the ad in current_, resets the per-ad state and shows the view;
 * OnUpdate then advances watched_ and Refresh redraws from it, until End hides the view and lets
 * go of the ad. Progress goes out as reports posted to the ad object, which is held weakly, so
 * dropping it ends the ad. The banner runs beside this with its own view and weak pointer.
 */
#include "sdk/ads/house/house_ad_layer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/assets/picture_preloader.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/audio.hpp"
#include "engine/automation/dump_json.hpp"
#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_preparer.hpp"

namespace qw::sdk {
namespace {

SpritePtr LoadPicture(World& world, const std::string& path) {
    Resources* resources = world.service<Resources>();
    return resources && !path.empty() ? resources->LoadSprite(path) : nullptr;
}

// Rounds up, so 14.2 s left reads as 15 and 0 shows only once no time is left. Negative input
// counts as 0.
std::string RewardInText(float secondsLeft) {
    char text[64];
    std::snprintf(text, sizeof text, HouseAdLayer::kRewardIn,
                  static_cast<int>(std::ceil(std::max(secondsLeft, 0.f))));
    return text;
}

// Rounds up like RewardInText but does not clamp: Refresh passes secondsLeft(), which is never
// below 0.
std::string CloseInText(float secondsLeft) {
    return std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

}  // namespace

void HouseAdLayer::OnCreate() {
    QW_ASSERT(templates.fullScreen && templates.banner,
              "the house ad layer has no view templates (set them before activating it)");
    view_ = templates.fullScreen(gameObject());
    QW_ASSERT(view_.root && view_.picture && view_.headline && view_.line && view_.closeIn &&
                  view_.countdown && view_.footer && view_.progress && view_.progressBar &&
                  view_.close && view_.rewardEarned && view_.confirm && view_.keepWatching &&
                  view_.closeAnyway,
              "the house ad's full-screen template leaves a part of its view empty");
    banner_ = templates.banner(gameObject());
    QW_ASSERT(banner_.root && banner_.picture && banner_.headline && banner_.line,
              "the house ad's banner template leaves a part of its view empty");
    // Both views start hidden whatever state the template left them in; Present and ShowBanner
    // turn them on.
    view_.root->SetActive(false);
    banner_.root->SetActive(false);
    texts_ = gameObject().AddComponent<TextPreparer>();
    view_.close->onClick.Add(this, &HouseAdLayer::OnCloseClicked);
    view_.keepWatching->onClick.Add(this, &HouseAdLayer::OnKeepWatchingClicked);
    view_.closeAnyway->onClick.Add(this, &HouseAdLayer::OnCloseAnywayClicked);
}

// If the layer goes in the middle of an ad, End does not run, and without this the game's audio
// would stay paused.
void HouseAdLayer::OnDestroy() {
    PauseGameAudio(false);
}

void HouseAdLayer::After(float seconds, std::function<void()> fn) {
    StartCoroutine(RunAfter(seconds, std::move(fn)));
}

// fn is taken by value so that it lives in the coroutine's own frame; a reference could dangle by
// the time the wait is over.
Task HouseAdLayer::RunAfter(float seconds, std::function<void()> fn) {
    co_await WaitSeconds(seconds);
    fn();
}

void HouseAdLayer::PreloadPictures(AdFormat format, const HouseAdCreative& creative) {
    PicturePreloader::Of(world()).Preload(
        format == AdFormat::Rewarded ? "house ad: rewarded" : "house ad: interstitial",
        creative.pictures);
}

void HouseAdLayer::PrepareTexts(AdFormat format, const HouseAdCreative& creative, float seconds) {
    // Both are null until OnCreate has run. Returning then costs only the head start, since
    // Present sets the texts itself.
    if (!texts_ || !view_.root) return;
    texts_->AddAll(*view_.root);  // those made already take no frame
    texts_->Add(*view_.headline, creative.headline);
    for (const std::string& line : creative.lines) texts_->Add(*view_.line, line);
    // The text made ahead must match the first one shown, so it comes from the same function that
    // Refresh uses: 15 seconds gives "Reward in 15 s" in both places.
    if (format == AdFormat::Rewarded)
        texts_->Add(*view_.countdown, RewardInText(seconds));
    else
        texts_->Add(*view_.closeIn, CloseInText(seconds));
}

// Refuses while another ad is up, when the ad object is already gone, or before the view exists,
// and changes nothing in those cases. The local ad pointer keeps the object alive up to the report
// at the end.
bool HouseAdLayer::Present(Presentation presentation) {
    auto ad = presentation.ad.lock();
    if (presenting_ || !ad || !view_.root) return false;
    // These fields come before ShowSlide and Refresh, which read them: canClose() and
    // secondsLeft() answer as if no ad were up while presenting_ is false.
    current_ = std::move(presentation);
    format_ = ad->format();
    presenting_ = true;
    earned_ = false;
    watched_ = 0;
    slide_ = 0;
    view_.headline->text = current_.creative.headline;
    view_.confirm->SetActive(false);
    // Refresh touches this object for rewarded ads only, so without the reset an interstitial
    // could still show the notice of the rewarded ad before it.
    view_.rewardEarned->SetActive(false);
    view_.progressBar->SetActive(format_ == AdFormat::Rewarded);
    view_.footer->SetActive(format_ != AdFormat::Rewarded);
    ShowSlide(0);
    Refresh();
    // Last under the layer: over the banner.
    view_.root->SetAsLastSibling();
    view_.root->SetActive(true);
    PauseGameAudio(true);
    ad->Post(AdReport::Opening);
    return true;
}

void HouseAdLayer::ShowSlide(std::size_t index) {
    const auto& pictures = current_.creative.pictures;
    const auto& lines = current_.creative.lines;
    slide_ = index;
    view_.picture->sprite =
        pictures.empty() ? nullptr : LoadPicture(world(), pictures[index % pictures.size()]);
    view_.line->text = lines.empty() ? std::string() : lines[index % lines.size()];
}

// Clamped at 0 because watched_ keeps growing after the wait has passed, for as long as the ad
// stays up.
float HouseAdLayer::secondsLeft() const {
    if (!presenting_) return 0;
    const float until = format_ == AdFormat::Rewarded ? current_.watchSeconds : current_.closeAfter;
    return std::max(until - watched_, 0.f);
}

bool HouseAdLayer::canClose() const {
    // A rewarded ad can always be closed (early, after asking); an interstitial after its wait.
    return presenting_ && (format_ == AdFormat::Rewarded || watched_ >= current_.closeAfter);
}

bool HouseAdLayer::confirming() const {
    return presenting_ && view_.confirm && view_.confirm->activeSelf();
}

// The banner check stands before the early return because it must also run when no full-screen ad
// is up.
void HouseAdLayer::OnUpdate() {
    // A banner goes when the game drops its object.
    if (banner_.root && banner_.root->activeSelf() && bannerAd_.expired())
        banner_.root->SetActive(false);
    if (!presenting_) return;
    auto ad = current_.ad.lock();
    if (!ad) {
        // The game dropped the ad object: nobody is left to tell.
        End();
        return;
    }
    if (confirming()) return;  // the countdown waits for the answer
    watched_ += world().time().deltaTime;
    // watched_ stays past the limit on later frames, so earned_ is what keeps the reward to a
    // single report per showing.
    if (format_ == AdFormat::Rewarded && !earned_ && watched_ >= current_.watchSeconds) {
        earned_ = true;
        ad->Post(AdReport::EarnedReward);
    }
    // At 12.4 s watched this gives slide 2. Comparing with slide_ keeps the picture from being
    // loaded again each frame, and a long frame may jump over a slide.
    const std::size_t slide = static_cast<std::size_t>(watched_ / kSlideSeconds);
    if (slide != slide_) ShowSlide(slide);
    Refresh();
}

void HouseAdLayer::Refresh() {
    // The picture grows slowly over its slide, as a trailer's camera would move.
    const float t = std::fmod(watched_, kSlideSeconds) / kSlideSeconds;
    const float zoom = 1 + kSlideZoom * t;
    view_.picture->transform().SetLocalScale({zoom, zoom, 1});

    const bool rewarded = format_ == AdFormat::Rewarded;
    // The button and its countdown exclude each other. A rewarded ad can close from the start, so
    // it never shows closeIn and counts in countdown instead.
    view_.close->gameObject().SetActive(canClose());
    view_.closeIn->gameObject().SetActive(!canClose());
    if (!canClose()) view_.closeIn->text = CloseInText(secondsLeft());
    if (rewarded) {
        // A watch time of 0 shows a full bar and avoids dividing by zero.
        view_.progress->fillAmount =
            current_.watchSeconds > 0 ? std::min(watched_ / current_.watchSeconds, 1.f) : 1.f;
        view_.countdown->text = earned_ ? kRewardEarned : RewardInText(secondsLeft());
        view_.rewardEarned->SetActive(earned_);
    }
}

// Checks canClose() again because the handler is public and can be called while the button is
// hidden. An unearned rewarded ad only raises the question here; the two handlers below answer it.
void HouseAdLayer::OnCloseClicked() {
    if (!canClose()) return;
    if (format_ == AdFormat::Rewarded && !earned_) {
        view_.confirm->SetActive(true);
        return;
    }
    End();
}

// Hiding the question is enough to resume: confirming() reads that object's active state, so the
// next OnUpdate counts on from the same watched_.
void HouseAdLayer::OnKeepWatchingClicked() {
    if (confirming()) view_.confirm->SetActive(false);
}

void HouseAdLayer::OnCloseAnywayClicked() {
    if (confirming()) End();
}

// Clearing presenting_ first makes a repeated call do nothing, so Closed is posted at most once
// per showing. current_ is emptied last because the report still needs its ad pointer.
void HouseAdLayer::End() {
    if (!presenting_) return;
    presenting_ = false;
    view_.root->SetActive(false);
    PauseGameAudio(false);
    if (auto ad = current_.ad.lock()) ad->Post(AdReport::Closed);
    current_ = {};
}

// There is one strip, so a new banner takes over from the one before. live keeps the object alive
// for position() after the weak pointer has been moved away.
void HouseAdLayer::ShowBanner(std::weak_ptr<BannerView> banner, HouseAdCreative creative) {
    auto live = banner.lock();
    if (!live || !banner_.root) return;
    bannerAd_ = std::move(banner);
    auto* rt = banner_.root->GetComponent<RectTransform>();
    // Anchor and pivot share the edge value, 1 for top and 0 for bottom, so a zero offset puts the
    // strip flush against the edge and inside the parent.
    const float edge = live->position() == AdPosition::Top ? 1.f : 0.f;
    if (rt) {
        rt->SetAnchors({0.5f, edge}, {0.5f, edge});
        rt->SetPivot({0.5f, edge});
        rt->SetAnchoredPosition({0, 0});
    }
    banner_.headline->text = creative.headline;
    banner_.line->text = creative.lines.empty() ? std::string() : creative.lines.front();
    banner_.picture->sprite =
        creative.pictures.empty() ? nullptr : LoadPicture(world(), creative.pictures.front());
    banner_.root->SetAsFirstSibling();
    banner_.root->SetActive(true);
}

// Asks for the object as well as the view: after the game drops the banner, the strip stays active
// until the next OnUpdate hides it.
bool HouseAdLayer::IsBannerShown() const {
    return banner_.root && banner_.root->activeSelf() && !bannerAd_.expired();
}

// The flag lets through only changes, so a call with false lifts a pause that this layer asked for
// and otherwise leaves the audio alone.
void HouseAdLayer::PauseGameAudio(bool paused) {
    if (audioPaused_ == paused) return;
    audioPaused_ = paused;
    if (Audio* audio = world().service<Audio>()) audio->SetPaused(paused);
}

// Must stay one JSON object with braces at both ends: HouseAdService::StateJson cuts off the first
// and last character and splices the rest into its own object.
std::string HouseAdLayer::StateJson() const {
    std::string out = "{\"onScreen\":";
    if (presenting_) {
        out += std::string("{\"format\":") + JsonString(AdFormatName(format_)) +
               ",\"headline\":" + JsonString(current_.creative.headline) +
               ",\"watched\":" + JsonNumber(watched_, 2) +
               ",\"secondsLeft\":" + JsonNumber(secondsLeft(), 2) +
               ",\"canClose\":" + (canClose() ? "true" : "false") +
               ",\"rewardEarned\":" + (earned_ ? "true" : "false") +
               ",\"confirming\":" + (confirming() ? "true" : "false") + "}";
    } else {
        out += "null";
    }
    out += std::string(",\"banner\":") + (IsBannerShown() ? "true" : "false") + "}";
    return out;
}

}  // namespace qw::sdk
