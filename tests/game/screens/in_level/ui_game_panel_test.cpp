// The in-level screen over a real level: its hint button hints on the level the game manager
// handed it (always picture B in the tutorial level, either picture elsewhere), only when the
// level can show a hint, and does nothing without a level.
#include "game/screens/in_level/ui_game_panel.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/ui/button.hpp"
#include "game/level/hint_ani.hpp"
#include "game/level/level_template.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/ui_manager.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

enum class Hinted { None, A, B };

// The screens with the level's hint button over a playing level of two differences.
struct InLevel : LevelFixture {
    UIGamePanel* panel = nullptr;
    Handle<Level> live;  // the level, for as long as it lives

    explicit InLevel(int chapterId = 1, int levelId = 1)
        : LevelFixture({{"photo", -2.35f, 1.1f}, {"lamp", 3.05f, -0.4f}}, true, kDefaultHotspotSize,
                       chapterId, levelId) {
        ScreenBuildOptions options;
        options.buildHintButton = [](GameObject& parent) { BuildHintButton(parent); };
        BuildScreens(canvas->gameObject(), options);
        panel = UIManager::Get<UIGamePanel>();
        panel->level = level;
        live = level;
        level->Play();
        Frame();  // the screen binds its buttons on its first frame
    }

    void PressHint() { panel->buttonHint->onClick.Raise(); }
    // Where the hint's magnifier stands once its light has arrived.
    Hinted Shown() {
        Run(1.0f);
        HintAni* hint = level->curHintAni.get();
        GameObject* magnifier = hint ? hint->magnifiler.get() : nullptr;
        if (!magnifier) return Hinted::None;
        if (magnifier->parent() == A().tops) return Hinted::A;
        return magnifier->parent() == B().tops ? Hinted::B : Hinted::None;
    }
    std::size_t HintCount() const {
        return level->pHintAni.home()->GetComponentsInChildren<HintAni>().size();
    }
};

TEST(InLevelScreen, TheTutorialLevelHintsOnPictureBAndOtherLevelsOnEither) {
    struct Case {
        int chapter, level;
        bool mayA, mayB;  // the pictures seen over several draws
    } cases[] = {{1, 1, false, true}, {1, 2, true, true}, {2, 1, true, true}};
    for (const Case& c : cases) {
        bool sawA = false, sawB = false;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            InLevel f(c.chapter, c.level);
            f.world.random().Seed(seed);
            f.PressHint();
            const Hinted shown = f.Shown();
            ASSERT_NE(shown, Hinted::None) << c.chapter << "-" << c.level << " seed " << seed;
            sawA = sawA || shown == Hinted::A;
            sawB = sawB || shown == Hinted::B;
        }
        EXPECT_EQ(sawA, c.mayA) << c.chapter << "-" << c.level;
        EXPECT_EQ(sawB, c.mayB) << c.chapter << "-" << c.level;
    }
}

TEST(InLevelScreen, TheHintButtonDoesNothingWhenTheLevelCannotHintOrIsGone) {
    struct Case {
        const char* what;
        std::function<void(InLevel&)> before;
        std::size_t hints;  // hint objects after the press
    } cases[] = {
        {"a hint still showing", [](InLevel& f) { f.PressHint(); }, 1},
        {"every difference found",
         [](InLevel& f) {
             f.Tap(f.Spot(f.A(), 0));
             f.Tap(f.Spot(f.A(), 1));
         },
         0},
        {"no level handed over", [](InLevel& f) { f.panel->level = {}; }, 0},
        {"the level destroyed",
         [](InLevel& f) {
             f.world.Destroy(&f.level->gameObject());
             f.Frame();
         },
         0},
    };
    for (const Case& c : cases) {
        InLevel f;
        c.before(f);
        f.PressHint();
        if (f.live) {
            EXPECT_EQ(f.HintCount(), c.hints) << c.what;
        }
    }
}

}  // namespace
}  // namespace qw::game::test
