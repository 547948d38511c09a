// Labels made ahead (Text::Prepare): the draw that shows a prepared text takes its texture and
// rasterizes nothing; anything that changes the texture the draw needs is made anew, never
// served stale.
#include "engine/ui/text.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/ui/draw_list_helpers.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"
#include "tests/support/fake_text_rasterizer.hpp"

namespace qw {
namespace {

// A label of 400 x 100 units on a canvas at half scale, with a fake rasterizer that records its
// requests. Counting the requests tells whether a draw used a prepared texture or made a new one.
struct Labelled {
    test::UiScene s{540, 960};  // scale 0.5
    test::FakeTextRasterizer raster;
    Text* label = nullptr;
    Labelled() {
        s.world.SetService<TextRasterizer>(&raster);
        label = s.Box("label", {100, 100, 400, 100})->AddComponent<Text>();
        label->text = "abcd";
    }
    // The texture of the label's draw in a frame.
    std::shared_ptr<Texture> Drawn() {
        // The label is the one thing in this scene that draws, so the last command is its own. A
        // null result means nothing was drawn; otherwise the returned pointer shares ownership and
        // stays valid after the list is gone.
        const DrawList list = test::BuildDrawList(s.world);
        return list.commands.empty() ? nullptr : list.commands.back().texture;
    }
};

TEST(TextPrepare, TheDrawThatShowsAPreparedTextTakesItsTexture) {
    struct Case {
        const char* name;
        std::function<void(Text&)> prepare;
        std::string shown;
    };
    // The second case prepares "later" while the label still says "abcd", and the third prepares
    // under an inactive object. Neither may depend on what is visible at that moment.
    const Case cases[] = {
        {"its own text", [](Text& t) { EXPECT_TRUE(t.Prepare()); }, "abcd"},
        {"a text it shows later", [](Text& t) { EXPECT_TRUE(t.Prepare("later")); }, "later"},
        {"hidden when prepared",
         [](Text& t) {
             t.gameObject().SetActive(false);
             EXPECT_TRUE(t.Prepare());
             t.gameObject().SetActive(true);
         },
         "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Labelled t;
        c.prepare(*t.label);
        // No draw has happened yet, so this request was made by Prepare itself.
        ASSERT_EQ(t.raster.requests.size(), 1u);
        // The font size of 40 units times the scale 0.5 gives 20 pixels, and the width of 400
        // units gives a wrap width of 200.
        EXPECT_EQ(t.raster.requests[0].size, 20);              // at the canvas's scale
        EXPECT_FLOAT_EQ(t.raster.requests[0].wrapWidth, 200);  // and the label's width
        t.label->text = c.shown;
        const std::shared_ptr<Texture> drawn = t.Drawn();
        ASSERT_NE(drawn, nullptr);
        // The fake names a texture after its text, which shows whose texture was drawn.
        EXPECT_EQ(drawn->name, c.shown);
        EXPECT_EQ(t.raster.requests.size(), 1u);  // nothing made on the frame
        EXPECT_EQ(t.label->preparedCount(), 0u);  // handed over
    }
}

TEST(TextPrepare, AnythingChangedSincePreparingIsMadeAtTheDraw) {
    struct Case {
        const char* name;
        std::function<void(Labelled&)> change;
        std::string drawnName;
        int drawnSize;
    };
    // Sizes follow font size times canvas scale: a 1080 x 1920 window has scale 1 and gives 40,
    // and a font size of 60 at scale 0.5 gives 30. The last two cases keep both text and size, so
    // just the wrap width can tell the prepared texture from the needed one.
    const Case cases[] = {
        {"the text", [](Labelled& t) { t.label->text = "other"; }, "other", 20},
        {"the window's size", [](Labelled& t) { t.s.width = 1080, t.s.height = 1920; }, "abcd", 40},
        {"the font size", [](Labelled& t) { t.label->fontSize = 60; }, "abcd", 30},
        {"the wrap",
         [](Labelled& t) { t.label->horizontalOverflow = HorizontalWrapMode::Overflow; }, "abcd",
         20},
        {"the width",
         [](Labelled& t) {
             t.label->rectTransform()->SetSizeDelta({300, 100});
         },
         "abcd", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Labelled t;
        ASSERT_TRUE(t.label->Prepare());
        c.change(t);
        // Without this frame the canvas would keep its scale of 0.5, and the prepared texture
        // would still fit in the window case.
        t.s.Frame();  // the window size reaches the canvas
        const std::shared_ptr<Texture> drawn = t.Drawn();
        ASSERT_NE(drawn, nullptr);
        // The first request came from Prepare and the second from the draw.
        ASSERT_EQ(t.raster.requests.size(), 2u);
        EXPECT_EQ(drawn->name, c.drawnName);
        EXPECT_EQ(t.raster.requests[1].size, c.drawnSize);
    }
}

TEST(TextPrepare, DoesNothingTwiceNorWithoutATextACanvasOrARasterizer) {
    Labelled t;
    EXPECT_TRUE(t.label->Prepare("x"));
    EXPECT_FALSE(t.label->Prepare("x"));  // kept already
    // The label shows "abcd", not the prepared "x", so this draw makes the second request.
    t.Drawn();
    // The draw above already left the label with the texture for its own text.
    EXPECT_FALSE(t.label->Prepare());  // what it draws
    EXPECT_FALSE(t.label->Prepare(""));
    EXPECT_EQ(t.raster.requests.size(), 2u);

    // This world does have a rasterizer, so the lack of a canvas is the sole reason for the
    // refusal.
    GameObject* outside = t.s.world.CreateObject("outside");
    EXPECT_FALSE(outside->AddComponent<Text>()->Prepare("no canvas above"));
    // The reverse case: a canvas, but no rasterizer registered with its world.
    test::UiScene bare;
    Text* unserved = bare.Box("label", {0, 0, 100, 100})->AddComponent<Text>();
    EXPECT_FALSE(unserved->Prepare("no rasterizer"));
    EXPECT_EQ(t.raster.requests.size(), 2u);
}

TEST(TextPrepare, KeepsOnlyTheNewestOnesUntilDrawn) {
    Labelled t;
    // Two more than the limit, so "text 0" and "text 1" are dropped.
    const std::size_t made = Text::kMaxPrepared + 2;
    for (std::size_t i = 0; i < made; ++i) t.label->Prepare("text " + std::to_string(i));
    EXPECT_EQ(t.label->preparedCount(), Text::kMaxPrepared);

    t.label->text = "text " + std::to_string(made - 1);  // the newest: kept
    t.Drawn();
    // The count has not grown, so the draw took the prepared texture.
    EXPECT_EQ(t.raster.requests.size(), made);
    t.label->text = "text 0";  // the oldest: dropped, so made at its draw
    EXPECT_EQ(t.Drawn()->name, "text 0");
    EXPECT_EQ(t.raster.requests.size(), made + 1);
}

}  // namespace
}  // namespace qw
