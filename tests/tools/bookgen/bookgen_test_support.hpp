#pragma once
// Shared pieces of the book generator's tests: the font, the real scene files and object
// library, file reading and a plain pixel comparison of two pictures.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.hpp"
#include "tools/bookgen/art/font.hpp"
#include "tools/bookgen/book/acceptance.hpp"
#include "tools/bookgen/book/book_desc.hpp"

namespace bookgen::testing {

// Loads the art's font for the life of a test.
class FontScope {
  public:
    FontScope() { loaded_ = Font::Load(BOOKGEN_FONT); }
    ~FontScope() { Font::Shutdown(); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;
    bool loaded() const { return loaded_; }

  private:
    bool loaded_ = false;
};

inline const BookDesc& RealBook() {
    static const BookDesc book = [] {
        auto b = LoadBook(BOOKGEN_SCENES);
        return b ? *b : BookDesc{};
    }();
    return book;
}

// The rules the build holds the real book to: its hotspot size and what the game's controls
// cover of the pictures (the layout's file in this build's assets).
inline const LevelRules& RealRules() {
    static const LevelRules rules = [] {
        LevelRules r;
        r.hotspotSize = RealBook().hotspotSize;
        std::string why;
        auto cover = LoadHudCover(BOOKGEN_HUD_COVER, &why);
        EXPECT_TRUE(cover.has_value()) << why;
        if (cover) r.cover = *cover;
        return r;
    }();
    return rules;
}

// The real book's object library (empty when it does not load).
inline const PropLibrary& RealLibrary() {
    static const PropLibrary empty;
    return RealBook().library ? *RealBook().library : empty;
}

// Gives a scene folder written by a test the real object library.
inline void CopyRealLibrary(const qw::test::TempFolder& scenes) {
    std::filesystem::copy(std::string(BOOKGEN_SCENES) + "/props", scenes.File("props"),
                          std::filesystem::copy_options::recursive);
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    return bytes.str();
}

inline std::uint32_t PixelAt(cairo_surface_t* s, int x, int y) {
    std::uint32_t px;
    std::memcpy(&px,
                cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4, 4);
    return px;
}

}  // namespace bookgen::testing
