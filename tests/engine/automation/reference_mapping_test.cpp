#include "engine/automation/reference_mapping.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qw {
namespace {

// Windows that fit the canvas exactly, with bars at the sides, with bars above and below.
struct Window {
    int w, h;
};
constexpr Window kWindows[] = {{1080, 1920}, {540, 960},   {1000, 1000},
                               {400, 1200},  {1920, 1080}, {333, 777}};

TEST(ReferenceMapping, LandsWhereTheCanvasDrawsTheSamePointAboveAnyBottomInset) {
    World world;
    Canvas* canvas = Canvas::Create(world);
    const Vec2 points[] = {{0, 0}, {1080, 1920}, {540, 960}, {100, 1800}, {1000, 37}};
    for (const Window& win : kWindows) {
        for (const float inset : {0.f, 85.f, static_cast<float>(win.h) / 3}) {
            canvas->SetScreenSize(win.w, win.h);
            canvas->SetBottomInset(inset);
            const ReferenceMapping m{win.w, win.h, inset};
            for (Vec2 p : points) {
                // The canvas's local space is the reference rectangle centred on its origin, y up.
                const Vec3 local{p.x - 540, 960 - p.y, 0};
                const Vec3 drawn = canvas->transform().TransformPoint(local);
                const Vec2 mapped = m.ReferenceToScreen(p);
                EXPECT_NEAR(mapped.x, drawn.x, 1e-3f) << win.w << "x" << win.h << " " << inset;
                EXPECT_NEAR(mapped.y, drawn.y, 1e-3f) << win.w << "x" << win.h << " " << inset;
            }
            // Nothing of the canvas lies in the strip, and it fills the rest along one axis.
            const Rect r = m.CanvasOnScreen();
            EXPECT_GE(r.y, inset - 1e-3f);
            EXPECT_TRUE(std::abs(r.w - static_cast<float>(win.w)) < 1e-3f ||
                        std::abs(r.y + r.h - static_cast<float>(win.h)) < 1e-3f)
                << win.w << "x" << win.h << " " << inset;
        }
    }
    // An inset beyond the window is the window's height; the canvas then has no room at all.
    canvas->SetScreenSize(540, 960);
    canvas->SetBottomInset(5000);
    EXPECT_EQ(canvas->bottomInset(), 960);
    EXPECT_EQ(canvas->scaleFactor(), 0);
}

TEST(ReferenceMapping, RoundTripsAndLeavesTheBarsOutsideTheCanvas) {
    for (const Window& win : kWindows) {
        const ReferenceMapping m{win.w, win.h};
        for (Vec2 p : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{12.5f, 1777}, Vec2{-30, 2000}}) {
            const Vec2 back = m.ScreenToReference(m.ReferenceToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-2f);
            EXPECT_NEAR(back.y, p.y, 1e-2f);
        }
        // The canvas fills the window along one axis and is centred along the other.
        const Rect r = m.CanvasOnScreen();
        const bool fitsWidth = std::abs(r.w - static_cast<float>(win.w)) < 1e-3f;
        const bool fitsHeight = std::abs(r.h - static_cast<float>(win.h)) < 1e-3f;
        EXPECT_TRUE(fitsWidth || fitsHeight) << win.w << "x" << win.h;
        EXPECT_NEAR(r.x * 2 + r.w, static_cast<float>(win.w), 1e-3f);
        EXPECT_NEAR(r.y * 2 + r.h, static_cast<float>(win.h), 1e-3f);
        // The screen's bottom-left corner is a reference point at or beyond the canvas's
        // bottom-left (0, 1920).
        const Vec2 corner = m.ScreenToReference({0, 0});
        EXPECT_LE(corner.x, 1e-3f);
        EXPECT_GE(corner.y, 1920 - 1e-3f);
    }
}

}  // namespace
}  // namespace qw
