/*
 * Drives the house ad service through whole ad lives in a small world: load, wait, show, click,
 * close. The fixture puts a game screen under an ad layer with plain test views, and time passes
 * only when Run steps the world, so waits are exact to a frame. Reports reach the game's handlers
 * on a later frame, which is why a short run comes between an action and the check of its reports.
 * Record gathers them as strings in one list, in the order they came, even when several ads are in
 * play.
 */
#include "sdk/ads/house/house_ad_service.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/picture_preloader.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/recording_audio.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_raycaster.hpp"
#include "tests/engine/ui/draw_list_helpers.hpp"
#include "tests/sdk/ads/house/house_test_views.hpp"
#include "tests/support/fake_text_rasterizer.hpp"
#include "tests/support/media_fixtures.hpp"

namespace qw::sdk::test {
namespace {

// Twenty frames to a second. The tests check just before and just after a deadline, so their
// margins are a few of these frames.
constexpr float kDt = 0.05f;

// The audio stands before the world that holds a pointer to it, so it is built first and destroyed
// last. Handlers added by Record capture this fixture, which must stay where it is while the ads
// live.
struct HouseFixture {
    RecordingAudio audio;
    World world;
    Button* gameButton = nullptr;
    HouseAdLayer* layer = nullptr;
    std::shared_ptr<HouseAdService> service;
    std::vector<std::string> reports;

    // The tests expect the first ad served to be The Harbour, and its two lines let them see the
    // slide change. Neither creative has pictures, so a test that needs them brings its own
    // inventory.
    explicit HouseFixture(HouseAdSettings settings = {},
                          std::vector<HouseAdCreative> inventory = {
                              {"Next case: The Harbour",
                               {"Gulls, salt and secrets.", "A sea chest with a brand new lock."},
                               {}},
                              {"Next case: The Museum", {"The museum closes at six."}, {}},
                          }) {
        world.SetService<Audio>(&audio);
        // The game's screen, under the ads: one button over all of it.
        Canvas* game = Canvas::Create(world, "Canvas");
        // It covers the screen, so a tap that got past an ad would land on it.
        GameObject* button = FillingBox(game->gameObject(), "play");
        button->AddComponent<Image>();
        gameButton = button->AddComponent<Button>();

        Canvas* ads = Canvas::Create(world, "AdLayer");
        // The canvas is off while the layer is added, so that the templates are in place before
        // the layer first becomes active.
        ads->gameObject().SetActive(false);
        layer = ads->gameObject().AddComponent<HouseAdLayer>();
        layer->templates = TestTemplates();
        ads->gameObject().SetActive(true);
        // The lambda keeps its own copy of the inventory, so the service can ask for it after the
        // constructor's argument is gone.
        service = std::make_shared<HouseAdService>(
            world.mainThread(), settings, [inventory] { return inventory; }, layer);
    }

    template <class Ad>
    std::shared_ptr<Ad> Record(std::shared_ptr<Ad> ad) {
        ad->OnAdLoaded.Add([this] { reports.push_back("loaded"); });
        ad->OnAdFailedToLoad.Add([this](const AdError& e) {
            // The code goes into the string so that tests can tell failures apart: 1 for a missing
            // unit id, 3 for no ad to give.
            reports.push_back("load-failed:" + std::to_string(e.code));
        });
        ad->OnAdOpening.Add([this] { reports.push_back("opening"); });
        ad->OnAdClosed.Add([this] { reports.push_back("closed"); });
        // Decided at compile time, since a banner has no such event and the line would not compile
        // for one.
        if constexpr (!std::is_same_v<Ad, BannerView>)
            ad->OnAdFailedToShow.Add([this](const AdError&) { reports.push_back("show-failed"); });
        if constexpr (std::is_same_v<Ad, RewardedAd>)
            ad->OnUserEarnedReward.Add([this](const Reward&) { reports.push_back("reward"); });
        return ad;
    }

    void Run(float seconds) {
        // Adding a half rounds to the nearest frame. Without it a quotient a hair under 28, as 1.4
        // / 0.05 may give, would be cut to 27.
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }
    template <class Ad>
    void Load(const std::shared_ptr<Ad>& ad) {
        ad->LoadAd({});
        // Two frames beyond the load time, so that the report has been raised by the time this
        // returns.
        Run(service->settings().loadSeconds + 2 * kDt);
    }
    // Raises the event directly, without a raycast, so even a hidden button can be clicked. The
    // interstitial test depends on that.
    void Click(Button* button) { button->onClick.Raise(); }
};

TEST(HouseAdService, StartsUpAfterItsStartUpTimeWithItsAdapterReady) {
    HouseAdSettings settings;
    settings.initSeconds = 1.5f;
    HouseFixture f(settings);
    double doneAt = -1;
    InitializationStatus status;
    f.service->Initialize([&](const InitializationStatus& s) {
        doneAt = f.world.time().time;
        status = s;
    });
    // 28 frames end at 1.4 s, just short of the start-up time; the next four pass it. The
    // tolerance below leaves room for about two frames of lateness.
    f.Run(1.4f);
    EXPECT_LT(doneAt, 0);
    f.Run(0.2f);
    EXPECT_NEAR(doneAt, 1.5, 0.11);
    ASSERT_EQ(status.adapterStatusMap.size(), 1u);
    EXPECT_EQ(status.adapterStatusMap[0].first, "HouseAds");
    EXPECT_EQ(status.adapterStatusMap[0].second.initializationState, AdapterState::Ready);
}

TEST(HouseAdService, ALoadTakesItsTimeAndGetsAnAdAsOftenAsTheFillRateSays) {
    struct Case {
        float fillRate;
        bool emptyInventory;
        std::string expected;
    };
    // An empty inventory fails with the same code as a fill rate of 0: either way there was no ad
    // to give.
    const Case cases[] = {
        {1, false, "loaded"},
        {0, false, "load-failed:3"},
        {1, true, "load-failed:3"},
    };
    for (const Case& c : cases) {
        HouseAdSettings settings;
        settings.loadSeconds = 2;
        settings.fillRate = c.fillRate;
        // The one creative has neither lines nor pictures, so this also shows that a headline
        // alone is enough to load.
        HouseFixture f(settings, c.emptyInventory ? std::vector<HouseAdCreative>{}
                                                  : std::vector<HouseAdCreative>{{"ad", {}, {}}});
        auto ad = f.Record(f.service->CreateInterstitialAd("unit"));
        ad->LoadAd({});
        f.Run(1.9f);
        EXPECT_TRUE(f.reports.empty());
        f.Run(0.2f);
        EXPECT_EQ(f.reports, std::vector<std::string>{c.expected}) << c.fillRate;
    }
}

TEST(HouseAdService, AFillRateBetweenGivesSomeAdsAndSomeFailures) {
    HouseAdSettings settings;
    settings.fillRate = 0.5f;
    settings.loadSeconds = 0;
    HouseFixture f(settings);
    int loaded = 0;
    int failed = 0;
    for (int i = 0; i < 40; ++i) {
        // A new ad object each time, kept alive until its frames have run, so that its answer has
        // somewhere to arrive.
        auto ad = f.service->CreateRewardedAd("unit");
        ad->OnAdLoaded.Add([&] { ++loaded; });
        ad->OnAdFailedToLoad.Add([&](const AdError&) { ++failed; });
        ad->LoadAd({});
        f.Run(3 * kDt);
    }
    // Each load is answered once, by an ad or by a failure. The bounds below are loose, well under
    // the 20 expected of each, so that chance does not fail the test.
    EXPECT_EQ(loaded + failed, 40);
    EXPECT_GT(loaded, 8);
    EXPECT_GT(failed, 8);
}

TEST(HouseAdService, AnInterstitialCanBeClosedAfterItsWaitOnly) {
    HouseFixture f;
    auto ad = f.Record(f.service->CreateInterstitialAd("unit"));
    f.Load(ad);
    f.reports.clear();
    ad->Show();
    f.Run(2 * kDt);
    // The list was cleared after the load, so it holds only what the show brought.
    EXPECT_EQ(f.reports, std::vector<std::string>{"opening"});
    EXPECT_TRUE(f.layer->view().root->activeInHierarchy());
    EXPECT_EQ(f.layer->view().headline->text, "Next case: The Harbour");
    EXPECT_EQ(f.layer->view().line->text, "Gulls, salt and secrets.");
    // Seconds left are rounded up: with about 4.9 to go the label says 5, and after three more
    // seconds about 1.9 reads as 2.
    EXPECT_EQ(f.layer->view().closeIn->text, "5");
    EXPECT_FALSE(f.layer->view().close->gameObject().activeInHierarchy());
    EXPECT_FALSE(f.layer->view().progressBar->activeInHierarchy());
    EXPECT_TRUE(f.layer->view().footer->activeInHierarchy());
    EXPECT_TRUE(f.audio.IsPaused());

    f.Run(3);
    EXPECT_EQ(f.layer->view().closeIn->text, "2");
    f.Click(f.layer->view().close);  // not there yet: nothing happens
    f.Run(2 * kDt);
    EXPECT_EQ(f.reports, std::vector<std::string>{"opening"});

    // Brings the time on screen to about 5.2 s, past the five-second wait.
    f.Run(2);
    EXPECT_TRUE(f.layer->view().close->gameObject().activeInHierarchy());
    EXPECT_FALSE(f.layer->view().closeIn->gameObject().activeInHierarchy());
    f.Click(f.layer->view().close);
    // The view goes and the sound returns within the click itself; only the closed report waits
    // for the next frame.
    EXPECT_FALSE(f.layer->view().root->activeInHierarchy());
    EXPECT_FALSE(f.audio.IsPaused());
    f.Run(kDt);
    EXPECT_EQ(f.reports, (std::vector<std::string>{"opening", "closed"}));
}

TEST(HouseAdService, ARewardedAdWatchedToTheEndReportsItsRewardBeforeItsClose) {
    HouseFixture f;
    auto ad = f.Record(f.service->CreateRewardedAd("unit"));
    f.Load(ad);
    f.reports.clear();
    ad->Show();
    f.Run(0.5f);
    EXPECT_EQ(f.layer->view().countdown->text, "Reward in 15 s");
    EXPECT_TRUE(f.layer->view().progressBar->activeInHierarchy());
    EXPECT_FALSE(f.layer->view().footer->activeInHierarchy());
    f.Run(7);
    // About 7.5 of the 15 seconds are left, which rounds up to 8, and the bar stands half full.
    EXPECT_EQ(f.layer->view().countdown->text, "Reward in 8 s");
    EXPECT_NEAR(f.layer->view().progress->fillAmount, 0.5f, 0.01f);
    // The second slide of the creative.
    EXPECT_EQ(f.layer->view().line->text, "A sea chest with a brand new lock.");
    // Stops at about 14.8 s, when the reward must not have come yet; the next 0.3 s carries it
    // past 15.
    f.Run(7.3f);
    EXPECT_EQ(f.reports, std::vector<std::string>{"opening"});
    f.Run(0.3f);
    EXPECT_EQ(f.reports, (std::vector<std::string>{"opening", "reward"}));
    EXPECT_EQ(f.layer->view().countdown->text, "Reward earned!");
    EXPECT_TRUE(f.layer->view().rewardEarned->activeInHierarchy());
    EXPECT_TRUE(f.layer->IsPresenting());  // stays until the player closes it
    f.Click(f.layer->view().close);
    f.Run(kDt);
    EXPECT_EQ(f.reports, (std::vector<std::string>{"opening", "reward", "closed"}));
}

TEST(HouseAdService, ClosingARewardedAdEarlyAsksFirstAndThenClosesWithoutAReward) {
    HouseFixture f;
    auto ad = f.Record(f.service->CreateRewardedAd("unit"));
    f.Load(ad);
    f.reports.clear();
    ad->Show();
    f.Run(4);
    // Before the reward is earned, the close button opens the question instead of closing the ad.
    f.Click(f.layer->view().close);
    EXPECT_TRUE(f.layer->confirming());
    const float watched = f.layer->watched();
    f.Run(3);
    EXPECT_FLOAT_EQ(f.layer->watched(), watched);  // the countdown waits for the answer
    f.Click(f.layer->view().keepWatching);
    f.Run(1);
    EXPECT_GT(f.layer->watched(), watched);

    f.Click(f.layer->view().close);
    f.Click(f.layer->view().closeAnyway);
    // Longer than the whole ad, so a countdown still running behind the closed view would show up
    // as a reward.
    f.Run(20);
    EXPECT_EQ(f.reports, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_FALSE(f.audio.IsPaused());
}

TEST(HouseAdService, AShowFailsForAnAdNotLoadedShownAlreadyOrWhileAnotherIsUp) {
    HouseFixture f;
    // Both ads record into the same list, so the order of reports between them is checked too.
    auto first = f.Record(f.service->CreateInterstitialAd("a"));
    auto second = f.Record(f.service->CreateRewardedAd("b"));
    second->Show();  // not loaded
    f.Run(kDt);
    EXPECT_EQ(f.reports, std::vector<std::string>{"show-failed"});
    f.Load(first);
    f.Load(second);
    f.reports.clear();
    first->Show();
    second->Show();  // the interstitial is up
    first->Show();   // shown already
    f.Run(kDt);
    // One report for each call, in call order. The second failure comes from the first ad itself:
    // one load is good for one show.
    EXPECT_EQ(f.reports, (std::vector<std::string>{"opening", "show-failed", "show-failed"}));
}

TEST(HouseAdService, WhileAnAdIsUpEveryTapLandsOnTheAd) {
    HouseFixture f;
    const Vec2 centre{540, 960};
    // Checked before the ad as well, to prove that this point does reach the game's button when
    // nothing covers it.
    EXPECT_EQ(RaycastUi(f.world, centre).object, &f.gameButton->gameObject());
    auto ad = f.Record(f.service->CreateInterstitialAd("unit"));
    f.Load(ad);
    ad->Show();
    f.Run(kDt);
    GameObject* hit = RaycastUi(f.world, centre).object;
    ASSERT_NE(hit, nullptr);
    // Either the ad's background or a part on top of it will do, as long as the game's button is
    // not what was hit.
    EXPECT_TRUE(hit == f.layer->view().root || hit->IsDescendantOf(f.layer->view().root));
}

TEST(HouseAdService, ABannerShowsAtTheBottomWhileItsObjectLivesAndNeedsAUnitId) {
    HouseFixture f;
    auto failing = f.Record(f.service->CreateBannerView("", AdSize::Banner(), AdPosition::Bottom));
    f.Load(failing);
    EXPECT_EQ(f.reports, std::vector<std::string>{"load-failed:1"});
    // The ad object is still alive here, so it is the failed load that keeps the banner away.
    EXPECT_FALSE(f.layer->IsBannerShown());
    f.reports.clear();
    {
        // The inner block ends the banner's life. Dropping the last pointer is the only thing that
        // takes it down, and the view is gone a frame later.
        auto banner = f.Record(
            f.service->CreateBannerView("banner-unit", AdSize::Banner(), AdPosition::Bottom));
        f.Load(banner);
        EXPECT_EQ(f.reports, std::vector<std::string>{"loaded"});
        EXPECT_TRUE(f.layer->IsBannerShown());
        EXPECT_EQ(f.layer->bannerView().headline->text, "Next case: The Harbour");
    }
    f.Run(kDt);
    EXPECT_FALSE(f.layer->IsBannerShown());
    EXPECT_FALSE(f.layer->bannerView().root->activeSelf());
}

// A full-screen ad's pictures are decoded while it waits to be shown, so that its first frame on
// screen does not decode them; each format holds the pictures of its latest load only.
TEST(HouseAdService, ALoadedFullScreenAdsPicturesAreDecodedBeforeItIsShown) {
    qw::test::TempFolder dir;
    for (const char* name : {"ads/harbour.png", "ads/museum.png", "ads/pier.png"})
        qw::test::WritePng(dir.File(name), 4, 4, 0x336699ff);
    Resources resources{{dir.path()}};
    HouseAdSettings settings;
    settings.loadSeconds = 0.1f;
    // Two pictures in the first creative and one in the second, so the held counts, 2 and 1, tell
    // which creative each format got.
    HouseFixture f(settings, {{"Next case: The Harbour", {"Gulls."}, {"ads/harbour", "ads/pier"}},
                              {"Next case: The Museum", {"At six."}, {"ads/museum"}}});
    f.world.SetService<Resources>(&resources);
    PicturePreloader& preloader = PicturePreloader::Of(f.world);
    const auto runUntilDecoded = [&] {
        // The sleep gives decoding real time, which stepping the world does not. The limit ends
        // the wait if a picture never finishes, and the checks after it then fail instead of
        // hanging.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (preloader.pending() > 0 && std::chrono::steady_clock::now() < until) {
            f.Run(kDt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        f.Run(kDt);
    };

    auto interstitial = f.Record(f.service->CreateInterstitialAd("unit"));
    f.Load(interstitial);
    runUntilDecoded();
    EXPECT_EQ(preloader.held("house ad: interstitial"), 2u);
    const std::shared_ptr<Texture> harbour = resources.CachedTexture("ads/harbour");
    ASSERT_NE(harbour, nullptr) << "decoded before the show";
    EXPECT_NE(resources.CachedTexture("ads/pier"), nullptr);

    auto rewarded = f.Record(f.service->CreateRewardedAd("unit"));
    f.Load(rewarded);
    runUntilDecoded();
    EXPECT_EQ(preloader.held("house ad: rewarded"), 1u);
    EXPECT_EQ(preloader.held("house ad: interstitial"), 2u) << "another format's load keeps them";

    interstitial->Show();
    f.Run(kDt);
    ASSERT_NE(f.layer->view().picture->sprite, nullptr);
    // Compares pointers: the sprite must use the very texture decoded earlier, not an equal one
    // made again.
    EXPECT_EQ(f.layer->view().picture->sprite->texture, harbour) << "shown from the decode";
}

TEST(HouseAdService, ALoadedFullScreenAdsTextsAreMadeBeforeItIsShown) {
    struct Case {
        const char* name;
        bool rewarded;
        std::string countdown;
    };
    for (const Case& c :
         {Case{"interstitial", false, "5"}, Case{"rewarded", true, "Reward in 15 s"}}) {
        SCOPED_TRACE(c.name);
        HouseFixture f;
        qw::test::FakeTextRasterizer raster;
        f.world.SetService<TextRasterizer>(&raster);
        std::shared_ptr<FullScreenAd> ad;
        if (c.rewarded)
            ad = f.service->CreateRewardedAd("unit");
        else
            ad = f.service->CreateInterstitialAd("unit");
        f.Load(ad);
        f.Run(2);  // a label a frame
        std::vector<std::string> madeOnScreen;
        // Set only after the labels had time to be made, so the list holds just the texts drawn
        // after that.
        raster.onRasterize = [&](const TextRequest& r) { madeOnScreen.push_back(r.text); };

        ad->Show();
        for (int i = 0; i < 3; ++i) {
            f.Run(kDt);
            // Building the draw list is what asks for a label's texture, so each frame must be
            // drawn for a late one to be noticed.
            qw::test::BuildDrawList(f.world);
        }
        EXPECT_EQ(madeOnScreen, std::vector<std::string>{});
        const HouseAdView& view = f.layer->view();
        // The formats count down in different labels: an interstitial in closeIn, a rewarded ad
        // inside its progress bar.
        const Text* countdown = c.rewarded ? view.countdown : view.closeIn;
        for (const Text* label : std::vector<const Text*>{view.headline, view.line, countdown}) {
            ASSERT_NE(label->texture(), nullptr);
            // The fake rasterizer names a texture after its text, so this shows that the texture
            // belongs to the words now in the label.
            EXPECT_EQ(label->texture()->name, label->text);
        }
        EXPECT_EQ(countdown->text, c.countdown);

        // The story's next line was made with the first.
        f.Run(HouseAdLayer::kSlideSeconds);
        qw::test::BuildDrawList(f.world);
        EXPECT_EQ(view.line->text, "A sea chest with a brand new lock.");
        // Counts this line alone, as the countdown has moved on meanwhile and its newer texts may
        // have been made on screen.
        EXPECT_EQ(std::count(madeOnScreen.begin(), madeOnScreen.end(), view.line->text), 0);
    }
}

}  // namespace
}  // namespace qw::sdk::test
