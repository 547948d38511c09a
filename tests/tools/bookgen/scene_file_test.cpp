// Faults in the scene files are reported with the file and what is wrong, and nothing is
// generated from a book that has any.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/tools/bookgen/bookgen_test_support.hpp"
#include "tools/bookgen/book/book_desc.hpp"

namespace bookgen {
namespace {

using qw::test::TempFolder;

struct Fault {
    const char* name;
    const char* chapter;  // the chapter file's text
    const char* message;  // a fragment of the expected error
};

constexpr const char* kGoodLevels = R"("levels": [{"seed": 1}, {"seed": 2}])";

// Level numbers in the messages count from 1, so the second entry of "levels" is reported as level
// 2. The comic rows depend on their sums: three panels of 5 s make 15 s, over the limit of 12,
// while the other two comic rows use 3 + 3 = 6 s, just long enough, so that their length is not a
// second fault.
const Fault kFaults[] = {
    {"BrokenJson", R"({"name": "x", )", "is not valid JSON"},
    {"MissingSeed",
     R"({"name": "S", "setting": "study", "props": {"desk": ["lamp"]}, "levels": [{"seed": 1}]})",
     "\"seed\" is missing"},
    {"UnknownSetting",
     R"({"name": "S", "setting": "moon", "seed": 1, "props": {}, "levels": [{"seed": 1}]})",
     "unknown setting \"moon\""},
    {"MissingTime",
     R"({"name": "S", "setting": "study", "weather": "rain", "seed": 1,
         "props": {"desk": ["lamp"]}, "levels": [{"seed": 1}]})",
     "\"time\" is missing"},
    {"UnknownWeather",
     R"({"name": "S", "setting": "study", "time": "day", "weather": "snow", "seed": 1,
         "props": {"desk": ["lamp"]}, "levels": [{"seed": 1}]})",
     "unknown \"weather\" \"snow\""},
    {"AtmosphereTheSettingCannotPaint",
     R"({"name": "S", "setting": "harbour", "time": "night", "weather": "clear", "seed": 1,
         "props": {"dock": ["anchor"]}, "levels": [{"seed": 1}]})",
     "\"harbour\" cannot paint night with weather clear"},
    {"UnknownObject",
     R"({"name": "S", "setting": "study", "seed": 1, "props": {"desk": ["lamp", "spaceship"]},
         "levels": [{"seed": 1}]})",
     "unknown object \"spaceship\""},
    {"SurfaceTheSettingLacks",
     R"({"name": "S", "setting": "study", "seed": 1, "props": {"sea": ["boat"]},
         "levels": [{"seed": 1}]})",
     "no surface \"sea\""},
    {"LevelWithoutSeed",
     R"({"name": "S", "setting": "study", "seed": 1, "props": {"desk": ["lamp"]},
         "levels": [{"seed": 1}, {"differences": 6}]})",
     "level 2: \"seed\" is missing"},
    {"UnknownChange",
     R"({"name": "S", "setting": "study", "seed": 1, "props": {"desk": ["lamp"]},
         "levels": [{"seed": 1, "require": [{"prop": "lamp", "change": "painted"}]}]})",
     "unknown change \"painted\""},
    {"RequiredObjectWithNoPlace",
     R"({"name": "S", "setting": "study", "seed": 1, "props": {"desk": ["lamp"]},
         "levels": [{"seed": 1, "require": [{"prop": "photo", "change": "removed"}]}]})",
     "\"photo\" is in no surface's list"},
    {"ComicTooLong",
     R"({"name": "S", "setting": "study", "seed": 1, "props": {"desk": ["lamp"]},
         "levels": [{"seed": 1}], "comics": [{"level": 1, "panels": [
            {"shot": "room", "seconds": 5, "caption": "a"},
            {"shot": "room", "seconds": 5, "caption": "b"},
            {"shot": "room", "seconds": 5, "caption": "c"}]}]})",
     "a comic lasts 6 to 12 s"},
    {"ComicForMissingLevel",
     R"({"name": "S", "setting": "study", "seed": 1, "props": {"desk": ["lamp"]},
         "levels": [{"seed": 1}], "comics": [{"level": 4, "panels": [
            {"shot": "room", "seconds": 3, "caption": "a"},
            {"shot": "room", "seconds": 3, "caption": "b"}]}]})",
     "no such level"},
    {"CloseupWithoutObject",
     R"({"name": "S", "setting": "study", "seed": 1, "props": {"desk": ["lamp"]},
         "levels": [{"seed": 1}], "comics": [{"level": 1, "panels": [
            {"shot": "closeup", "seconds": 3, "caption": "a"},
            {"shot": "room", "seconds": 3, "caption": "b"}]}]})",
     "\"prop\" is missing"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

class SceneFault : public ::testing::TestWithParam<Fault> {};

TEST_P(SceneFault, IsReportedWithTheFileAndNothingLoads) {
    TempFolder dir;
    testing::CopyRealLibrary(dir);
    // The book file itself is in order, with a hotspot size inside the accepted 100 to 240, so the
    // fault lies in the chapter.
    dir.Write("book.json", R"({"bookName": "B", "hotspotSize": 150, "chapters": ["c.json"]})");
    dir.Write("c.json", GetParam().chapter);
    // The capture has to exist before LoadBook runs, because the errors are read back from it.
    qw::LogCapture log;
    EXPECT_FALSE(LoadBook(dir.path()).has_value());
    // Stops the test here if nothing was logged: the failure messages below call front(), which is
    // undefined on an empty list.
    ASSERT_FALSE(log.errors().empty());
    // The path and the fragment are looked up separately, so two different errors could satisfy
    // these two checks.
    EXPECT_TRUE(log.HasError(dir.File("c.json"))) << log.errors().front();
    EXPECT_TRUE(log.HasError(GetParam().message)) << log.errors().front();
}

// The lambda makes each row's name the last part of its test name, so names in the table must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Chapters, SceneFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& param) {
                             return std::string(param.param.name);
                         });

TEST(SceneBook, MissingChapterFileAndBadHotspotSizeAreReported) {
    TempFolder dir;
    testing::CopyRealLibrary(dir);
    // Two faults at once: 20 is below the minimum of 100, and gone.json is never written. Both
    // must be logged by the one load, so the loader may not stop at the first.
    dir.Write("book.json", R"({"bookName": "B", "hotspotSize": 20, "chapters": ["gone.json"]})");
    qw::LogCapture log;
    EXPECT_FALSE(LoadBook(dir.path()).has_value());
    EXPECT_TRUE(log.HasError("\"hotspotSize\" must be 100 to 240"));
    EXPECT_TRUE(log.HasError(dir.File("gone.json") + ": cannot be read"));
}

TEST(SceneBook, TheRealBookLoadsWithFiveChaptersOfTwelveLevelsAndComics) {
    qw::LogCapture log;
    auto book = LoadBook(BOOKGEN_SCENES);
    // Fatal, since the lines below dereference the book. The conditional keeps front() from being
    // called on an empty error list.
    ASSERT_TRUE(book.has_value()) << (log.errors().empty() ? "" : log.errors().front());
    // A lower bound, so further chapters can be added without touching this test, whereas the
    // twelve levels below are exact for each chapter.
    EXPECT_GE(book->chapters.size(), 5u);
    for (const ChapterDesc& c : book->chapters) {
        EXPECT_EQ(c.levels.size(), 12u) << c.file;
        EXPECT_FALSE(c.comics.empty()) << c.file;
    }
    EXPECT_EQ(book->hotspotSize, 150);
}

}  // namespace
}  // namespace bookgen
