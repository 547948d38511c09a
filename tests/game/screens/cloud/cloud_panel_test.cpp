// The cloud transition built by its layout: when its callbacks run, its sound, and that the
// clouds really cover the screen at the overlay and leave it clear at the start and end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_raycaster.hpp"
#include "game/screens/cloud/cloud_layout.hpp"
#include "game/screens/cloud/ui_cloud_panel.hpp"
#include "tests/game/screens/screen_scene.hpp"

namespace qw::game::test {
namespace {

// Each test gets a new scene and a newly built cloud screen, so the sound counts start at 0.
class CloudTest : public ::testing::Test {
  protected:
    // Counts the sounds since the scene began; a finished transition adds two to it.
    std::size_t Sounds() const { return scene.audio.AudibleOneShots().size(); }
    float Now() const { return static_cast<float>(scene.world.time().time); }

    ScreenScene scene;
    // Built inside the scene's UI, so scene has to stay declared above it.
    UICloudPanel* cloud = BuildCloudScreen(scene.ui());
};

// Corners 0 and 2 lie opposite each other. Taking the smaller and larger of each coordinate keeps
// the width and height positive for a mirrored object too.
Rect WorldRect(const GameObject& obj) {
    Vec3 c[4];
    obj.GetComponent<RectTransform>()->GetWorldCorners(c);
    const float minX = std::min(c[0].x, c[2].x), maxX = std::max(c[0].x, c[2].x);
    const float minY = std::min(c[0].y, c[2].y), maxY = std::max(c[0].y, c[2].y);
    return {minX, minY, maxX - minX, maxY - minY};
}

// The comparisons are strict, so rectangles that only touch do not overlap: a cloud whose right
// edge is at x = 0 counts as off the screen.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

constexpr Rect kScreen{0, 0, 1080, 1920};

TEST_F(CloudTest, OverlayThenEndWithTheSoundAtTheStartAndAfterTheOverlayCallback) {
    std::vector<std::string> calls;
    float overlayAt = -1, endAt = -1;
    cloud->Show(
        [&] {
            // The count is put into the text so that the order of sound and callback is checked as
            // well: 1 here means the second sound had not started yet.
            calls.push_back("overlay, sounds so far " + std::to_string(Sounds()));
            overlayAt = Now();
            EXPECT_TRUE(cloud->IsShown());
        },
        [&] {
            calls.push_back("end");
            endAt = Now();
        });
    EXPECT_TRUE(cloud->IsShown());
    EXPECT_TRUE(cloud->ani->enabled());
    EXPECT_EQ(scene.audio.AudibleOneShots(), std::vector<std::string>{"sound/cloud"});

    scene.Run(2.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"overlay, sounds so far 1", "end"}));
    EXPECT_EQ(scene.audio.AudibleOneShots(),
              (std::vector<std::string>{"sound/cloud", "sound/cloud"}));
    // Callbacks run on frames, so each may come up to one frame away from its exact time.
    EXPECT_NEAR(overlayAt, kCloudFullOverlayTime, kFrame);
    EXPECT_NEAR(endAt, kCloudLength, kFrame);
    EXPECT_FALSE(cloud->IsShown());
    EXPECT_FALSE(cloud->ani->enabled());
}

TEST_F(CloudTest, CloudsCoverTheScreenAtTheOverlayAndLeaveItClearBeforeAndAfter) {
    GameObject& root = cloud->gameObject();
    GameObject* fog = root.Find("fog");
    ASSERT_NE(fog, nullptr);
    std::vector<GameObject*> clouds;
    // Every child of the root apart from the fog is taken for a cloud, so another kind of child
    // added to the layout would break the count and the checks below.
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (root.child(i) != fog) clouds.push_back(root.child(i));
    ASSERT_EQ(clouds.size(), 6u);

    // Clear means that the fog is fully transparent and that no cloud reaches into the screen.
    auto expectClear = [&](const char* when) {
        EXPECT_FLOAT_EQ(fog->GetComponent<Image>()->color.a, 0) << when;
        for (GameObject* c : clouds)
            EXPECT_FALSE(Overlaps(WorldRect(*c), kScreen)) << c->name() << " " << when;
    };

    // The cover is checked inside the callback, so this flag is needed to prove that those checks
    // ran at all.
    bool overlaid = false;
    cloud->Show(
        [&] {
            overlaid = true;
            EXPECT_FLOAT_EQ(fog->GetComponent<Image>()->color.a, 1);
            const Rect f = WorldRect(*fog);
            EXPECT_TRUE(f.x <= 0 && f.y <= 0 && f.x + f.w >= 1080 && f.y + f.h >= 1920);
            // The clouds themselves cover every point of a grid over the screen.
            for (float x = 0; x <= 1080; x += 90) {
                // Steps of 90 and 96 divide the screen evenly, giving 13 by 21 points with the
                // edges and corners included. A point may be covered by any one of the clouds.
                for (float y = 0; y <= 1920; y += 96) {
                    bool covered = false;
                    for (GameObject* c : clouds) covered |= WorldRect(*c).Contains({x, y});
                    EXPECT_TRUE(covered) << x << "," << y;
                }
            }
        },
        {});
    // No frame has run since Show, so the starting pose has to hold at once and not only from the
    // first animated frame.
    expectClear("at the start");
    // The screen takes every tap while it is up, also before the clouds arrive.
    EXPECT_EQ(RaycastUi(scene.world, {540, 960}).object, fog);

    scene.RunUntil([&] { return !cloud->IsShown(); });
    EXPECT_TRUE(overlaid);
    expectClear("at the end");
}

TEST_F(CloudTest, EachShowReplacesTheCallbacksAndAShowDuringATransitionStartsItOver) {
    std::vector<std::string> calls;
    // Each callback keeps its own copy of the text and a reference to calls, which must therefore
    // outlive the transitions.
    auto record = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };

    cloud->Show(record("overlay 1"), record("end 1"));
    scene.Run(2);
    // An empty end callback is allowed, and it also replaces the earlier one: "end 1" does not
    // come a second time.
    cloud->Show(record("overlay 2"), {});
    scene.Run(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"overlay 1", "end 1", "overlay 2"}));
    EXPECT_EQ(Sounds(), 4u);

    // Past the first transition's overlay: the new one gets its own overlay and end.
    calls.clear();
    cloud->Show(record("overlay 3"), record("end 3"));
    // After 1 s the overlay has passed but the end has not, so "overlay 3" has run and "end 3" is
    // still due when the next show replaces it.
    scene.Run(1);
    const float restartedAt = Now();
    float overlayAt = -1;
    cloud->Show(
        [&] {
            calls.push_back("overlay 4");
            overlayAt = Now();
        },
        record("end 4"));
    scene.Run(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"overlay 3", "overlay 4", "end 4"}));
    // Measured from the restart, which shows that the new transition runs from its beginning and
    // does not carry on from where the old one stood.
    EXPECT_NEAR(overlayAt - restartedAt, kCloudFullOverlayTime, kFrame);
    EXPECT_FALSE(cloud->IsShown());
}

TEST_F(CloudTest, CallbacksOfAnOwnerThatIsGoneAreDropped) {
    GameObject* owner = scene.world.CreateObject("owner");
    int calls = 0;
    cloud->Show(
        owner, [&] { ++calls; }, [&] { ++calls; });
    // Destroyed before the overlay is reached, so neither callback may run, while the animation
    // and both sounds go on without the owner.
    scene.world.Destroy(owner);
    scene.Run(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(cloud->IsShown()) << "the transition still ends";
    EXPECT_EQ(Sounds(), 2u);
}

}  // namespace
}  // namespace qw::game::test
