// The pictures: what Load puts into them (sprites, one hotspot per point in content order)
// and the gesture filter that tells taps from moving fingers.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/marks.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace qw::game::test {
namespace {

TEST(PictureArea, LoadFillsBothPicturesWithTheirSpriteAndTheSameHotspots) {
    // Each point is a name and a position, then optionally whether it is active, a path, and
    // whether it sits in a group; {120, 90} is the hotspot size. "nested" is given third but ends
    // up last in the list, at index 3.
    LevelFixture f({{"first", 1.5f, -2.0f},
                    {"hidden", -1, 1, /*active*/ false, "book/chapter1/level1/a"},
                    {"nested", 2, 2, true, {}, /*inGroup*/ true},
                    {"last", -3, -1}},
                   true, {120, 90});
    ASSERT_EQ(f.level->MaxDifPointNum(), 4) << "inactive points count too";
    std::vector<std::string> names;
    for (const DifPoint* p : f.level->DifPointList()) names.push_back(p->objectName());
    EXPECT_EQ(names, (std::vector<std::string>{"first", "hidden", "last", "nested"}))
        << "depth-first content order: the group comes after the points before it";

    const DifPoint& hidden = *f.Point(1);
    EXPECT_EQ(hidden.text, "hidden differs");
    EXPECT_EQ(hidden.enName, "hidden en");
    EXPECT_TRUE(hidden.isKeyClue());
    EXPECT_FALSE(f.Point(0)->isKeyClue());
    ASSERT_TRUE(f.level->levelInfo->GetComponent<LevelInfo>());
    EXPECT_EQ(f.level->levelInfo->GetComponent<LevelInfo>()->conclusion, "solved");

    const auto spriteOf = [&](const char* child) {
        return f.level->levelInfo->Find(child)->GetComponent<SpriteRenderer>()->sprite;
    };
    // Checked first, since two missing sprites would also compare equal below.
    ASSERT_TRUE(f.A().imageBg->sprite);
    EXPECT_EQ(f.A().imageBg->sprite, spriteOf("a"));
    EXPECT_EQ(f.B().imageBg->sprite, spriteOf("b"));
    EXPECT_NE(f.A().imageBg->sprite, f.B().imageBg->sprite);
    EXPECT_TRUE(f.A().isA);
    EXPECT_FALSE(f.B().isA);

    for (PictureArea* area : {&f.A(), &f.B()}) {
        EXPECT_EQ(area->paDic.size(), 4u);
        EXPECT_EQ(area->pointRoot->childCount(), 4u);
        for (int i = 0; i < 4; ++i) {
            const PointArea* spot = f.Hotspot(*area, i);
            ASSERT_NE(spot, nullptr);
            // The hotspots of both pictures point to the same DifPoint object, which ties spot i
            // of A to spot i of B.
            EXPECT_EQ(spot->info, f.Point(i));
            EXPECT_FALSE(spot->isFind);
            EXPECT_EQ(spot->PicArea(), area);
            EXPECT_TRUE(spot->gameObject().activeInHierarchy()) << "also for an inactive point";
            EXPECT_EQ(spot->GetComponent<RectTransform>()->rect().w, 120);
            EXPECT_EQ(spot->GetComponent<RectTransform>()->rect().h, 90);
        }
    }
    // One content unit is 100 canvas units: (1.5, -2.0) lands at (150, -200), in both pictures
    // alike.
    EXPECT_EQ(f.Hotspot(f.A(), 0)->transform().localPosition(), (Vec3{150, -200, 0}));
    EXPECT_EQ(f.Hotspot(f.B(), 0)->transform().localPosition(), (Vec3{150, -200, 0}));
    EXPECT_EQ(f.A().GetPointArea(nullptr), nullptr);
    EXPECT_TRUE(f.log.errors().empty()) << f.log.errors().front();
}

TEST(PictureArea, AMissingContentTemplateIsReportedAndTheLevelIsNotPlayable) {
    LevelWorld w;
    const Template tpl = MakeLevelTemplate({});
    GameObject* obj = tpl.Instantiate(*w.levelHolder, false);
    Level* level = obj->GetComponent<Level>();
    // A Load without its content reports an error and returns false, yet leaves the views usable:
    // no points, and a tray that reads 0/0.
    EXPECT_FALSE(level->Load(4, 9));
    EXPECT_FALSE(level->playable());
    EXPECT_TRUE(w.log.HasError("level 4-9 (book/chapter4/level9.json) cannot be played"))
        << "the error names the resource";
    EXPECT_EQ(level->MaxDifPointNum(), 0);
    EXPECT_EQ(level->foundView->textFound->text, "FOUND(0/0)");
}

// The gesture filter: a tap counts only when the fingers moved no more than 15 pixels (vector
// sum over every finger on the screen) since the press on the picture.
TEST(GestureFilter, ATapCountsOnlyWhenTheFingersMovedAtMost15Pixels) {
    struct Case {
        const char* what;
        std::vector<Vec2> slide;        // the tapping finger's moves, a frame each
        std::vector<Vec2> otherFinger;  // moves of a second finger already down elsewhere
        bool counts;
    };
    // (9, 12) has length sqrt(81 + 144) = 15, so the limit itself still counts as a tap. Two steps
    // of 10 each stay under it but add up to 20, and 12 out and back adds up to 0: the sum of the
    // moves decides, not a single step or the path length.
    const Case cases[] = {
        {"still", {}, {}, true},
        {"slid 10", {{10, 0}}, {}, true},
        {"slid exactly 15", {{9, 12}}, {}, true},
        {"slid 20 in two steps", {{10, 0}, {10, 0}}, {}, false},
        {"slid 12 and back: the sum is 0", {{12, 0}, {-12, 0}}, {}, true},
        {"another finger moved 20 elsewhere", {}, {{0, 10}, {0, 10}}, false},
    };
    for (const Case& c : cases) {
        for (bool onHotspot : {true, false}) {
            LevelFixture f;
            f.level->Play();
            const Vec2 start = onHotspot ? f.Spot(f.A(), 0) : f.Empty(f.A());
            Vec2 p = start;
            Vec2 other{540, 90};  // on the tray
            // The other finger goes down first and leaves the screen after the tap.
            f.Frame([&](Input& in) {
                if (!c.otherFinger.empty()) in.TouchDown(7, other);
            });
            f.Frame();
            f.level->playTime = 0;
            f.Frame([&](Input& in) { in.TouchDown(0, p); });
            // The longer list sets the number of frames; a finger whose list has run out rests.
            // With both lists empty the finger goes down in one frame and up in the next.
            const std::size_t moves = std::max(c.slide.size(), c.otherFinger.size());
            for (std::size_t i = 0; i < moves; ++i) {
                f.Frame([&](Input& in) {
                    // p and other are updated as the moves are sent, so the lift below happens at
                    // the finger's last place and adds no movement.
                    if (i < c.slide.size()) in.TouchMove(0, p += c.slide[i]);
                    if (i < c.otherFinger.size()) in.TouchMove(7, other += c.otherFinger[i]);
                });
            }
            // Cleared right before the lift, so that playTime holds just that frame's step, kDt,
            // plus the penalty of 30 when the lift counts as a wrong tap.
            f.level->playTime = 0;
            f.Frame([&](Input& in) { in.TouchUp(0, p); });
            const std::string where =
                std::string(c.what) + (onHotspot ? " on a hotspot" : " on the picture");
            if (onHotspot) {
                EXPECT_EQ(f.level->findList.size(), c.counts ? 1u : 0u) << where;
            } else {
                EXPECT_EQ(f.A().items->GetComponentsInChildren<MarkError>().size(),
                          c.counts ? 1u : 0u)
                    << where;
                EXPECT_FLOAT_EQ(f.level->playTime, (c.counts ? 30 : 0) + kDt) << where;
            }
        }
    }
}

TEST(GestureFilter, APressWhileAnotherFingerIsDownIsNeverATap) {
    for (bool onHotspot : {true, false}) {
        LevelFixture f;
        f.level->Play();
        const Vec2 p = onHotspot ? f.Spot(f.B(), 2) : f.Empty(f.B());
        const Vec2 elsewhere{540, 90};  // on the tray
        // Each event has its own frame, so finger 1 is already down when finger 0 presses. Neither
        // finger moves: the press alone, not the 15-pixel limit, has to rule the tap out, and
        // lifting finger 1 afterwards must not bring it back.
        f.Frame([&](Input& in) { in.TouchDown(1, elsewhere); });
        f.Frame([&](Input& in) { in.TouchDown(0, p); });
        f.Frame([&](Input& in) { in.TouchUp(0, p); });
        f.Frame([&](Input& in) { in.TouchUp(1, elsewhere); });
        EXPECT_TRUE(f.level->findList.empty()) << onHotspot;
        EXPECT_TRUE(f.B().items->GetComponentsInChildren<MarkError>().empty()) << onHotspot;
        // A wrong tap would add 30, while the few frames played here stay well below 1.
        EXPECT_LT(f.level->playTime, 1) << onHotspot;
    }
}

TEST(GestureFilter, MouseClicksAreAlwaysTaps) {
    LevelFixture f;
    f.level->Play();
    const Vec2 p = f.Spot(f.A(), 1);
    f.Frame([&](Input& in) { in.MouseButton(p, true); });
    // Away by 40 and back within one frame, so the button is released over the hotspot it was
    // pressed on.
    f.Frame([&](Input& in) {
        in.MouseMove(p + Vec2{40, 0});
        in.MouseMove(p);
    });
    f.Frame([&](Input& in) { in.MouseButton(p, false); });
    EXPECT_EQ(f.level->findList.size(), 1u);
}

}  // namespace
}  // namespace qw::game::test
