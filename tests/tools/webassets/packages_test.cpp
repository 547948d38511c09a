// What the page gets: each file of the game's asset roots once, in the package it should come
// in, at the offset the index gives, converted where the web has a better format.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "tests/support/temp_folder.hpp"
#include "tests/tools/webassets/fixture.hpp"
#include "tools/webassets/asset_list.hpp"
#include "tools/webassets/packages.hpp"
#include "tools/webassets/picture_convert.hpp"
#include "tools/webassets/web_assets.hpp"

namespace qw::webassets {
namespace {

using qw::test::ReadText;
using qw::test::TempFolder;

// Paths in the order ListAssets gave them, so comparing them checks the order too.
std::vector<std::string> Paths(const std::vector<AssetFile>& files) {
    std::vector<std::string> out;
    for (const AssetFile& f : files) out.push_back(f.path);
    return out;
}

// Both roots hold ui/panel.png, and the root listed first wins. The content.hash file and all
// under ui-src are left out, while ui/slices.json stays, so being JSON is no reason to drop a
// file. The root that does not exist is passed over without failing.
TEST(ListAssets, EachPathOnceFromTheFirstRootLessWhatOnlyTheBuildReads) {
    TempFolder generated;
    TempFolder sources;
    generated.Write("ui/panel.png", "generated");
    generated.Write("book/chapter1/level1/content.hash", "x");
    sources.Write("ui/panel.png", "source");
    sources.Write("ui/slices.json", "{}");
    sources.Write("ui-src/panel.svg", "<svg/>");
    sources.Write("ui-src/manifest.json", "{}");
    sources.Write("font/main.ttf", "font");
    const auto files = ListAssets({generated.path(), sources.path(), "/no/such/root"});
    EXPECT_EQ(Paths(files),
              (std::vector<std::string>{"font/main.ttf", "ui/panel.png", "ui/slices.json"}));
    // The path alone cannot tell which root a file came from, so its content is read back.
    EXPECT_EQ(ReadText(files[1].source), "generated");
}

// Makes each file's bytes from its own path plus "!", so a test can work out the expected content
// from the path alone: "a.json" holds "a.json!".
std::vector<PackedFile> Files(std::initializer_list<const char*> paths) {
    std::vector<PackedFile> out;
    for (const char* p : paths) out.push_back({p, std::string(p) + "!"});
    return out;
}

std::vector<std::string> Names(const Package& p) {
    std::vector<std::string> out;
    for (const PackedFile& f : p.files) out.push_back(f.path);
    return out;
}

// The prefixes end in a slash, so "book/chapter1/" does not take book/chapter10/level1.json, which
// falls to core. The third argument keeps matching files in core though a split also matches them:
// level1.json stays there and level2.json moves to chapter1.
TEST(GroupIntoPackages, SplitsByPrefixKeepsWhatIsKeptAndLeavesTheRestFirst) {
    const auto packages = GroupIntoPackages(
        Files({"book/book.json", "book/chapter1/level1.json", "book/chapter1/level2.json",
               "book/chapter10/level1.json", "book/chapter2/level1.json", "ui/a.png"}),
        {{"chapter1", "book/chapter1/"}, {"chapter2", "book/chapter2/"}},
        {"book/chapter1/level1."});
    ASSERT_EQ(packages.size(), 3u);
    EXPECT_EQ(packages[0].name, "core");
    EXPECT_EQ(Names(packages[0]),
              (std::vector<std::string>{"book/book.json", "book/chapter1/level1.json",
                                        "book/chapter10/level1.json", "ui/a.png"}));
    EXPECT_EQ(Names(packages[1]), (std::vector<std::string>{"book/chapter1/level2.json"}));
    EXPECT_EQ(Names(packages[2]), (std::vector<std::string>{"book/chapter2/level1.json"}));
}

// Writes the packages, then reads the index and the package files back as the page would. Each
// entry in "files" is an array of path, offset and length.
TEST(WritePackages, EachFileAtItsOffsetAndAHashThatFollowsTheBytes) {
    TempFolder out;
    std::string error;
    auto packages = GroupIntoPackages(Files({"a.json", "b/c.png", "d/e.ogg"}), {{"later", "d/"}});
    ASSERT_TRUE(WritePackages(packages, out.path(), error)) << error;
    const auto index = nlohmann::json::parse(ReadText(out.File("packages.json")));
    ASSERT_EQ(index["packages"].size(), 2u);
    for (const auto& p : index["packages"]) {
        const std::string pack = ReadText(out.File(p["file"].get<std::string>()));
        // The size and hash in the index must be those of the package file as it lies on disk.
        EXPECT_EQ(p["bytes"], pack.size());
        EXPECT_EQ(p["hash"], Fnv1a64Hex(pack));
        for (const auto& f : p["files"]) {
            const std::string path = f[0];
            // Cuts the file out by its offset and length. A wrong offset would bring in bytes of a
            // neighbour, and those cannot match this path.
            EXPECT_EQ(pack.substr(f[1].get<std::size_t>(), f[2].get<std::size_t>()), path + "!");
        }
    }
    EXPECT_EQ(index["packages"][1]["name"], "later");
    EXPECT_NE(Fnv1a64Hex("a"), Fnv1a64Hex("b"));
    // With no input FNV-1a returns its 64-bit starting value, so this pins the algorithm and the
    // hex form.
    EXPECT_EQ(Fnv1a64Hex(""), "cbf29ce484222325");
}

// Drops the alpha and encodes at quality 90, to give the build a JPEG it can read.
std::string Jpeg(const std::vector<unsigned char>& rgba, int w, int h) {
    std::vector<unsigned char> rgb;
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), &rgba[i], &rgba[i + 3]);
    return EncodeJpeg(rgb.data(), w, h, 90);
}

// Runs the whole build over one root with a file for each decision: convert, keep because of a
// neighbour, keep because of the folder, keep because the format is not taken, and move to a split
// package.
TEST(BuildWebAssets, ConvertsWhatTheWebServesBetterAndNothingTheGameWouldMiss) {
    TempFolder root;
    TempFolder out;
    const auto picture = test::Pattern(200, 150);
    root.Write("book/chapter1/level1/a.png", test::Png(picture, 200, 150));
    // A picture with a JPEG beside it stays: the game looks for the PNG first.
    root.Write("book/chapter1/level1/b.png", test::Png(picture, 200, 150));
    root.Write("book/chapter1/level1/b.jpg", Jpeg(picture, 200, 150));
    root.Write("ui/button.png", test::Png(picture, 200, 150));  // not below --jpeg-under
    root.Write("sound/find.wav", test::SineWav(1, 22050, 660, 0.3));
    root.Write("sound/odd.wav", test::Wav(1, 1, 22050, 8, 100));  // 8-bit: stays a WAV
    root.Write("book/chapter2/level1.json", "{}");

    Options options;
    options.roots = {root.path()};
    options.out = out.path();
    options.jpegUnder = {"book/"};
    options.splits = {{"chapter2", "book/chapter2/"}};
    Report report;
    std::string error;
    ASSERT_TRUE(BuildWebAssets(options, report, error)) << error;
    const auto index = nlohmann::json::parse(ReadText(out.File("packages.json")));
    std::vector<std::string> core;
    for (const auto& f : index["packages"][0]["files"]) core.push_back(f[0]);
    // The list is in order of the final names. a.png has become a.jpg; had b.png been converted
    // too, two files would claim the name b.jpg.
    EXPECT_EQ(core,
              (std::vector<std::string>{"book/chapter1/level1/a.jpg", "book/chapter1/level1/b.jpg",
                                        "book/chapter1/level1/b.png", "sound/find.ogg",
                                        "sound/odd.wav", "ui/button.png"}));
    EXPECT_EQ(index["packages"][1]["files"][0][0], "book/chapter2/level1.json");
    // Counts conversions and not files seen: of three PNGs a.png alone is converted, and of two
    // WAVs find.wav alone.
    EXPECT_EQ(report.pictures, 1u);
    EXPECT_EQ(report.sounds, 1u);
    // A sound that cannot be converted does not stop the build. It goes out as it is and leaves
    // one note that names it.
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("odd.wav"), std::string::npos);
    EXPECT_LT(report.bytesOut, report.bytesIn);
}

// An unreadable JPEG stops the build, unlike the 8-bit WAV above. jpegUnder is empty here, so
// JPEGs are read even where no PNG conversion was asked for.
TEST(BuildWebAssets, AJpegThatCannotBeReadIsAnErrorNamingIt) {
    TempFolder root;
    TempFolder out;
    root.Write("book/chapter1/comic/1/p1_00.jpg", "not a jpeg");
    Options options;
    options.roots = {root.path()};
    options.out = out.path();
    Report report;
    std::string error;
    EXPECT_FALSE(BuildWebAssets(options, report, error));
    EXPECT_NE(error.find("p1_00.jpg"), std::string::npos) << error;
    // The failed build must not leave an index behind that a page could load.
    EXPECT_FALSE(std::filesystem::exists(out.File("packages.json")));
}

}  // namespace
}  // namespace qw::webassets
