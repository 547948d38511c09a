/*
 * Checks how Resources turns a path without an ending into a file under an ordered list of roots,
 * and what its loads make of that file. Resolve searches the roots and refuses paths that could
 * step outside them; LoadSprite, LoadTexture and LoadText give null or nullopt and log an error
 * when they fail. The tests build a Resources over temporary folders. The picture cache does not
 * own what it hands out, so a picture is shared for as long as some caller holds it.
 */
#include "engine/assets/resources.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.hpp"
#include "tests/engine/assets/tiny_jpeg.hpp"
#include "tests/engine/assets/tiny_png.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw {
namespace {

TEST(ResourcesResolve, TriesEveryEndingOfARootBeforeTheNextRoot) {
    test::TempFolder generated, checkedIn;
    generated.Write("sound/find.ogg", "g");
    checkedIn.Write("sound/find.wav", "c");
    checkedIn.Write("sound/only_here.wav", "c");
    checkedIn.Write("font/main.ttf", "c");
    // Writing this file makes font/main.ttf a folder in the first root, so the search has to pass
    // over it and go on to the second.
    generated.Write("font/main.ttf/oops", "a folder, not a file");
    const Resources res({generated.path(), checkedIn.path()});

    EXPECT_EQ(res.Resolve("sound/find", {".wav", ".ogg"}),
              generated.path() + "/sound/find.ogg");  // the root order wins over the ending's
    EXPECT_EQ(res.Resolve("sound/only_here", {".wav", ".ogg"}),
              checkedIn.path() + "/sound/only_here.wav");
    EXPECT_EQ(res.Resolve("font/main", {".ttf"}),
              checkedIn.path() + "/font/main.ttf");  // a folder of that name is no file
    EXPECT_EQ(res.Resolve("sound/none", {".wav", ".ogg"}), std::nullopt);
}

TEST(ResourcesResolve, RefusesPathsThatCouldLeaveTheRoots) {
    test::TempFolder root;
    root.Write("x.json", "{}");
    root.Write("a/b.json", "{}");
    // The root is the inner folder, so x.json lies just outside it and "../x" would reach a real
    // file if it were not refused.
    const Resources res({root.path() + "/a"});
    for (const char* path : {"../x", "b/../../x", "/etc/passwd", "a\\b", "a//b", "./b", "b/", ""}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(res.Resolve(path, {".json"}), std::nullopt);
        EXPECT_TRUE(log.HasError("refused"));
    }
    EXPECT_TRUE(Resources::IsSafePath("book/chapter1/level3"));
    // Two dots inside a longer name do not climb to a parent folder, and names need not be ASCII.
    EXPECT_TRUE(Resources::IsSafePath("book/照片..x"));
}

TEST(ResourcesPictures, DecodesAPngToRgbaAndCachesItByPath) {
    test::TempFolder root;
    root.Write("ui/tiny.png", test::TinyPng());
    Resources res({root.path()});

    SpritePtr sprite = res.LoadSprite("ui/tiny");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    const Texture& tex = *sprite->texture;
    ASSERT_EQ(tex.width, 2);
    ASSERT_EQ(tex.height, 2);
    // Four bytes a pixel, row by row from the top: red, blue with alpha 128, green, white with
    // alpha 0. The colours are not multiplied by alpha, so the blue stays 255.
    const std::vector<std::uint8_t> want = {255, 0,   0, 255, 0,   0,   255, 128,
                                            0,   255, 0, 255, 255, 255, 255, 0};
    EXPECT_EQ(tex.rgba, want);
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 2, 2}));
    EXPECT_EQ(sprite->name, "ui/tiny");

    EXPECT_EQ(res.LoadSprite("ui/tiny"), sprite);
    EXPECT_EQ(res.LoadTexture("ui/tiny"), sprite->texture);

    // Once nothing holds the picture its pixels are freed; the next load decodes it again.
    const std::weak_ptr<Texture> pixels = sprite->texture;
    // This was the last owner. From here on the reference tex points at a freed picture and must
    // not be used.
    sprite.reset();
    EXPECT_TRUE(pixels.expired());
    SpritePtr again = res.LoadSprite("ui/tiny");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture->rgba, want);
}

TEST(ResourcesPictures, FindsJpegPictures) {
    test::TempFolder root;
    root.Write("book/panel.jpg", test::TinyJpeg());
    Resources res({root.path()});

    auto tex = res.LoadTexture("book/panel");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width, 8);
    // JPEG is lossy, so each colour may be off by 6: red passes from 34 to 46. The format has no
    // alpha, which is filled in as 255.
    EXPECT_NEAR(tex->rgba[0], 40, 6);
    EXPECT_NEAR(tex->rgba[1], 160, 6);
    EXPECT_NEAR(tex->rgba[2], 220, 6);
    EXPECT_EQ(tex->rgba[3], 255);
}

TEST(ResourcesPictures, FailuresNameTheResourceOrFileAndGiveNothing) {
    test::TempFolder root;
    const std::string garbage = root.Write("ui/garbage.png", "this is no picture");
    // 75 bytes whose header claims 60000 x 60000 pixels: refused before any are decoded.
    std::string huge(test::TinyPng());
    // In a PNG the width starts at byte 16, after the 8-byte signature, the chunk's length and its
    // type, and the height follows. Both are big-endian, and 0xea60 is 60000. The explicit length
    // 8 is needed because the literal starts with a zero byte.
    huge.replace(16, 8, std::string("\0\0\xea\x60\0\0\xea\x60", 8));
    root.Write("ui/huge.png", huge);
    Resources res({root.path()});
    struct Case {
        const char* path;
        std::string fragment;
    };
    const Case cases[] = {
        {"ui/missing", "'ui/missing' not found"},
        {"ui/garbage", "'" + garbage + "'"},
        {"ui/huge", "its header gives a size of 60000 x 60000 pixels, more than the 4096 x 4096"},
        {"../ui/tiny", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_EQ(res.LoadSprite(c.path), nullptr);
        EXPECT_EQ(res.LoadTexture(c.path), nullptr);
        EXPECT_TRUE(log.HasError(c.fragment)) << (log.errors().empty() ? "" : log.errors()[0]);
    }
    // A failure is not remembered: a picture written later loads.
    root.Write("ui/missing.png", test::TinyPng());
    EXPECT_NE(res.LoadSprite("ui/missing"), nullptr);
}

TEST(ResourcesText, ReadsTheRawBytesOfAFile) {
    test::TempFolder root;
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the embedded zero; a plain literal would end there and
    // lose "tail".
    const std::string bytes = "{\"bookName\": \"Casebook\"}\n\xe7\x85\xa7\0tail"s;
    root.Write("book/book.json", bytes);
    Resources res({root.path()});
    EXPECT_EQ(res.LoadText("book/book", ".json"), bytes);

    LogCapture log;
    EXPECT_EQ(res.LoadText("book/none", ".json"), std::nullopt);
    EXPECT_TRUE(log.HasError("book/none.json"));
}

}  // namespace
}  // namespace qw
