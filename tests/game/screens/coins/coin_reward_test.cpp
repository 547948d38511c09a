// The coin reward: credited at once, ten coins flying into a counter that counts up, and the
// counters that follow the balance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/screens/coins/blend_move_effect.hpp"
#include "game/screens/coins/collect_coin_view.hpp"
#include "game/screens/coins/text_player_coin.hpp"
#include "tests/game/screens/screen_scene.hpp"

namespace qw::game::test {
namespace {

// A counter: a label and an icon.
TextPlayerCoin* MakeCounter(GameObject& parent, const std::string& name, Vec2 at) {
    // Left inactive so that the label and the icon are in place before the counter first runs; the
    // caller switches it on.
    GameObject* obj = CreateUiObject(parent, name, false);
    obj->GetComponent<RectTransform>()->SetAnchoredPosition(at);
    auto* counter = obj->AddComponent<TextPlayerCoin>();
    counter->textCoin = CreateUiObject(*obj, "text")->AddComponent<Text>();
    counter->coinIcon = CreateUiObject(*obj, "icon")->AddComponent<Image>();
    return counter;
}

// A screen with a counter and a reward view, the view holding the effect that sends the coins. The
// screen is activated only when everything is wired together.
struct CoinScene {
    ScreenScene s;
    GameObject* screen = CreateUiObject(s.ui(), "screen", false);
    TextPlayerCoin* counter = MakeCounter(*screen, "counter", {300, 700});
    CollectCoinView* view = nullptr;
    BlendMoveEffect* fx = nullptr;
    AudioClipPtr coinClip = s.audio.Load("sound/coin");

    CoinScene() {
        // Takes effect only when the screen above it is activated at the end of the constructor.
        counter->gameObject().SetActive(true);
        // The view stays inactive when the screen comes up; Collect turns it on for the length of
        // a flight.
        GameObject* viewObj = CreateUiObject(*screen, "collect", false);
        view = viewObj->AddComponent<CollectCoinView>();
        GameObject* fxObj = CreateUiObject(*viewObj, "fx");
        fxObj->GetComponent<RectTransform>()->SetAnchoredPosition({-200, -400});
        fx = fxObj->AddComponent<BlendMoveEffect>();
        // Each coin flies for 0.5 s and they leave 0.125 s apart, so the tenth leaves at 9 * 0.125
        // = 1.125 s and lands at 1.625 s. The runs of 2 s and more below outlast a whole flight.
        fx->time = 0.5f;
        fx->interval = 0.125f;
        fx->itemPrefab = Template("coin", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            root.AddComponent<Image>();
        });
        view->fxMove = fx;
        view->playerCoin = counter;
        view->clipCoin = coinClip;
        screen->SetActive(true);
        s.world.Step(kFrame);
    }
    PlayerData& player() { return PlayerData::Ins(); }
    std::string label() const { return counter->textCoin->text; }
    int coinSounds() const {
        int n = 0;
        for (const auto& path : s.audio.AudibleOneShots()) n += path == "sound/coin";
        return n;
    }
};

TEST(CollectCoinView, CreditsAtOnceThenCountsUpCoinByCoin) {
    struct Case {
        int reward;
        // The reward counter's label as it changes, frame by frame: one step per coin; the
        // tenth coin and the completion land in the same frame.
        std::vector<int> changes;
    };
    // Each coin adds the reward divided by ten in whole numbers, and the end sets the exact
    // balance. For 55 the step is 5: nine coins take 120 to 165 and the last frame goes straight
    // to 175. For 5 the step is 0, so the label stands still until the end.
    const Case cases[] = {
        {50, {125, 130, 135, 140, 145, 150, 155, 160, 165, 170}},
        {55, {125, 130, 135, 140, 145, 150, 155, 160, 165, 175}},  // the remainder at the end
        {5, {125}},                                                // 5 / 10 coins: no steps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        CoinScene f;
        f.player().SetCoin(120);
        // A counter that has no part in the reward shows the new balance at once, while the
        // reward's own counter is held at the old one to count up.
        TextPlayerCoin* other = MakeCounter(f.s.ui(), "other counter", {0, 0});
        other->gameObject().SetActive(true);
        int ends = 0;
        f.view->Collect(c.reward, [&] { ++ends; });
        EXPECT_EQ(f.player().Coin(), 120 + c.reward) << "credited before anything flies";
        EXPECT_EQ(std::get<int>(f.s.store.saved().at("Coin")), 120 + c.reward) << "and saved";
        EXPECT_EQ(other->textCoin->text, std::to_string(120 + c.reward));
        EXPECT_EQ(f.label(), "120") << "the reward's counter starts from the old balance";
        EXPECT_TRUE(f.view->gameObject().activeSelf());
        std::vector<int> changes;
        std::string last = f.label();
        f.s.RunUntil([&] {
            // Stores the new label in last and converts the same text, so each change is recorded
            // once however many frames it stays.
            if (f.label() != last) changes.push_back(std::stoi(last = f.label()));
            return ends > 0;
        });
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(f.label(), std::to_string(120 + c.reward));
        EXPECT_EQ(ends, 1);
        // One sound per coin, even when the reward is too small for a coin to move the label.
        EXPECT_EQ(f.coinSounds(), 10);
        EXPECT_FALSE(f.view->gameObject().activeSelf()) << "shown only while coins fly";
        f.s.Run(2);
        EXPECT_EQ(ends, 1);
    }
}

TEST(BlendMoveEffect, ItemsLeaveInOrderFollowTheCurvesAndArriveAtTheTarget) {
    CoinScene f;
    f.view->gameObject().SetActive(true);
    f.fx->num = 3;
    // The sideways curve leaves with a slope of 2 and arrives flat. Halfway through it stands at
    // about 0.75, or 300 of the 400 units, where a straight flight would be at 200.
    f.fx->curveX = AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});  // quick sideways
    f.fx->curveY = AnimationCurve::Linear(0, 0, 1, 1);
    const Vec3 from = f.fx->transform().position();
    f.fx->targetPos = from + Vec3{400, 800, 0};
    std::vector<std::pair<int, double>> arrivals;
    int completions = 0;
    double completedAt = 0;
    const double start = f.s.world.time().time;
    f.fx->Play(
        [&] {
            ++completions;
            completedAt = f.s.world.time().time - start;
        },
        [&](int k) { arrivals.emplace_back(k, f.s.world.time().time - start); });
    EXPECT_EQ(f.fx->flying(), 1) << "the first leaves at once";
    f.s.Run(0.25f);  // halfway through the first flight
    // The copies are children of the effect, and the first to leave is the first child.
    GameObject* first = f.fx->gameObject().child(0);
    const Vec3 mid = first->transform().position() - from;
    EXPECT_NEAR(mid.y, 400, 1);
    EXPECT_GT(mid.x, 250) << "ahead of the straight line sideways: a curved path";
    f.s.RunUntil([&] { return completions > 0; });
    ASSERT_EQ(arrivals.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(arrivals[k].first, k);
        // The arrivals are due at 0.5, 0.625 and 0.75 s; the slack covers the rounding of both
        // departure and landing to whole frames.
        EXPECT_NEAR(arrivals[k].second, 0.5 + 0.125 * k, 1.5 * kFrame);
    }
    EXPECT_NEAR(completedAt, arrivals.back().second, 1e-9) << "with the last arrival";
    f.s.Run(kFrame);
    EXPECT_EQ(f.fx->flying(), 0);
    EXPECT_EQ(f.fx->gameObject().childCount(), 0u) << "every copy destroyed on arrival";
}

TEST(BlendMoveEffect, OneItemReportsItsArrivalThenTheEnd) {
    CoinScene f;
    f.view->gameObject().SetActive(true);
    f.fx->num = 1;
    f.fx->targetPos = f.counter->coinIcon->transform().position();
    std::vector<std::string> calls;
    // Both callbacks write to one list, because with a single item the arrival and the end fall so
    // close together that times would not show their order.
    f.fx->Play([&] { calls.push_back("end"); }, [&](int k) { calls.push_back(std::to_string(k)); });
    f.s.Run(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "end"}));
}

TEST(CollectCoinView, AScreenClosedMidFlightKeepsTheCoins) {
    CoinScene f;
    int ends = 0;
    // The balance is not set here; the 250 expected below is the starting 200 plus this reward.
    f.view->Collect(50, [&] { ++ends; });
    f.s.Run(0.6f);  // a few coins landed, a few in the air, a few still to leave
    // The test says nothing about a broken-off flight unless coins are in the air at this point,
    // so it stops here if there are none.
    ASSERT_GT(f.fx->flying(), 0);
    f.screen->SetActive(false);
    EXPECT_EQ(f.player().Coin(), 250);
    f.s.Run(2);
    // Closing the screen drops the callback for good; it does not run then, nor when the screen is
    // shown again.
    EXPECT_EQ(ends, 0) << "the flight never ended";
    EXPECT_EQ(f.fx->gameObject().childCount(), 0u) << "no coin left in the air";
    EXPECT_EQ(f.player().Coin(), 250);
    EXPECT_FALSE(f.view->IsFlying());
    f.screen->SetActive(true);
    EXPECT_EQ(f.label(), "250") << "shown again: the balance";
    EXPECT_FALSE(f.view->gameObject().activeInHierarchy()) << "no leftover flight on show";
    f.s.Run(1);
    EXPECT_EQ(f.label(), "250");

    f.view->Collect(50, [&] { ++ends; });  // and the next reward flies as usual
    f.s.Run(2.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(f.label(), "300");
}

TEST(CollectCoinView, ARewardDuringAFlightEndsThatFlightFirst) {
    CoinScene f;
    std::vector<std::string> ends;
    f.view->Collect(50, [&] { ends.push_back("first at " + f.label()); });
    f.s.Run(0.5f);
    // The first flight is finished inside this call: its callback runs before the new reward is
    // credited, so it reads 250 and not 300. No frame passes before the checks that follow.
    f.view->Collect(50, [&] { ends.push_back("second at " + f.label()); });
    EXPECT_EQ(ends, std::vector<std::string>{"first at 250"})
        << "the first ends on its own balance";
    EXPECT_EQ(f.label(), "250") << "the second flight counts up from the first's balance";
    f.s.Run(2.5f);
    EXPECT_EQ(ends, (std::vector<std::string>{"first at 250", "second at 300"}));
    EXPECT_EQ(f.player().Coin(), 300);
}

TEST(CollectCoinView, ARewardForAScreenThatIsNotUpIsCreditedAndEndsAtOnce) {
    CoinScene f;
    f.screen->SetActive(false);
    int ends = 0;
    f.view->Collect(50, [&] { ++ends; });
    EXPECT_EQ(f.player().Coin(), 250);
    // With no flight to wait for, the callback still runs, so a caller that continues from it is
    // not left hanging.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(f.view->gameObject().activeSelf());
}

TEST(TextPlayerCoin, FollowsTheBalanceOnlyWhileShown) {
    CoinScene f;
    f.player().SetCoin(321);
    EXPECT_EQ(f.label(), "321");
    f.counter->gameObject().SetActive(false);
    f.player().SetCoin(10);
    EXPECT_EQ(f.label(), "321") << "hidden: unsubscribed";
    // An empty subscriber list shows that the counter really let go of the event, and did not
    // merely ignore it while hidden.
    EXPECT_EQ(f.player().EventCoin.size(), 0u);
    f.counter->gameObject().SetActive(true);
    EXPECT_EQ(f.label(), "10") << "shown again: the balance read afresh";
    f.player().SpendCoin(10);
    EXPECT_EQ(f.label(), "0");
}

}  // namespace
}  // namespace qw::game::test
