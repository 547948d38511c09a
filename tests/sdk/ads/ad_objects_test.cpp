// Each ad format answers a report with its own event, once, and a report it has no event for
// with an error line naming the unit, raising nothing.
#include "sdk/ads/ad_objects.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/main_thread_queue.hpp"

namespace qw::sdk::test {
namespace {

// The test walks this list for each format, so a report left out of it is checked for none of
// them.
constexpr AdReport kReports[] = {AdReport::Loaded, AdReport::FailedToLoad, AdReport::Opening,
                                 AdReport::Closed, AdReport::FailedToShow, AdReport::EarnedReward};

// Notes every event an ad object of any format raises by the report's name.
void RecordEvents(AdObject& ad, std::vector<std::string>& raised) {
    // The strings pushed here must match what AdReportName gives, because the test compares the
    // two directly.
    ad.OnAdLoaded.Add([&raised] { raised.push_back("loaded"); });
    ad.OnAdFailedToLoad.Add([&raised](const AdError&) { raised.push_back("load-failed"); });
    ad.OnAdOpening.Add([&raised] { raised.push_back("opening"); });
    ad.OnAdClosed.Add([&raised] { raised.push_back("closed"); });
    // Events beyond the common four exist only on some formats. The casts find them at run time,
    // and a banner passes both by; a rewarded ad is a full-screen ad too and gets both.
    if (auto* full = dynamic_cast<FullScreenAd*>(&ad))
        full->OnAdFailedToShow.Add([&raised](const AdError&) { raised.push_back("show-failed"); });
    if (auto* rewarded = dynamic_cast<RewardedAd*>(&ad))
        rewarded->OnUserEarnedReward.Add([&raised](const Reward&) { raised.push_back("reward"); });
}

struct FormatCase {
    const char* name;
    std::vector<std::string> events;  // the reports the format has an event for
};

class AdFormatReports : public testing::TestWithParam<FormatCase> {};

TEST_P(AdFormatReports, RaiseTheirOwnEventOnceAndTheRestAreErrorLines) {
    const auto queue = std::make_shared<MainThreadQueue>();
    // The name does double duty: it picks the class to build and is the word expected in the error
    // line.
    const std::string name = GetParam().name;
    std::shared_ptr<AdObject> ad;
    if (name == "interstitial")
        ad = std::make_shared<InterstitialAd>("unit", std::weak_ptr<AdBackend>{}, queue);
    else if (name == "rewarded")
        ad = std::make_shared<RewardedAd>("unit", std::weak_ptr<AdBackend>{}, queue);
    else
        ad = std::make_shared<BannerView>("unit", AdSize::Banner(), AdPosition::Bottom,
                                          std::weak_ptr<AdBackend>{}, queue);
    std::vector<std::string> raised;
    RecordEvents(*ad, raised);

    for (AdReport report : kReports) {
        SCOPED_TRACE(AdReportName(report));
        raised.clear();
        // A fresh capture for each report, so an error line from one cannot answer for the next.
        LogCapture log;
        ad->Post(report);
        // Post leaves the report on the queue; running the queue here is what raises the event.
        // The backend pointer is empty throughout, as a posted report needs none.
        queue->RunPending();
        const std::vector<std::string>& own = GetParam().events;
        if (std::find(own.begin(), own.end(), AdReportName(report)) != own.end()) {
            // Comparing the whole list catches a second raising and a wrong event as well as a
            // missing one.
            EXPECT_EQ(raised, std::vector<std::string>{AdReportName(report)});
            EXPECT_TRUE(log.errors().empty());
        } else {
            EXPECT_TRUE(raised.empty());
            EXPECT_TRUE(log.HasError("ad unit 'unit': the ad service reported '" +
                                     std::string(AdReportName(report)) + "', which a " + name +
                                     " ad does not have"));
        }
    }
}

// The event lists grow by format: a banner has four, an interstitial adds show-failed, and a
// rewarded ad adds reward to those. The last argument names each case after its format, so the
// names must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Formats, AdFormatReports,
    testing::Values(
        FormatCase{"interstitial", {"loaded", "load-failed", "opening", "closed", "show-failed"}},
        FormatCase{"rewarded",
                   {"loaded", "load-failed", "opening", "closed", "show-failed", "reward"}},
        FormatCase{"banner", {"loaded", "load-failed", "opening", "closed"}}),
    [](const testing::TestParamInfo<FormatCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qw::sdk::test
