// The rate-us screen: choosing stars lights them up to the one chosen; submitting opens the
// store page for 3 stars or more and the feedback mail for 1 or 2, and counts as submitted
// whatever the system does with the URL; the mail's subject carries the device's model name
// escaped so that it stays one field of the URL.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/transform.hpp"
#include "game/player/rate_game.hpp"
#include "game/screens/rate_us/feedback_mail.hpp"
#include "tests/game/screens/rate_us/rate_us_scene.hpp"

namespace qw::game::test {
namespace {

// The fields of a URL's query, percent-decoded: what a mail composer reads.
std::map<std::string, std::string> QueryFields(const std::string& url) {
    auto decode = [](const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Both digits must be present, so a percent sign cut off at the end of the text is
            // kept as it stands. A plus sign is kept too and does not become a space.
            if (text[i] == '%' && i + 2 < text.size()) {
                // For "%20", stoi reads "20" in base 16 as 32, a space. The index then skips the
                // two digits and the loop's own step skips the percent sign. Characters that are
                // not hex digits make stoi throw, which fails the test.
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    std::map<std::string, std::string> fields;
    // Without a question mark, find gives npos, and adding 1 wraps to 0, so the whole text is
    // taken as the query.
    std::string query = url.substr(url.find('?') + 1);
    // The fragment is cut off before the split, so an unescaped hash in a model name would lose
    // the rest of the subject and the body with it.
    const std::size_t hash = query.find('#');
    if (hash != std::string::npos) query.resize(hash);
    std::size_t start = 0;
    // Equality is let in so that an empty last field is still read. For "subject=A&body=" (15
    // characters) the pairs start at 0 and 10; the second ends at 15, start becomes 16 and the
    // loop stops.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        // Splitting comes before decoding, so an escaped "&" or "=" inside a value cannot divide
        // it. A pair without "=" gets an empty value, and a repeated name keeps the last value.
        fields[decode(pair.substr(0, eq))] =
            eq == std::string::npos ? "" : decode(pair.substr(eq + 1));
        start = end + 1;
    }
    return fields;
}

TEST(RateUsPanel, OnShowingNoStarIsLitAndSubmitIsHidden) {
    RateUsScene s;
    s.Show();
    ASSERT_EQ(s.panel->starList.size(), 5u);
    EXPECT_EQ(s.Lights(), ".....");
    EXPECT_FALSE(s.SubmitShown());
    EXPECT_FALSE(s.panel->goTopMask->activeSelf());
}

TEST(RateUsPanel, AStarLightsItselfAndThoseBeforeItEachWithAPulse) {
    RateUsScene s;
    s.Show();
    s.ClickStar(4);
    EXPECT_EQ(s.Lights(), "****.");
    EXPECT_EQ(s.panel->selection(), 4);
    EXPECT_TRUE(s.SubmitShown());
    // The pulse has gone back to rest by the end, so the largest scale is collected frame by
    // frame.
    float peak[5] = {};
    for (int frame = 0; frame < 32; ++frame) {  // half a second
        s.Run(kFrame);
        for (int i = 0; i < 5; ++i)
            peak[i] = std::max(peak[i], s.panel->starList[i]->transform().localScale().x);
    }
    for (int i = 0; i < 5; ++i) {
        // Four stars were chosen, so indexes 0 to 3 must reach the pulse scale and the fifth must
        // never leave 1. The tolerance is looser than for the rest scale below, as a frame may
        // fall just beside the peak.
        EXPECT_NEAR(peak[i], i < 4 ? RateStarView::kPulseScale : 1.f, 2e-3f) << "star " << i + 1;
        EXPECT_NEAR(s.panel->starList[i]->transform().localScale().x, 1.f, 1e-4f);
    }

    // A lower choice must also put out stars 3 and 4, which the first one lit.
    s.ClickStar(2);
    EXPECT_EQ(s.Lights(), "**...");
    EXPECT_EQ(s.panel->selection(), 2);
}

TEST(RateUsPanel, ThreeStarsOrMoreOpenTheStorePageOneOrTwoTheFeedbackMail) {
    const std::string store = std::string(kStorePage) + "com.quarrelwick.game";
    const std::string mail = std::string("mailto:") + kFeedback +
                             "?subject=Feedback%20to%20Quarrelwick(Pixel%207)&body=";
    // Indexed by stars - 1: one and two stars give the mail, three to five the store page.
    const std::string expected[] = {mail, mail, store, store, store};
    for (int stars = 1; stars <= 5; ++stars) {
        RateUsScene s;
        s.Show();
        s.ClickStar(stars);
        s.Submit();
        // The whole list is compared, so opening a second URL, or both kinds, would fail as well.
        EXPECT_EQ(s.device.openedUrls(), std::vector<std::string>{expected[stars - 1]})
            << stars << " stars";
        EXPECT_TRUE(RateGame::IsRateGameComplte()) << stars << " stars";
        EXPECT_FALSE(s.panel->IsShown());
    }
}

TEST(RateUsPanel, TheRatingCountsAsSubmittedWhenNothingCouldBeOpened) {
    RateUsScene s;
    // The device reports failure but still records the URL, so the one attempt can be counted
    // below.
    s.device.SetOpenUrlResult(false);
    s.Show();
    s.ClickStar(1);
    s.Submit();
    EXPECT_EQ(s.device.openedUrls().size(), 1u);
    EXPECT_TRUE(RateGame::IsRateGameComplte());
}

TEST(RateUsPanel, EachShowingAsksForAFreshChoiceAndWorksAfterASubmission) {
    RateUsScene s;
    s.Show();
    s.ClickStar(5);
    s.Submit();
    // From the pause screen later: the choice is kept but must be made again to submit.
    s.Show();
    EXPECT_EQ(s.panel->selection(), 5);
    EXPECT_FALSE(s.SubmitShown());
    // Submit raises the button's event directly, which works even while the button is hidden. The
    // panel itself must therefore refuse, and not rely on the button being out of reach.
    s.Submit();
    EXPECT_EQ(s.device.openedUrls().size(), 1u) << "no submission without a choice";
    s.ClickStar(2);
    s.Submit();
    ASSERT_EQ(s.device.openedUrls().size(), 2u);
    // Searching backwards from position 0 can match only at the start, so 0 means that the URL
    // begins with "mailto:".
    EXPECT_EQ(s.device.openedUrls()[1].rfind("mailto:", 0), 0u);
}

// A device's raw model name and the exact escaped subject expected for it in the URL.
struct ModelCase {
    const char* what;
    std::string model;
    std::string subjectInUrl;
};

TEST(FeedbackMail, TheModelNameStaysInsideTheSubjectWhateverItHolds) {
    const ModelCase cases[] = {
        {"plain", "Pixel7", "Feedback%20to%20Quarrelwick(Pixel7)"},
        {"spaces", "Galaxy S23 Ultra", "Feedback%20to%20Quarrelwick(Galaxy%20S23%20Ultra)"},
        {"ampersand", "A&B", "Feedback%20to%20Quarrelwick(A%26B)"},
        {"equals", "x=1", "Feedback%20to%20Quarrelwick(x%3D1)"},
        {"question mark", "Why?", "Feedback%20to%20Quarrelwick(Why%3F)"},
        {"hash", "No#5", "Feedback%20to%20Quarrelwick(No%235)"},
        {"a field of its own", "X&body=hi&cc=evil@example.com",
         "Feedback%20to%20Quarrelwick(X%26body%3Dhi%26cc%3Devil@example.com)"},
        {"plus and percent", "A+B 100%", "Feedback%20to%20Quarrelwick(A%2BB%20100%25)"},
        {"not ASCII", "Xperia \xE2\x85\xA9", "Feedback%20to%20Quarrelwick(Xperia%20%E2%85%A9)"},
        {"empty", "", "Feedback%20to%20Quarrelwick()"},
    };
    for (const ModelCase& c : cases) {
        const std::string url = MailtoUrl(kFeedback, FeedbackSubject(c.model), "");
        // The exact text pins down what is escaped and how; reading it back below shows that a
        // composer gets the original name again.
        EXPECT_EQ(url, std::string("mailto:") + kFeedback + "?subject=" + c.subjectInUrl + "&body=")
            << c.what;
        const auto fields = QueryFields(url);
        // Left unescaped, the model with "&body=" and "&cc=" in it would add a cc field and make
        // three, and the one with a hash would cut the body off and leave one.
        EXPECT_EQ(fields.size(), 2u) << c.what << ": subject and body, nothing more";
        EXPECT_EQ(fields.at("subject"), "Feedback to Quarrelwick(" + c.model + ")") << c.what;
        EXPECT_EQ(fields.at("body"), "") << c.what;
    }
}

TEST(FeedbackMail, TheScreenWritesWithTheDevicesModelName) {
    RateUsScene s;
    // Set after the scene has built the screen with "Pixel 7", so the name must be read later than
    // that, not kept from the building.
    s.device.SetModelName("Note 9 & Co?#=");
    s.Show();
    s.ClickStar(2);
    s.Submit();
    ASSERT_EQ(s.device.openedUrls().size(), 1u);
    const auto fields = QueryFields(s.device.openedUrls()[0]);
    EXPECT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields.at("subject"), "Feedback to Quarrelwick(Note 9 & Co?#=)");
}

}  // namespace
}  // namespace qw::game::test
