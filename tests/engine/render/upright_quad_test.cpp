#include "engine/render/upright_quad.hpp"

#include <gtest/gtest.h>

namespace qw {
namespace {

// A command of one quad with corners a, b, c, d (drawn as (a, b, c) and (a, c, d)).
DrawCommand Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2 uvA, Vec2 uvC, Color ca = Color::White()) {
    const Color w = Color::White();
    const DrawVertex corners[4] = {
        {a, ca, uvA}, {b, w, {uvC.x, uvA.y}}, {c, w, uvC}, {d, w, {uvA.x, uvC.y}}};
    DrawList list;
    list.AddQuad(nullptr, corners);
    return list.commands[0];
}

TEST(UprightQuad, FindsTheTexelRectangleAndMirrorsOfUprightQuads) {
    struct Case {
        const char* name;
        DrawCommand cmd;
        int texW, texH;
        bool found;
        Rect dst;
        int srcX, srcY, srcW, srcH;
        bool mirrorX, mirrorY;
    };
    const Case cases[] = {
        {"upright",
         Quad({10, 20}, {50, 20}, {50, 80}, {10, 80}, {0, 0}, {1, 1}),
         8,
         4,
         true,
         {10, 20, 40, 60},
         0,
         0,
         8,
         4,
         false,
         false},
        {"part of the texture",
         Quad({10, 20}, {50, 20}, {50, 80}, {10, 80}, {0.25f, 0.5f}, {0.75f, 1}),
         8,
         4,
         true,
         {10, 20, 40, 60},
         2,
         2,
         4,
         2,
         false,
         false},
        {"mirrored on screen",
         Quad({50, 20}, {10, 20}, {10, 80}, {50, 80}, {0, 0}, {1, 1}),
         8,
         4,
         true,
         {10, 20, 40, 60},
         0,
         0,
         8,
         4,
         true,
         false},
        {"mirrored in the texture",
         Quad({10, 20}, {50, 20}, {50, 80}, {10, 80}, {1, 1}, {0, 0}),
         8,
         4,
         true,
         {10, 20, 40, 60},
         0,
         0,
         8,
         4,
         true,
         true},
        {"upside down on screen",
         Quad({10, 80}, {50, 80}, {50, 20}, {10, 20}, {0, 0}, {1, 1}),
         8,
         4,
         true,
         {10, 20, 40, 60},
         0,
         0,
         8,
         4,
         false,
         true},
        {"untextured, its coordinates ignored",
         Quad({10, 20}, {50, 20}, {50, 80}, {10, 80}, {0.3f, 0}, {0.1f, 1}),
         0,
         0,
         true,
         {10, 20, 40, 60},
         0,
         0,
         0,
         0,
         false,
         false},
        {"turned a quarter",
         Quad({50, 20}, {50, 80}, {10, 80}, {10, 20}, {0, 0}, {1, 1}),
         8,
         4,
         false,
         {},
         0,
         0,
         0,
         0,
         false,
         false},
        {"turned 45 degrees",
         Quad({30, 0}, {60, 30}, {30, 60}, {0, 30}, {0, 0}, {1, 1}),
         8,
         4,
         false,
         {},
         0,
         0,
         0,
         0,
         false,
         false},
        {"corners of two colours",
         Quad({10, 20}, {50, 20}, {50, 80}, {10, 80}, {0, 0}, {1, 1}, Color::Rgb(0xff0000)),
         8,
         4,
         false,
         {},
         0,
         0,
         0,
         0,
         false,
         false},
        {"between texels",
         Quad({10, 20}, {50, 20}, {50, 80}, {10, 80}, {0, 0}, {0.3f, 1}),
         8,
         4,
         false,
         {},
         0,
         0,
         0,
         0,
         false,
         false},
        {"no texels",
         Quad({10, 20}, {50, 20}, {50, 80}, {10, 80}, {0.5f, 0}, {0.5f, 1}),
         8,
         4,
         false,
         {},
         0,
         0,
         0,
         0,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UprightQuad q;
        ASSERT_EQ(FindUprightQuad(c.cmd, 0, c.texW, c.texH, q), c.found);
        if (!c.found) continue;
        EXPECT_EQ(q.dst, c.dst);
        EXPECT_EQ(q.srcX, c.srcX);
        EXPECT_EQ(q.srcY, c.srcY);
        EXPECT_EQ(q.srcW, c.srcW);
        EXPECT_EQ(q.srcH, c.srcH);
        EXPECT_EQ(q.mirrorX, c.mirrorX);
        EXPECT_EQ(q.mirrorY, c.mirrorY);
    }
}

TEST(UprightQuad, OnlySixIndicesInTheQuadsOrderMakeOne) {
    DrawCommand cmd = Quad({10, 20}, {50, 20}, {50, 80}, {10, 80}, {0, 0}, {1, 1});
    UprightQuad q;
    EXPECT_FALSE(FindUprightQuad(cmd, 3, 8, 4, q));  // past the end
    cmd.indices = {0, 1, 2, 2, 3, 0};  // the same rectangle split along the other diagonal
    EXPECT_FALSE(FindUprightQuad(cmd, 0, 8, 4, q));
    cmd.indices = {0, 1, 2};
    EXPECT_FALSE(FindUprightQuad(cmd, 0, 8, 4, q));
}

}  // namespace
}  // namespace qw
