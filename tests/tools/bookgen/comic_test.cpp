// A comic clip and a chapter preview made from the book's own chapters: the clip's format,
// its length, and that every frame it names exists at the clip's size.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/tools/bookgen/bookgen_test_support.hpp"
#include "tools/bookgen/book/comic.hpp"
#include "tools/bookgen/book/preview.hpp"

namespace bookgen {
namespace {

using qw::test::TempFolder;
using testing::FontScope;
using testing::RealBook;

// Width and height from a baseline JPEG's frame header.
std::pair<int, int> JpegSize(const std::string& bytes) {
    // The scan starts behind the two-byte start marker, and the bound keeps the furthest read, b(i
    // + 8), inside the data.
    for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
        // After the two marker bytes come a two-byte length, one byte of precision, then height
        // and width, high byte first: 0x02 0xD0 is 2 * 256 + 208 = 720.
        if (b(i) == 0xFF && (b(i + 1) == 0xC0 || b(i + 1) == 0xC2))
            return {b(i + 7) << 8 | b(i + 8), b(i + 5) << 8 | b(i + 6)};
    }
    // Data without a frame header, such as an empty file, gives a size that cannot match the
    // expected one.
    return {0, 0};
}

TEST(Comic, ClipLastsSixToTwelveSecondsAndNamesFramesOfItsSize) {
    FontScope font;
    TempFolder out;
    const ChapterDesc& c = RealBook().chapters.at(0);
    ASSERT_FALSE(c.comics.empty());
    const ComicDesc& comic = c.comics.front();
    const std::string stem = out.File("book/chapter1/comic/" + std::to_string(comic.level));
    ASSERT_TRUE(WriteComic(c, comic, testing::RealRules(), stem));
    const auto clip = nlohmann::json::parse(testing::ReadBytes(stem + ".clip.json"));
    EXPECT_EQ(clip.at("fps"), 12);
    EXPECT_EQ(clip.at("width"), 720);
    EXPECT_EQ(clip.at("height"), 960);
    int frames = 0;
    std::size_t stills = 0;
    for (const auto& f : clip.at("frames")) {
        // Holds are added up as frames at 12 per second, so the limits of 6 and 12 seconds below
        // mean 72 to 144 frames; a frame without "hold" counts as one.
        const int hold = f.value("hold", 1);
        EXPECT_GE(hold, 1);
        frames += hold;
        stills += hold > 2;
        // Image names in the clip are relative to the folder that holds the clip.
        const std::string image =
            out.File("book/chapter1/comic/" + f.at("image").get<std::string>());
        ASSERT_TRUE(std::filesystem::exists(image)) << image;
        EXPECT_EQ(JpegSize(testing::ReadBytes(image)), std::make_pair(720, 960)) << image;
    }
    EXPECT_GE(frames / 12.0, 6.0);
    EXPECT_LE(frames / 12.0, 12.0);
    EXPECT_GE(stills, 1u) << "a still panel should be one image held, not many copies";
}

TEST(Preview, IsACardSizedPicture) {
    FontScope font;
    TempFolder out;
    ASSERT_TRUE(
        WritePreview(RealBook().chapters.at(1), testing::RealRules(), out.File("chapter2.png")));
    cairo_surface_t* png = cairo_image_surface_create_from_png(out.File("chapter2.png").c_str());
    // Cairo reports a file it cannot read through the surface's status, not by a null pointer.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), kPreviewWidth);
    EXPECT_EQ(cairo_image_surface_get_height(png), kPreviewHeight);
    cairo_surface_destroy(png);
}

}  // namespace
}  // namespace bookgen
