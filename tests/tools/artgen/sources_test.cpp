// The art's sources: the manifest, the SVG files and the documentation agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/tools/artgen/art_fixture.hpp"

namespace qw::artgen::test {
namespace {

namespace fs = std::filesystem;

bool IsResourceName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

// True when some href points anywhere but inside the file itself.
bool RefersOutside(const std::string& svg) {
    for (std::size_t at = svg.find("href=\""); at != std::string::npos;
         at = svg.find("href=\"", at + 1)) {
        if (at + 6 >= svg.size() || svg[at + 6] != '#') return true;
    }
    return false;
}

TEST(ArtSources, ManifestNamesEverySourceExactlyOnce) {
    std::vector<SpriteEntry> manifest = LoadManifest();
    ASSERT_FALSE(manifest.empty());
    std::set<std::string> listed;
    for (const SpriteEntry& e : manifest) {
        EXPECT_TRUE(IsResourceName(e.name)) << "bad sprite name '" << e.name << "'";
        EXPECT_TRUE(listed.insert(e.name).second) << e.name << " is listed twice";
        EXPECT_FALSE(e.purpose.empty()) << e.name << " has no purpose";
        EXPECT_TRUE(fs::exists(SourceDir() + "/" + e.name + ".svg")) << e.name << ".svg is missing";
    }
    for (const auto& file : fs::directory_iterator(SourceDir())) {
        if (file.path().extension() != ".svg") continue;
        EXPECT_TRUE(listed.count(file.path().stem().string()))
            << file.path().filename() << " is not in the manifest, so it is never built";
    }
}

// Text would be drawn with whatever fonts the machine has, and outside files may be missing:
// either would make the pictures differ from machine to machine.
TEST(ArtSources, SourcesDrawNoTextAndLoadNothingFromOutside) {
    for (const SpriteEntry& e : LoadManifest()) {
        std::string svg = ReadText(SourceDir() + "/" + e.name + ".svg");
        EXPECT_EQ(svg.find("<text"), std::string::npos) << e.name << ".svg draws text";
        EXPECT_FALSE(RefersOutside(svg)) << e.name << ".svg refers to a file";
    }
}

TEST(ArtSources, DocumentationListsEverySprite) {
    std::string doc = ReadText(std::string(QW_SOURCE_DIR) + "/docs/art.md");
    ASSERT_FALSE(doc.empty()) << "docs/art.md is missing";
    for (const SpriteEntry& e : LoadManifest()) {
        EXPECT_NE(doc.find("`" + e.name + "`"), std::string::npos)
            << e.name << " is not in docs/art.md";
    }
}

}  // namespace
}  // namespace qw::artgen::test
