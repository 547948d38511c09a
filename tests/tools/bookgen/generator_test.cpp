// Running the generator on a small book: the same scenes give byte-identical files however
// many workers run, and a second run makes only what changed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/core/log.hpp"
#include "tests/tools/bookgen/bookgen_test_support.hpp"
#include "tools/bookgen/book/generator.hpp"
#include "tools/levelcheck/cli.hpp"

namespace bookgen {
namespace {

namespace fs = std::filesystem;
using qw::test::TempFolder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PixelAt;
using testing::ReadBytes;
using ::testing::UnorderedElementsAre;

// Runs the generator on a small book of one chapter and two levels in a temporary folder, then
// inspects the files it wrote. The fixture lays out the scene files and a copy of the object
// library; Run performs one generation into a given output folder and returns the report of what
// was made, skipped or removed. Tests that call Run repeatedly on one folder depend on the order
// of their steps, because each run starts from the files the last one left. Others read the output
// back as JSON, as PNG or through the level checker.
std::string Chapter(int seed1, int seed2) {
    return R"({"name": "Small Study", "setting": "study", "time": "day", "weather": "clear", "seed": 77,
               "props": {"wall": ["photo", "clock", "map"], "desk": ["lamp", "cup", "pipe", "key"],
                         "shelf": ["books", "vase"], "floor": ["cat", "plant"]},
               "levels": [{"seed": )" +
           std::to_string(seed1) + R"(}, {"seed": )" + std::to_string(seed2) + "}]}";
}

class GeneratorRun : public ::testing::Test {
  protected:
    // Library, book and chapter file all have to be in place before the first Run. A test may then
    // overwrite one of them to change the input.
    void SetUp() override {
        testing::CopyRealLibrary(scenes_);
        WriteBook(150);
        scenes_.Write("small.json", Chapter(5, 6));
    }

    // A second call replaces book.json, so a test can choose another hotspot size before it runs
    // the generator.
    void WriteBook(int hotspotSize) {
        scenes_.Write("book.json", R"({"bookName": "Test Book", "hotspotSize": )" +
                                       std::to_string(hotspotSize) +
                                       R"(, "chapters": ["small.json"]})");
    }

    GenerateReport Run(const std::string& out, int jobs = 2, bool force = false) {
        GenerateOptions o;
        o.scenes = scenes_.path();
        o.out = out;
        o.font = BOOKGEN_FONT;
        o.jobs = jobs;
        o.force = force;
        GenerateReport report;
        // Captures the log during the run, so that the first error can be put into the failure
        // message.
        qw::LogCapture quiet;
        // Not an ASSERT: those return without a value and do not compile in a function that
        // returns a report. After a failure the caller still gets the report as far as it was
        // filled.
        EXPECT_TRUE(Generate(o, &report)) << (quiet.errors().empty() ? "" : quiet.errors().front());
        return report;
    }

    // Every file below root, by relative path, with its bytes.
    static std::vector<std::pair<std::string, std::string>> Files(const std::string& root) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file())
                files.push_back(
                    {fs::relative(e.path(), root).string(), ReadBytes(e.path().string())});
        // Directory iteration has no specified order, so the list is sorted by path to let two
        // trees be compared index by index.
        std::sort(files.begin(), files.end());
        return files;
    }

    // gtest constructs a new fixture for each test, so every test starts with its own pair of
    // folder objects, input kept apart from output.
    TempFolder scenes_, out_;
};

TEST_F(GeneratorRun, SameScenesGiveByteIdenticalBooksWithOneOrTwoWorkers) {
    // Each run gets its own output folder; in a shared one the second run would skip the unchanged
    // levels and there would be nothing to compare.
    Run(out_.File("one"), 1);
    Run(out_.File("two"), 2);
    const auto one = Files(out_.File("one")), two = Files(out_.File("two"));
    // Fatal, because the loop uses the length of one list to index both.
    ASSERT_EQ(one.size(), two.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].first, two[i].first);
        // Compared as a plain bool so that a mismatch prints the file's name and not the bytes of
        // two pictures.
        EXPECT_TRUE(one[i].second == two[i].second) << one[i].first << " differs";
    }
    // Two equal trees could both lack something, so the main outputs are also looked up by name.
    for (const char* f : {"book/book.json", "book/chapter1/level1.json",
                          "book/chapter1/level1/a.png", "book/chapter1/level1/b.png",
                          "book/chapter1/level2/b.png", "book/chapter_preview/chapter1.png"})
        EXPECT_TRUE(fs::exists(out_.File(std::string("two/") + f))) << f;
}

TEST_F(GeneratorRun, SecondRunSkipsWhatIsUnchangedAndRemakesWhatChangedOrWentMissing) {
    // The output folder is still empty, so both levels and the chapter's preview are made. The
    // matcher leaves their order open.
    const auto first = Run(out_.path());
    EXPECT_THAT(first.made,
                UnorderedElementsAre("chapter1/level1", "chapter1/level2", "chapter1/preview"));
    // Kept to prove later that remaking level 2 leaves level 1's picture as it was.
    const std::string level1 = ReadBytes(out_.File("book/chapter1/level1/a.png"));

    // Nothing changed, so the same three outputs now count as skipped.
    const auto again = Run(out_.path());
    EXPECT_THAT(again.made, IsEmpty());
    EXPECT_EQ(again.skipped.size(), 3u);

    // Only the second seed changes, from 6 to 9. Level 2 alone is remade; level 1 and the preview
    // stay.
    scenes_.Write("small.json", Chapter(5, 9));
    const auto reseeded = Run(out_.path());
    EXPECT_THAT(reseeded.made, ElementsAre("chapter1/level2"));
    EXPECT_EQ(ReadBytes(out_.File("book/chapter1/level1/a.png")), level1);

    // One missing file is enough to have its whole level remade, even though the scenes are
    // unchanged.
    fs::remove(out_.File("book/chapter1/level1/b.png"));
    const auto repaired = Run(out_.path());
    EXPECT_THAT(repaired.made, ElementsAre("chapter1/level1"));
    EXPECT_TRUE(fs::exists(out_.File("book/chapter1/level1/b.png")));

    // With force set, all three outputs are made again although every one is up to date.
    const auto forced = Run(out_.path(), 2, true);
    EXPECT_EQ(forced.made.size(), 3u);

    // What the objects are is part of every level: an edited library remakes them all.
    const std::string library = scenes_.File("props/study.json");
    std::string text = ReadBytes(library);
    // The search text includes its quotes, 12 characters in all, which is the length replaced
    // below. The new text is one character shorter, so the edit is a real change to the file's
    // content.
    const auto at = text.find("\"lamp shade\"");
    // Fatal, as replace() would throw on npos if the library no longer had this text.
    ASSERT_NE(at, std::string::npos);
    scenes_.Write("props/study.json", text.replace(at, 12, "\"lampshade\""));
    const auto edited = Run(out_.path());
    EXPECT_EQ(edited.made.size(), 3u);
}

TEST_F(GeneratorRun, WhatTheBookNoLongerHasIsRemovedAndNothingElse) {
    // Puts a valid book in place first, so the stray files below lie beside outputs that must
    // survive.
    Run(out_.path());
    // Outputs of an earlier, longer book, and a file of somebody else's.
    for (const char* f : {"book/chapter1/level3.json", "book/chapter1/level3/a.png",
                          "book/chapter1/comic/7.clip.json", "book/chapter1/comic/7/0.jpg",
                          "book/chapter2/level1.json", "book/chapter_preview/chapter2.png",
                          "book/chapter_preview/chapter2.hash", "book/chapter1/level3-notes.txt",
                          "book/chapter1/levels.txt"})
        out_.Write(f, "x");

    const auto report = Run(out_.path());
    // The order is part of the check: the chapter that is gone comes first, with its preview, then
    // the leftover level and comic of the chapter that stays.
    EXPECT_THAT(report.removed,
                ElementsAre("chapter2", "chapter2/preview", "chapter1/level3", "chapter1/comic/7"));
    // A level or comic goes with both its JSON file and its folder, and a preview with both its
    // picture and its hash.
    for (const char* gone :
         {"book/chapter1/level3.json", "book/chapter1/level3", "book/chapter1/comic/7.clip.json",
          "book/chapter1/comic/7", "book/chapter2", "book/chapter_preview/chapter2.png",
          "book/chapter_preview/chapter2.hash"})
        EXPECT_FALSE(fs::exists(out_.File(gone))) << gone;
    // levels.txt and level3-notes.txt begin like generated names, so removal that matched on a
    // prefix alone would fail here.
    for (const char* kept :
         {"book/chapter1/level1.json", "book/chapter1/level2/a.png", "book/chapter1/levels.txt",
          "book/chapter1/level3-notes.txt", "book/chapter_preview/chapter1.png", "book/book.json"})
        EXPECT_TRUE(fs::exists(out_.File(kept))) << kept;

    // A further run finds nothing to remove, so the cleaning was complete and is not reported
    // twice.
    EXPECT_THAT(Run(out_.path()).removed, IsEmpty());
}

// What the generator wrote, read back from the files by the level checker itself, is fair;
// here with hotspots smaller than usual, which the generator must judge its changes with.
TEST_F(GeneratorRun, WrittenLevelsPassTheLevelCheckerAsRead) {
    WriteBook(120);
    Run(out_.path());
    std::ostringstream report, errors;
    // The checker is given the output root, the folder that contains book/, and not book/ itself.
    EXPECT_EQ(qw::levelcheck::RunLevelcheck({"--assets", out_.path()}, report, errors),
              qw::levelcheck::kExitFair)
        << report.str() << errors.str();
    // The count shows that both levels were found and read, which the exit code does not say by
    // itself.
    EXPECT_NE(report.str().find("checked 2 levels: 2 fair"), std::string::npos) << report.str();
}

TEST_F(GeneratorRun, OutlineListsTheChaptersWithPictureAndHotspotSize) {
    Run(out_.path());
    const auto outline = nlohmann::json::parse(ReadBytes(out_.File("book/book.json")));
    EXPECT_EQ(outline.at("bookName"), "Test Book");
    EXPECT_EQ(outline.at("pictureSize"), nlohmann::json::array({1040, 780}));
    // The book gives one number, 150, and the outline carries it as width and height.
    EXPECT_EQ(outline.at("hotspotSize"), nlohmann::json::array({150, 150}));
    ASSERT_EQ(outline.at("chapters").size(), 1u);
    EXPECT_EQ(outline.at("chapters")[0].at("name"), "Small Study");
    EXPECT_EQ(outline.at("chapters")[0].at("levelCount"), 2);
    // A chapter without comics has an empty list here; at() would throw if the field were left
    // out.
    EXPECT_EQ(outline.at("chapters")[0].at("comicLevelIds"), nlohmann::json::array());
}

// Every level's first difference is its key clue: its point names the clue picture, which
// shows the object alone, and the chapter's clue list names that picture for the level.
TEST_F(GeneratorRun, EveryLevelHasAKeyClueThatTheChaptersClueListNames) {
    Run(out_.path());
    const auto list = nlohmann::json::parse(ReadBytes(out_.File("book/chapter1/clues.json")));
    ASSERT_EQ(list.at("clues").size(), 2u);
    for (int level = 1; level <= 2; ++level) {
        const std::string sprite = "book/chapter1/level" + std::to_string(level) + "/clue";
        // Levels count from 1 and the list from 0, so level 2 is entry 1. The whole object is
        // compared, so an extra field fails too.
        EXPECT_EQ(list.at("clues")[static_cast<std::size_t>(level - 1)],
                  (nlohmann::json{{"spClue", sprite}, {"levelId", level}}));
        const auto levelJson = nlohmann::json::parse(
            ReadBytes(out_.File("book/chapter1/level" + std::to_string(level) + ".json")));
        // Gathers spriteClue from the points in file order, which keeps the first difference at
        // the front.
        std::vector<nlohmann::json> clues;
        for (const auto& node : levelJson.at("children"))
            if (node.at("name") == "points")
                for (const auto& point : node.at("children"))
                    clues.push_back(point.at("components")[0].at("spriteClue"));
        // Two or more are needed for the null check below to look at anything.
        ASSERT_GE(clues.size(), 2u);
        EXPECT_EQ(clues.front(), sprite);
        for (std::size_t i = 1; i < clues.size(); ++i) EXPECT_TRUE(clues[i].is_null()) << i;

        // On failure cairo returns a surface in an error state, not a null pointer, hence the
        // status check before any pixel is read.
        cairo_surface_t* png =
            cairo_image_surface_create_from_png(out_.File(sprite + ".png").c_str());
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << sprite;
        EXPECT_EQ(cairo_image_surface_get_width(png), 160);
        EXPECT_EQ(cairo_image_surface_get_height(png), 160);
        // The top byte of an ARGB32 pixel is its alpha; 0 there means fully transparent.
        EXPECT_EQ(PixelAt(png, 2, 2) >> 24, 0u) << "the clue picture's corner is not clear";
        int painted = 0;
        // Looks at every fourth pixel each way, 40 by 40 = 1600 samples. More than 160 nearly
        // opaque ones means that over a tenth of the picture is painted.
        for (int y = 0; y < 160; y += 4)
            for (int x = 0; x < 160; x += 4) painted += (PixelAt(png, x, y) >> 24) > 200;
        EXPECT_GT(painted, 160) << sprite << ": the object hardly shows";
        cairo_surface_destroy(png);
    }
}

}  // namespace
}  // namespace bookgen
