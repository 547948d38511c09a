// The game manager in the real main scene, over a small book of its own: which level starts,
// what completion and timeout do, replay and unload.
#include "game/app/game_mgr.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/automation/automation_context.hpp"
#include "engine/automation/automation_registry.hpp"
#include "engine/ui/button.hpp"
#include "game/app/game_automation.hpp"
#include "game/app/main_scene.hpp"
#include "game/content/content_components.hpp"
#include "game/level/level.hpp"
#include "game/screens/complete_level/ui_complete_level_panel.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/level_error/ui_level_error_panel.hpp"
#include "game/screens/times_up/ui_times_up_panel.hpp"
#include "game/screens/ui_manager.hpp"
#include "tests/game/app/main_scene_fixture.hpp"

namespace qw::game::test {
namespace {

// Runs a single frame first to look at the state before anything has loaded, then lets the start
// play out to the live level.
TEST(GameMgr, FirstStartPlaysTheFirstLevelBehindTheClouds) {
    MainScene s;
    s.Run(kDt);
    EXPECT_FALSE(s.Shown<UIGamePanel>()) << "hidden on the manager's first frame";
    EXPECT_EQ(GameMgr::ins->curLevel(), nullptr)
        << "nothing loads before the clouds cover the screen";
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->chapterId, 1);
    EXPECT_EQ(level->levelId, 1);
    EXPECT_EQ(level->state, GameState::Playing);
    EXPECT_EQ(level->MaxDifPointNum(), 2);
    EXPECT_TRUE(s.Shown<UIGamePanel>());
    EXPECT_EQ(UIManager::Get<UIGamePanel>()->level.get(), level)
        << "the in-level screen acts on the live level";
    EXPECT_FALSE(GameMgr::ins->pLevelSample->activeSelf())
        << "the template's sample stays out of play";
}

// An override of 0 means none, and the id then comes from the play position.
struct OverrideCase {
    const char* name;
    int testChapter, testLevel;
    int chapter, level;
};

class GameMgrOverrides : public ::testing::TestWithParam<OverrideCase> {};

// The play position is chapter 1, level 2. Overriding the chapter alone with 2 gives 2-2, and
// overriding the level alone with 1 gives 1-1, so neither override may reset the other id.
TEST_P(GameMgrOverrides, EachOverrideActsOnItsOwnId) {
    const auto& c = GetParam();
    MainScene s;
    // All three values are set before the first frame runs, since the manager reads them when it
    // loads the level.
    PlayerData::Ins().SetPlayLevelId(2);
    GameMgr::ins->testChapterId = c.testChapter;
    GameMgr::ins->testLevelId = c.testLevel;
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->chapterId, c.chapter);
    EXPECT_EQ(level->levelId, c.level);
}

INSTANTIATE_TEST_SUITE_P(GameMgr, GameMgrOverrides,
                         ::testing::Values(OverrideCase{"none", 0, 0, 1, 2},
                                           OverrideCase{"chapter_only", 2, 0, 2, 2},
                                           OverrideCase{"level_only", 0, 1, 1, 1},
                                           OverrideCase{"both", 2, 1, 2, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// Follows the record through the whole book: winning 1-1 moves the play position to 1-2, winning
// 1-2 moves it to 2-1, and winning 2-1 leaves it there, because there is no level after it.
TEST(GameMgr, CompletionRecordsProgressAdvancesAndShowsTheCompleteScreen) {
    MainScene s;
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    // Wins the level on the spot. No frame runs before the checks, so the record and the screen
    // must be updated within this call.
    level->Skip();
    EXPECT_TRUE(s.Shown<UICompleteLevelPanel>());
    PlayerData& p = PlayerData::Ins();
    EXPECT_EQ(p.CompleteLevelId(), 1);
    EXPECT_EQ(p.PlayLevelId(), 2);
    EXPECT_EQ(GameMgr::ins->curLevel(), level) << "the won level stays under its screen";

    // Next: the clouds again, then level 2 in a fresh copy; the old one is gone.
    const Handle<Level> old = level;
    UIManager::Get<UICompleteLevelPanel>()->Hide();
    GameMgr::ins->StartLevel();
    Level* next = s.Started();
    ASSERT_NE(next, nullptr);
    // A handle turns empty once its object is destroyed, so it can be tested here where the raw
    // pointer could not be used.
    EXPECT_FALSE(old);
    EXPECT_EQ(next->levelId, 2);

    // The end of a chapter leads to the next one, the end of the book to itself.
    next->Skip();
    EXPECT_EQ(p.PlayChapterId(), 2);
    EXPECT_EQ(p.PlayLevelId(), 1);
    GameMgr::ins->StartLevel();
    s.Started()->Skip();
    EXPECT_EQ(p.PlayChapterId(), 2);
    EXPECT_EQ(p.PlayLevelId(), 1);
    EXPECT_EQ(p.CompleteChapterId(), 2);
}

TEST(GameMgr, TimeoutShowsTheTimesUpScreenAndKeepsTheLevel) {
    MainScene s;
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    level->AddTime(-Level::PlayTimeMax);  // the clock runs out on the next frame
    // The clock stops on the first frame and the screen follows half a second later. At 0.25 s it
    // is still hidden; another 0.3 s makes 0.55 s, just past the delay.
    s.Run(0.25f);
    EXPECT_EQ(level->state, GameState::Stop);
    EXPECT_FALSE(s.Shown<UITimesUpPanel>()) << "half a second after the clock stops";
    s.Run(0.3f);
    EXPECT_TRUE(s.Shown<UITimesUpPanel>());
    EXPECT_EQ(GameMgr::ins->curLevel(), level);
    // Running out of time records no progress: the completed level is still the 0 of a new player.
    EXPECT_EQ(PlayerData::Ins().CompleteLevelId(), 0);
}

// The level start, failure and completion reports name the level just loaded, failed or won,
// and come after the screen the outcome shows.
TEST(GameMgr, ReportsTheStartTheFailureAndTheCompletionOfTheCurrentLevel) {
    MainScene s;
    // Level 1-2 is the last of its chapter, so the win further down also moves the play position
    // to another chapter.
    PlayerData::Ins().SetPlayChapterLevel(1, 2);
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(s.analytics.CallsOf("attribution"),
              (std::vector<std::string>{"attribution TrackEvent adsdk_init_start",
                                        "attribution TrackEvent adsdk_init_end {time=0}",
                                        "attribution TrackEvent start_level-01-02"}))
        << "the ad service's start-up, then the level";
    EXPECT_EQ(s.analytics.CallsOf("standard-events"),
              (std::vector<std::string>{"standard-events LogEvent start_level-01-02",
                                        "standard-events LogEvent level_start {level_name=102}"}));

    // Cleared before each outcome so that the lists below hold that outcome's reports alone.
    s.analytics.ClearCalls();
    s.RunOutOfTime(*level);
    ASSERT_TRUE(s.Shown<UITimesUpPanel>());
    EXPECT_EQ(s.analytics.CallsOf("progression"),
              std::vector<std::string>{"progression AddProgressionEvent fail {01, 02}"});

    s.analytics.ClearCalls();
    // Replay loads within the call, so the fresh level can be won on the next line. It has to be
    // read from curLevel() again, because the pointer taken earlier belongs to the replaced copy.
    GameMgr::ins->Replay();
    GameMgr::ins->curLevel()->Skip();
    EXPECT_EQ(s.analytics.CallsOf("attribution"),
              (std::vector<std::string>{"attribution TrackEvent start_level-01-02",
                                        "attribution TrackEvent complete_level-01-02"}))
        << "the won level, though the play position has moved on to the next";
    EXPECT_EQ(PlayerData::Ins().PlayChapterId(), 2);
}

TEST(GameMgr, ReplayStartsAFreshCopyAtOnceAndUnloadWithoutALevelDoesNothing) {
    MainScene s;
    // No level has been loaded yet, so this must pass without effect and must not disturb the
    // start that follows.
    GameMgr::ins->UnloadLevel();
    Level* level = s.Started();
    ASSERT_NE(level, nullptr);
    // Leaves a mark on the old copy: a play time of 0 further down then shows that the level was
    // built anew, not carried on.
    level->AddTime(-50);
    const Handle<Level> old = level;
    GameMgr::ins->Replay();
    Level* fresh = GameMgr::ins->curLevel();
    ASSERT_NE(fresh, nullptr);
    // Compared before a frame has run, while the old copy still exists, so the two cannot share an
    // address.
    EXPECT_NE(fresh, level);
    EXPECT_EQ(fresh->state, GameState::Playing) << "no clouds, no comic";
    EXPECT_EQ(UIManager::Get<UIGamePanel>()->level.get(), fresh);
    EXPECT_EQ(fresh->playTime, 0.f);
    EXPECT_TRUE(fresh->findList.empty());
    // The replaced copy is removed in the course of a frame, not inside Replay().
    s.Run(kDt);
    EXPECT_FALSE(old) << "the replaced copy is destroyed";
    // The replaced level's events no longer reach the manager.
    GameMgr::ins->UnloadLevel();
    EXPECT_EQ(GameMgr::ins->curLevel(), nullptr);
    EXPECT_FALSE(UIManager::Get<UIGamePanel>()->level) << "at once, not at the frame's end";
    GameMgr::ins->UnloadLevel();
}

// A damaged level is refused before it starts: one error line naming the file and the fault,
// no live level, the player's record as it was, and a screen that says so with the way on.
struct DamageCase {
    const char* name;
    // Receives the scene's asset folder and the intact text of level 1-1, and spoils one thing in
    // either.
    std::function<void(qw::test::TempFolder& assets, const std::string& json)> damage;
    // A part of the error line that the damage must lead to.
    const char* fault;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedLevelTable : public ::testing::TestWithParam<DamageCase> {};

// Changes the first match only. If the text is not there, the expectation names it and replace()
// then throws out_of_range, so a changed fixture cannot turn a damage into no damage unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The damage is done after the scene is built but before its first frame, since the level file is
// read only once the clouds have closed. After the refusal the test takes the offered way on, to
// show that the game is not stuck.
TEST_P(DamagedLevelTable, IsRefusedWithTheFileAndTheFaultAndAWayOn) {
    MainScene s;
    const std::string file = s.assets.File("book/chapter1/level1.json");
    GetParam().damage(s.assets, qw::test::ReadText(file));
    // Taken before any frame, so that everything the refusal might write would show up in the
    // comparison below.
    const PrefEntries recordBefore = s.store.entries();

    // Long enough for the clouds to cover the screen and the load to be tried.
    s.Run(2.f);
    EXPECT_EQ(GameMgr::ins->curLevel(), nullptr) << "no empty level is played";
    int refusals = 0;
    for (const std::string& e : s.log.errors()) {
        // Other error lines may come with the fault, for instance from loading the content. Only
        // the manager's refusal is counted, and there must be exactly one.
        if (e.find("cannot be played") == std::string::npos) continue;
        ++refusals;
        // A missing file has no place on disk to name, so the message falls back to the path
        // inside the assets; otherwise it gives the full path of the file that was read.
        const bool missing = std::string(GetParam().name) == "NoTemplate";
        const std::string named = missing ? "book/chapter1/level1.json" : file;
        EXPECT_EQ(e.rfind("level 1-1 (" + named + ") cannot be played: ", 0), 0u) << e;
        EXPECT_NE(e.find(GetParam().fault), std::string::npos) << e;
    }
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(s.store.entries(), recordBefore) << "the player's record is unchanged";
    EXPECT_FALSE(s.Shown<UIGamePanel>());
    auto* screen = UIManager::Get<UILevelErrorPanel>();
    ASSERT_TRUE(screen->IsShown());
    EXPECT_EQ(screen->textInfo->text,
              "Level 1-1 cannot be played:\nits files are damaged.\nYour progress is kept.");
    EXPECT_EQ(screen->textNext->text, "NEXT LEVEL");

    // Raises the click directly, without a pointer or a hit test.
    screen->buttonNext->onClick.Raise();
    Level* next = s.Started();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->levelId, 2);
    EXPECT_EQ(next->state, GameState::Playing);
    EXPECT_FALSE(screen->IsShown());
    // Going on skips the damaged level without marking it as won.
    EXPECT_EQ(PlayerData::Ins().CompleteLevelId(), 0) << "nothing counts as won";
}

// Each row spoils one thing, so that a single check has to catch it. The rows start with files
// that cannot be loaded at all and go on to content that loads but cannot be played.
INSTANTIATE_TEST_SUITE_P(
    GameMgr, DamagedLevelTable,
    ::testing::Values(
        DamageCase{"NoTemplate",
                   [](auto& assets, auto&) {
                       std::filesystem::remove(assets.File("book/chapter1/level1.json"));
                   },
                   "there is no such file under the asset folders"},
        DamageCase{"Malformed",
                   [](auto& assets, const std::string& json) {
                       // Half the text leaves the JSON without its closing brackets, so parsing
                       // fails.
                       assets.Write("book/chapter1/level1.json", json.substr(0, json.size() / 2));
                   },
                   "its content could not be loaded"},
        DamageCase{"NumberBeyondADouble",
                   [](auto& assets, const std::string& json) {
                       // 1e400 is well-formed JSON but larger than a double can hold, about
                       // 1.8e308, so the number itself has to be refused.
                       assets.Write("book/chapter1/level1.json",
                                    Replaced(json, "-2.000000", "1e400"));
                   },
                   "its content could not be loaded"},
        DamageCase{"NoPoints",
                   [](auto& assets, const std::string& json) {
                       std::string text = json;
                       // Replaced() changes one match at a time, so the loop runs until none is
                       // left. It ends because the new text does not contain the old one.
                       while (text.find("\"DifPoint\"") != std::string::npos)
                           text = Replaced(text, "\"DifPoint\"", "\"LevelInfo\"");
                       assets.Write("book/chapter1/level1.json", text);
                   },
                   "it has no difference points"},
        DamageCase{"NoPictureB",
                   [](auto& assets, const std::string& json) {
                       // The picture stays in the file but under another name. Pictures are found
                       // by child name, so B counts as missing.
                       assets.Write("book/chapter1/level1.json",
                                    Replaced(json, "{\"name\": \"b\"", "{\"name\": \"c\""));
                   },
                   "it has no picture B (child 'b')"},
        DamageCase{"PictureAWithoutSprite",
                   [](auto& assets, const std::string& json) {
                       assets.Write("book/chapter1/level1.json",
                                    Replaced(json, "\"sprite\": \"book/chapter1/level1/a\"",
                                             "\"sprite\": null"));
                   },
                   "picture A (child 'a') has no sprite"},
        DamageCase{"MissingPictureFile",
                   [](auto& assets, auto&) {
                       // The level's JSON is left intact here; a picture it refers to is enough to
                       // make the content fail.
                       std::filesystem::remove(assets.File("book/chapter1/level1/b.png"));
                   },
                   "its content could not be loaded"},
        DamageCase{"PointFarOutside",
                   [](auto& assets, const std::string& json) {
                       // Unlike 1e400 this can be stored, so the file loads and the range check
                       // has to catch it. Positions are written in units of 100 pixels, hence
                       // 1e+32 in the message.
                       assets.Write("book/chapter1/level1.json",
                                    Replaced(json, "-2.000000", "1e30"));
                   },
                   "difference point 'photo' lies outside the 1040 x 780 picture, at (1e+32, 100)"},
        DamageCase{"PointJustOutside",
                   [](auto& assets, const std::string& json) {
                       // The picture is centred on 0 and 1040 wide, so x may reach 520 either way.
                       // 5.21 * 100 = 521 is one pixel too far, which pins down the edge.
                       assets.Write("book/chapter1/level1.json",
                                    Replaced(json, "-2.000000", "5.21"));
                   },
                   "difference point 'photo' lies outside the 1040 x 780 picture, at (521, 100)"}),
    [](const auto& p) { return std::string(p.param.name); });

// Level 2-1 has no successor, so the button leads round to 1-1 and its text says so.
TEST(GameMgr, AfterTheBooksLastLevelTheWayOnIsTheFirst) {
    MainScene s;
    PlayerData::Ins().SetPlayChapterLevel(2, 1);
    // Removed before the first frame, so the very first load is the one refused.
    std::filesystem::remove(s.assets.File("book/chapter2/level1.json"));
    s.Run(2.f);
    auto* screen = UIManager::Get<UILevelErrorPanel>();
    ASSERT_TRUE(screen->IsShown());
    EXPECT_EQ(screen->textNext->text, "FIRST LEVEL");
    screen->buttonNext->onClick.Raise();
    Level* first = s.Started();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->chapterId, 1);
    EXPECT_EQ(first->levelId, 1);
}

// The game's automation commands over the main scene; the context runs its frames.
class SceneContext final : public AutomationContext {
  public:
    explicit SceneContext(MainScene& scene) : scene_(scene) {}
    World& world() override { return scene_.world; }
    // Advances in the same fixed steps that frameTime() reports, so a command that turns seconds
    // into frames gets the time it reckoned with.
    void RunFrames(int count) override {
        for (int i = 0; i < count; ++i) scene_.Run(kDt);
    }
    void RunSeconds(double seconds) override { scene_.Run(static_cast<float>(seconds)); }
    float frameTime() const override { return kDt; }
    ReferenceMapping mapping() const override { return {1080, 1920}; }
    // Counts the pointer events that commands send. They are not passed on to the scene, so a tap
    // cannot change the level between two checks.
    int delivered = 0;

  protected:
    void Deliver(const PointerInput&) override { ++delivered; }

  private:
    MainScene& scene_;
};

TEST(GameAutomation, NumbersMustBeWrittenInFull) {
    MainScene s;
    // The commands work on the live level, and the count of 2 in the expected message comes from
    // it.
    ASSERT_NE(s.Started(), nullptr);
    AutomationRegistry registry;
    RegisterGameAutomation(registry);
    SceneContext ctx(s);
    const auto run = [&](const char* command, std::vector<std::string> args) {
        // A refusal comes back as the returned text, which is what the checks compare.
        return registry.Find(command)->handler(args, ctx);
    };
    const std::string none = "does not exist (the level has 2)";
    // The first five are not whole numbers written in full: trailing text, a sign, a fraction, a
    // leading blank, nothing at all. 0 and 3 are read but lie outside 1 to 2, and the last does
    // not fit a 32-bit int. All get the same answer with the argument quoted as typed.
    for (const char* n : {"1x", "+1", "1.0", " 1", "", "0", "3", "99999999999"})
        EXPECT_EQ(run("tap-difference", {n, "A"}), "difference " + std::string(n) + " " + none)
            << n;
    // Checked before the valid call below, which does send input.
    EXPECT_EQ(ctx.delivered, 0) << "nothing was tapped";
    EXPECT_EQ(run("tap-difference", {"2", "A"}), "");
    // A number parser may accept the first three, but 1e300 is too large for a float and the next
    // two are not finite. The last has text after its digits.
    for (const char* x : {"1e300", "inf", "nan", "12px"})
        EXPECT_EQ(run("tap-picture", {"A", x, "10"}),
                  "expected picture pixels X Y, got '" + std::string(x) + " 10'")
            << x;
}

TEST(GameMgrDeathTest, AMainSceneWithoutAScreenItDrivesIsAWiringFaultNamedWhenNeeded) {
    // In this style the child process starts the test program again and runs this test from its
    // beginning, instead of forking a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MainScene s;
    // Takes away one screen the manager drives. The fault comes to light when the start-up needs
    // that screen, so the statement below has to run the start.
    s.world.Destroy(&UIManager::Get<UIGamePanel>()->gameObject());
    // The block runs in the child process, so changing the log sink there leaves this process's
    // log capture as it is.
    EXPECT_DEATH(
        {
            Log::SetSink({});  // the message goes to stderr, where the test reads it
            s.Started();
        },
        "the main scene has no in-level screen");
}

}  // namespace
}  // namespace qw::game::test
