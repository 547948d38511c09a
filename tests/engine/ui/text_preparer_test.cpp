// The preparer makes its labels' textures a few frames after they were queued, one new texture
// a frame; labels gone or with nothing new take no frame.
#include "engine/ui/text_preparer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"
#include "tests/support/fake_text_rasterizer.hpp"

namespace qw {
namespace {

// A scene with a fake rasterizer that records its requests, and a preparer on the root object.
// Frames makes no draw list, so the requests it counts come from the preparer.
struct Preparing {
    test::UiScene s{540, 960};
    test::FakeTextRasterizer raster;
    TextPreparer* preparer = nullptr;
    Preparing() {
        s.world.SetService<TextRasterizer>(&raster);
        preparer = s.root().AddComponent<TextPreparer>();
    }
    Text* Label(GameObject& parent, const std::string& text) {
        Text* label = s.Box(parent, text, {0, 0, 400, 100})->AddComponent<Text>();
        label->text = text;
        return label;
    }
    Text* Label(const std::string& text) { return Label(s.root(), text); }
    // The texts made in each of the next frames ("" for none).
    std::vector<std::string> Frames(int n) {
        std::vector<std::string> made;
        for (int i = 0; i < n; ++i) {
            // Requests are only appended, so those past this index were made by the frame that
            // follows.
            const std::size_t before = raster.requests.size();
            s.Frame();
            std::string texts;
            // Several textures in one frame would be joined, as in "a+b", and so fail the
            // comparison instead of passing unnoticed.
            for (std::size_t k = before; k < raster.requests.size(); ++k)
                texts += (texts.empty() ? "" : "+") + raster.requests[k].text;
            made.push_back(texts);
        }
        return made;
    }
};

TEST(TextPreparer, WaitsAFewFramesThenMakesOneTextureAFrame) {
    Preparing p;
    Text* a = p.Label("a");
    Text* b = p.Label("b");
    p.s.Frame();
    p.preparer->Add(*a);
    p.preparer->Add(*b, "b later");
    p.preparer->Add(*a);  // kept already by then: takes no frame
    p.preparer->Add(*b);
    // Frames without a texture while the queue waits; the first texture comes in frame number
    // kWaitFrames.
    std::vector<std::string> expected(TextPreparer::kWaitFrames - 1, "");
    // The second entry for "a" is passed over in the same frame that makes "b", so no empty frame
    // stands between "b later" and "b". The last, empty frame shows the queue has run out.
    expected.insert(expected.end(), {"a", "b later", "b", ""});
    EXPECT_EQ(p.Frames(static_cast<int>(expected.size())), expected);
    EXPECT_EQ(p.preparer->queued(), 0u);
    // Nothing has been drawn, so "b later" and "b" are both still held by the label.
    EXPECT_EQ(b->preparedCount(), 2u);
}

TEST(TextPreparer, PassesOverLabelsDestroyedMeanwhile) {
    Preparing p;
    Text* gone = p.Label("gone");
    Text* kept = p.Label("kept");
    p.preparer->Add(*gone);
    p.preparer->Add(*kept);
    // Destroyed while its entry is still waiting in the queue.
    p.s.world.Destroy(&gone->gameObject());
    const std::vector<std::string> made = p.Frames(TextPreparer::kWaitFrames + 1);
    // The entry of the destroyed label costs no frame: "kept" is made in frame kWaitFrames, not
    // one later.
    EXPECT_EQ(made[TextPreparer::kWaitFrames - 1], "kept");
    EXPECT_EQ(p.raster.requests.size(), 1u);
}

TEST(TextPreparer, AddAllTakesHiddenLabelsAndTheQueueIsBounded) {
    Preparing p;
    GameObject* screen = p.s.Box("screen", {0, 0, 1080, 1920});
    p.Label(*screen, "shown");
    // Deactivates the label's parent, not the label, so the label is hidden through its ancestor.
    p.Label(*p.s.Box(*screen, "hidden part", {0, 0, 10, 10}), "hidden")
        ->gameObject()
        .parent()
        ->SetActive(false);
    // Now both labels are under an inactive object, and AddAll must still find them.
    screen->SetActive(false);
    p.preparer->AddAll(*screen);
    EXPECT_EQ(p.preparer->queued(), 2u);

    Text* many = p.Label("many");
    // With the two entries from AddAll this makes kMaxQueued + 2, two too many. "shown" and
    // "hidden" are pushed out, which leaves "0" at the front.
    for (std::size_t i = 0; i < TextPreparer::kMaxQueued; ++i)
        p.preparer->Add(*many, std::to_string(i));
    EXPECT_EQ(p.preparer->queued(), TextPreparer::kMaxQueued);  // the oldest went first
    const std::vector<std::string> made = p.Frames(TextPreparer::kWaitFrames);
    // The last of these frames is the first to make a texture, so its text tells which entry was
    // at the front.
    EXPECT_EQ(made.back(), "0");
}

}  // namespace
}  // namespace qw
