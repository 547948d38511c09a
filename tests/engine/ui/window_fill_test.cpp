// A window filling reaches every edge of the window, past the letterbox bars, whatever the
// window's shape, from a parent that fills the canvas or one inside it, and follows a resize.
#include "engine/ui/window_fill.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace qw {
namespace {

Rect WorldRect(const GameObject& obj) {
    Vec3 c[4];
    obj.GetComponent<RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectWindow(const GameObject& obj, int w, int h, const char* what) {
    // A pixel beyond each edge of the window.
    const Rect r = WorldRect(obj);
    EXPECT_NEAR(r.x, -1, 0.01) << what;
    EXPECT_NEAR(r.y, -1, 0.01) << what;
    EXPECT_NEAR(r.w, w + 2, 0.01) << what;
    EXPECT_NEAR(r.h, h + 2, 0.01) << what;
}

TEST(WindowFill, ReachesEveryEdgeOfAnyWindowAndFollowsAResize) {
    struct Case {
        const char* name;
        int w, h;
    } cases[] = {
        {"the reference shape", 540, 960},
        {"wider: bars left and right", 600, 960},
        {"a tall phone: bars above and below", 540, 1170},
        {"sideways", 960, 540},
        {"20:9 at full size", 1080, 2400},
    };
    test::UiScene s(540, 960);
    GameObject* fill = s.Box("backdrop", {0, 0, 10, 10});
    fill->AddComponent<WindowFill>();
    // Inside a box off the canvas's centre, at half the canvas's size.
    GameObject* inner = s.Box("inner", {100, 300, 540, 960});
    GameObject* innerFill = s.Box(*inner, "backdrop", {0, 0, 10, 10});
    innerFill->AddComponent<WindowFill>();
    for (const Case& c : cases) {
        s.width = c.w;
        s.height = c.h;
        s.Frame();
        ExpectWindow(*fill, c.w, c.h, c.name);
        ExpectWindow(*innerFill, c.w, c.h, c.name);
    }
}

TEST(WindowFill, OutsideACanvasItLeavesTheRectangleAlone) {
    World world;
    GameObject* obj = CreateUiObject(*world.CreateObject("root"), "loose");
    auto* rt = obj->GetComponent<RectTransform>();
    rt->SetSizeDelta({30, 40});
    obj->AddComponent<WindowFill>()->Fit();
    EXPECT_EQ(rt->sizeDelta(), (Vec2{30, 40}));
}

}  // namespace
}  // namespace qw
