// Levels built from the book's own scene files: their content template has the format the
// game loads, and their two pictures differ only inside the hotspots, visibly in each one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "tests/tools/bookgen/bookgen_test_support.hpp"
#include "tools/bookgen/book/level_builder.hpp"
#include "tools/bookgen/book/level_writer.hpp"

namespace bookgen {
namespace {

using testing::FontScope;
using testing::PixelAt;
using testing::RealBook;

// Builds six sample levels of the real book, turns each into its JSON template and checks template
// and pictures against one another. The fixture prepares a level in SetUp before every
// parameterised test. One of those tests reads only the JSON; the other takes the hotspot centres
// from the JSON and compares the two pictures pixel by pixel, so a wrong coordinate conversion
// shows up there too. A separate test builds the opening level by itself and pins the kinds of its
// first two differences.
struct Case {
    int chapter, level;
};

// gtest finds this overload by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << "chapter " << c.chapter << " level " << c.level;
}

class GeneratedLevel : public ::testing::TestWithParam<Case> {
  protected:
    // The checks here are fatal on purpose: a fatal failure in SetUp makes gtest skip the test
    // body, so the tests may dereference level_ without looking at it first.
    void SetUp() override {
        ASSERT_TRUE(font_.loaded());
        const auto& book = RealBook();
        // Case counts chapters and levels from 1: chapter 5 needs at least five entries and is
        // read at index 4. A new Case must name a level its chapter has.
        ASSERT_GE(book.chapters.size(), static_cast<std::size_t>(GetParam().chapter));
        const ChapterDesc& c = book.chapters[static_cast<std::size_t>(GetParam().chapter - 1)];
        std::string why;
        level_ = BuildLevel(c, c.levels[static_cast<std::size_t>(GetParam().level - 1)],
                            testing::RealRules(), &why);
        ASSERT_TRUE(level_) << why;
        // The template is parsed back from its serialised form, so malformed output throws here
        // and the tests see what a reader of the template would see.
        json_ =
            nlohmann::json::parse(LevelTemplateJson(*level_, GetParam().chapter, GetParam().level));
    }

    const nlohmann::json& Child(const std::string& name) const {
        for (const auto& c : json_.at("children"))
            if (c.at("name") == name) return c;
        // The function returns a reference, so the fallback has to outlive the call. It is a JSON
        // null, on which a caller's at() throws, ending the test after the failure is recorded.
        static const nlohmann::json none;
        ADD_FAILURE() << "no child " << name;
        return none;
    }

    // Declared first, so it exists before a level is built and is destroyed after the level.
    FontScope font_;
    std::optional<Level> level_;
    nlohmann::json json_;
};

TEST_P(GeneratedLevel, TemplateHasPicturesAndNamedPointsInsideThePicture) {
    const std::string base = "book/chapter" + std::to_string(GetParam().chapter) + "/level" +
                             std::to_string(GetParam().level);
    EXPECT_EQ(json_.at("name"), "level" + std::to_string(GetParam().level));
    for (const char* picture : {"a", "b"}) {
        const auto& sprite = Child(picture).at("components").at(0);
        EXPECT_EQ(sprite.at("type"), "SpriteRenderer");
        EXPECT_EQ(sprite.at("sprite"), base + "/" + picture);
    }
    const auto& points = Child("points").at("children");
    EXPECT_GE(points.size(), 5u);
    EXPECT_LE(points.size(), 8u);
    std::set<std::string> names;
    std::vector<std::pair<double, double>> centres;
    for (const auto& p : points) {
        // Compares addresses, which works because p refers to the array element itself; a loop
        // over copies would never find the first point.
        const bool first = &p == &points.front();
        const std::string name = p.at("name");
        EXPECT_FALSE(name.empty());
        // insert() gives false in second when the name is already in the set, which is how
        // duplicates are caught.
        EXPECT_TRUE(names.insert(name).second) << "two points named " << name;
        const auto& dif = p.at("components").at(0);
        EXPECT_EQ(dif.at("type"), "DifPoint");
        EXPECT_FALSE(dif.at("enName").get<std::string>().empty()) << name;
        EXPECT_FALSE(dif.at("text").get<std::string>().empty()) << name;
        // The first point is the level's key clue.
        if (first)
            EXPECT_EQ(dif.at("spriteClue"), base + "/clue") << name;
        else
            EXPECT_TRUE(dif.at("spriteClue").is_null()) << name;
        EXPECT_THAT(
            dif.at("kind").get<std::string>(),
            ::testing::AnyOf("removed", "added", "recoloured", "moved", "resized", "mirrored"));
        const auto& pos = p.at("position");
        ASSERT_EQ(pos.size(), 3u);
        // Positions are in units of 100 pixels from the picture's centre (520, 390), with y
        // pointing up. A position of (-2, 1.5) is therefore pixel (320, 240).
        const double px = 520 + pos[0].get<double>() * 100;
        const double py = 390 - pos[1].get<double>() * 100;
        // A hotspot reaches 75 pixels to each side of its centre, so centres must lie within 75 to
        // 965 across and 75 to 705 down.
        EXPECT_GE(px - 75, 0) << name;
        EXPECT_LE(px + 75, 1040) << name;
        EXPECT_GE(py - 75, 0) << name;
        EXPECT_LE(py + 75, 780) << name;
        // Two squares of side 150 are apart when their centres differ by at least 150 on one axis.
        // Centres (300, 300) and (450, 320) pass: the squares only touch.
        for (const auto& [ox, oy] : centres)
            EXPECT_TRUE(std::abs(px - ox) >= 150 || std::abs(py - oy) >= 150)
                << name << " overlaps the hotspot at " << ox << "," << oy;
        centres.push_back({px, py});
    }
}

TEST_P(GeneratedLevel, PicturesDifferOnlyInsideHotspotsAndInEachOfThem) {
    cairo_surface_t* a = level_->pictureA.get();
    cairo_surface_t* b = level_->pictureB.get();
    // Fatal, because the loops below read exactly this range of pixels from both surfaces.
    ASSERT_EQ(cairo_image_surface_get_width(a), 1040);
    ASSERT_EQ(cairo_image_surface_get_height(a), 780);
    ASSERT_EQ(cairo_image_surface_get_width(b), 1040);
    ASSERT_EQ(cairo_image_surface_get_height(b), 780);
    std::vector<std::pair<double, double>> centres;
    for (const auto& p : Child("points").at("children"))
        centres.push_back({520 + p.at("position")[0].get<double>() * 100,
                           390 - p.at("position")[1].get<double>() * 100});
    std::vector<int> inside(centres.size(), 0);
    int outside = 0;
    for (int y = 0; y < 780; ++y)
        for (int x = 0; x < 1040; ++x) {
            if (PixelAt(a, x, y) == PixelAt(b, x, y)) continue;
            bool covered = false;
            // Half a pixel is added to measure from the pixel's middle: a centre at x = 300 covers
            // columns 225 to 374, which is 150 columns and not 151.
            for (std::size_t i = 0; i < centres.size(); ++i)
                if (std::abs(x + 0.5 - centres[i].first) <= 75 &&
                    std::abs(y + 0.5 - centres[i].second) <= 75) {
                    ++inside[i];
                    covered = true;
                }
            // Adds 1 for a differing pixel that no hotspot covers.
            outside += !covered;
        }
    EXPECT_EQ(outside, 0);
    // 300 pixels is a little over 1% of a hotspot's 22500, enough to tell a drawn change from a
    // few stray pixels.
    for (std::size_t i = 0; i < inside.size(); ++i)
        EXPECT_GE(inside[i], 300) << "point " << i << " shows no real change";
}

// One level of every setting, early and late in a chapter.
INSTANTIATE_TEST_SUITE_P(AcrossTheBook, GeneratedLevel,
                         ::testing::Values(Case{1, 1}, Case{1, 12}, Case{2, 6}, Case{3, 12},
                                           Case{4, 3}, Case{5, 9}),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // gtest needs unique names of letters, digits and underscores, so a
                             // Case listed twice would be refused. Case{3, 12} becomes
                             // chapter3_level12.
                             return "chapter" + std::to_string(param.param.chapter) + "_level" +
                                    std::to_string(param.param.level);
                         });

TEST(FirstLevel, TeachesWithThePhotoThenABigLamp) {
    FontScope font;
    const ChapterDesc& c = RealBook().chapters.at(0);
    std::string why;
    auto level = BuildLevel(c, c.levels.at(0), testing::RealRules(), &why);
    ASSERT_TRUE(level) << why;
    // Fatal, since both of the first two differences are indexed next.
    ASSERT_GE(level->differences.size(), 2u);
    EXPECT_EQ(level->differences[0].kind->zh, "照片");
    EXPECT_EQ(level->differences[1].kind->zh, "台灯");
    int lampPixels = 0;
    const Hotspot lamp = level->differences[1].hotspot;
    // Counts the differing pixels in the 150 by 150 square around the lamp. The floor of 3000 is
    // about 13% of it, ten times what other hotspots must show.
    for (int y = lamp.cy - 75; y < lamp.cy + 75; ++y)
        for (int x = lamp.cx - 75; x < lamp.cx + 75; ++x)
            lampPixels += testing::PixelAt(level->pictureA.get(), x, y) !=
                          testing::PixelAt(level->pictureB.get(), x, y);
    EXPECT_GE(lampPixels, 3000) << "the lamp's change is too small to be worth zooming in on";
}

}  // namespace
}  // namespace bookgen
