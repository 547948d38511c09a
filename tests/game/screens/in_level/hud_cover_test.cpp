// What the in-level screen's controls cover of the pictures: the parts under a rectangle in
// picture pixels, the cover the layout publishes, and that it is what the built screen's shown
// buttons really cover over a real level, whatever the window.
#include "game/screens/in_level/hud_cover.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/level/level_template.hpp"
#include "game/screens/in_level/in_level_layout.hpp"
#include "game/screens/in_level/ui_game_panel.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/ui_manager.hpp"
#include "tests/game/ads/ad_fixture.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

constexpr Rect kA{20, 994, 1040, 780};
constexpr Rect kB{20, 192, 1040, 780};
constexpr Vec2 kPixels{1040, 780};

TEST(HudCover, APartOfAPictureIsCountedFromItsTopLeftCornerDownwards) {
    struct Case {
        const char* name;
        Rect over;
        HudCover cover;
    } cases[] = {
        {"over B's bottom-right corner", {860, 80, 160, 160}, {{}, {{840, 732, 160, 48}}}},
        {"over A's top-left corner", {40, 1720, 160, 160}, {{{20, 0, 160, 54}}, {}}},
        {"between the pictures", {400, 975, 100, 18}, {}},
        {"across both", {500, 900, 20, 200}, {{{480, 674, 20, 106}}, {{480, 0, 20, 72}}}},
        {"a fraction of a pixel rounds outwards",
         {30.5f, 1000.25f, 9.f, 9.5f},
         {{{10, 764, 10, 10}}, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoverOnPictures({c.over}, kA, kB, kPixels), c.cover) << c.name;
    // On a picture shown at half size, the same part of it.
    const Rect halfB{10, 96, 520, 390};
    EXPECT_EQ(CoverOnPictures({{430, 40, 80, 80}}, kA, halfB, kPixels).b,
              (std::vector<PictureRect>{{840, 732, 160, 48}}));
}

TEST(HudCover, ThePublishedCoverIsThePauseButtonOverAAndTheHintButtonWithItsBadgeOverB) {
    const HudCover cover = InLevelHudCover();
    EXPECT_EQ(cover.a, (std::vector<PictureRect>{{20, 0, 160, 54}}));
    EXPECT_EQ(cover.b, (std::vector<PictureRect>{{840, 732, 160, 48}, {946, 706, 80, 74}}));
    EXPECT_EQ(HudCoverJson(cover),
              R"({"A":[[20,0,160,54]],"B":[[840,732,160,48],[946,706,80,74]]})");
    EXPECT_EQ(PublishedHudCoverJson(cover, kPictureSize),
              "{\"pictureSize\": [1040, 780], \"A\": [[20,0,160,54]], \"B\": "
              "[[840,732,160,48],[946,706,80,74]]}\n");
    // The places the layout gives lie on the canvas.
    const InLevelPlaces places = InLevelLayout();
    for (const Rect& r : {places.pause, places.hintBox, places.hintFace, places.adBadge}) {
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, 1080);
        EXPECT_LE(r.y + r.h, 1920);
    }
}

// The screens built over a level, as the main scene builds them, with the ad manager the hint
// button asks. Chapter 1 level 2: a hint costs an ad there, so the ad badge shows.
struct CoveredLevel : LevelFixture {
    UIGamePanel* panel = nullptr;
    explicit CoveredLevel(int levelId = 2)
        : LevelFixture({{"photo", -2.35f, 1.1f}, {"lamp", 3.05f, -0.4f}, {"clock", 0.5f, 2.0f}},
                       true, kDefaultHotspotSize, 1, levelId) {
        AddAdManager(world, std::make_shared<sdk::ScriptedAdService>(world.mainThread()));
        ScreenBuildOptions options;
        options.buildHintButton = [](GameObject& parent) { BuildHintButton(parent); };
        BuildScreens(canvas->gameObject(), options);
        panel = UIManager::Get<UIGamePanel>();
        panel->level = level;
        panel->Show();
        level->Play();
        Frame();
    }
};

TEST(HudCover, WhatTheShownButtonsCoverIsWhatTheLayoutPublishes) {
    CoveredLevel f;
    EXPECT_EQ(ShownHudCover(*f.panel, f.level), InLevelHudCover());
    // A window of another shape scales and moves everything alike.
    for (const auto& [w, h] : {std::pair{600, 960}, std::pair{1080, 2400}, std::pair{960, 540}}) {
        f.canvas->SetScreenSize(w, h);
        f.Frame();
        EXPECT_EQ(ShownHudCover(*f.panel, f.level), InLevelHudCover()) << w << "x" << h;
    }
    // A hidden control covers nothing; a hidden screen, nothing at all.
    f.panel->buttonPause->gameObject().SetActive(false);
    EXPECT_TRUE(ShownHudCover(*f.panel, f.level).a.empty());
    EXPECT_EQ(ShownHudCover(*f.panel, f.level).b, InLevelHudCover().b);
    f.panel->Hide();
    EXPECT_EQ(ShownHudCover(*f.panel, f.level), HudCover{});
    EXPECT_EQ(ShownHudCover(*f.panel, nullptr), HudCover{});
}

TEST(HudCover, OnTheFreeHintLevelTheHiddenBadgeCoversNothing) {
    CoveredLevel f(1);
    f.Frame();
    EXPECT_EQ(ShownHudCover(*f.panel, f.level).b, (std::vector<PictureRect>{{840, 732, 160, 48}}));
}

TEST(HudCover, AWigglingHintButtonCoversWhatItCoversAtRest) {
    CoveredLevel f;
    f.panel->buttonHint->transform().SetLocalRotation(14);
    f.Frame();
    EXPECT_EQ(ShownHudCover(*f.panel, f.level).b, InLevelHudCover().b);
}

}  // namespace
}  // namespace qw::game::test
