/*
 * Drives AdBannerView through waiting, retrying and loaded on the scripted ad service. The number
 * of banner load requests tells whether the view asked once, asked again or kept still. Answers
 * come from Deliver and take effect in the frame stepped after it.
 */
#include "game/ads/ad_banner_view.hpp"

#include <gtest/gtest.h>

#include "tests/game/ads/ad_fixture.hpp"

namespace qw::game::test {
namespace {

using sdk::AdFormat;
using sdk::AdReport;

struct BannerFixture {
    AdFixture f{false};
    AdBannerView* banner = nullptr;

    BannerFixture() {
        // Hold leaves a request unanswered, so nothing reaches the view until a test delivers it.
        f.sdk->defaultLoad = sdk::ScriptedAdService::LoadOutcome::Hold;
        banner = f.world.CreateObject("banner")->AddComponent<AdBannerView>();
    }
    int requests() const { return f.sdk->LoadCount(AdFormat::Banner); }
};

TEST(AdBannerView, RequestsOnceTheServiceIsUpAndNotBefore) {
    BannerFixture b;
    b.f.Step(20);
    EXPECT_EQ(b.requests(), 0);
    EXPECT_STREQ(b.banner->stateName(), "waiting");
    b.f.sdk->CompleteInitialization();
    b.f.Step();
    EXPECT_EQ(b.requests(), 1);
    b.f.Step(20);
    EXPECT_EQ(b.requests(), 1);
    EXPECT_EQ(b.f.sdk->loadRequests()[0].adUnitId, AdManager::BannerId);
}

TEST(AdBannerView, AFailureIsRetriedTenSecondsLaterAndTwoFailuresMakeOneRetry) {
    BannerFixture b;
    b.f.sdk->CompleteInitialization();
    b.f.Step();
    ASSERT_EQ(b.requests(), 1);
    b.f.sdk->Deliver(AdFormat::Banner, AdReport::FailedToLoad, 2);
    b.f.Step();
    EXPECT_STREQ(b.banner->stateName(), "retrying");
    // The failures arrived in the step above, so 9.9 s stays short of the ten and the next 0.2 s
    // passes them. A retry for each failure would bring the count to 3.
    b.f.Run(9.9);
    EXPECT_EQ(b.requests(), 1);
    b.f.Run(0.2);
    EXPECT_EQ(b.requests(), 2);
    b.f.Run(30);
    EXPECT_EQ(b.requests(), 2);  // the second request waits for its answer
}

TEST(AdBannerView, ALoadedBannerIsNeverRequestedAgain) {
    BannerFixture b;
    b.f.sdk->CompleteInitialization();
    b.f.Step();
    b.f.sdk->Deliver(AdFormat::Banner, AdReport::Loaded);
    b.f.Step();
    EXPECT_STREQ(b.banner->stateName(), "loaded");
    b.f.Run(60);
    EXPECT_EQ(b.requests(), 1);
    EXPECT_NE(b.banner->bannerView, nullptr);
}

TEST(AdBannerView, AStartAfterTheServiceIsUpRequestsInItsFirstFrame) {
    AdFixture f;
    f.Step();
    ASSERT_TRUE(AdManager::IsAdSdkReady());
    // The start-up is already over when the view is created, so it has to check for readiness and
    // cannot count on hearing of it.
    f.world.CreateObject("banner")->AddComponent<AdBannerView>();
    f.Step();
    EXPECT_EQ(f.sdk->LoadCount(AdFormat::Banner), 1);
}

}  // namespace
}  // namespace qw::game::test
