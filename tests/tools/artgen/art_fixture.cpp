/*
 * Loads what the art tests compare: text and bytes of files, the sprite list, the slice borders
 * and decoded sprite pixels. The two JSON loaders turn a read or parse problem into a test failure
 * and an empty result, so callers need no exception handling. Pixels reports a failed load through
 * ok() instead. Its colours are weighted by alpha before Difference compares them, so invisible
 * colour does not count.
 */
#include "tests/tools/artgen/art_fixture.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

namespace qw::artgen::test {

std::string SourceDir() {
    return std::string(QW_SOURCE_DIR) + "/assets/ui-src";
}
std::string GeneratedDir() {
    return std::string(QW_GENERATED_ASSETS) + "/ui";
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
}

std::vector<SpriteEntry> LoadManifest() {
    std::vector<SpriteEntry> entries;
    const std::string path = SourceDir() + "/manifest.json";
    try {
        // A file that cannot be opened reads as empty text, which the parser rejects, so a missing
        // manifest also ends in the catch below.
        nlohmann::json manifest = nlohmann::json::parse(ReadText(path));
        for (const auto& s : manifest.at("sprites")) {
            SpriteEntry e;
            e.name = s.at("name").get<std::string>();
            e.width = s.at("size").at(0).get<int>();
            e.height = s.at("size").at(1).get<int>();
            e.purpose = s.at("purpose").get<std::string>();
            entries.push_back(e);
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << path << ": " << e.what();
        // Drops the entries read before the error, so callers never get part of a manifest.
        entries.clear();
    }
    return entries;
}

std::map<std::string, std::vector<int>> LoadSlices() {
    std::map<std::string, std::vector<int>> slices;
    const std::string path = std::string(QW_SOURCE_DIR) + "/assets/ui/slices.json";
    try {
        nlohmann::json json = nlohmann::json::parse(ReadText(path));
        for (auto it = json.begin(); it != json.end(); ++it) {
            // The number of borders is not checked here; callers must check for four before
            // indexing.
            slices[it.key()] = it.value().get<std::vector<int>>();
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << path << ": " << e.what();
        slices.clear();
    }
    return slices;
}

Pixels::Pixels(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // Both early returns leave data_ empty, which is what ok() tests.
    if (!loaded) return;
    // RGBA32 means the bytes lie in memory as r, g, b, a on either byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return;
    // Set before the copy, because Index needs the width.
    width_ = rgba->w;
    height_ = rgba->h;
    data_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < height_; ++y) {
        // A surface row can be padded beyond width * 4 bytes, so rows are copied one by one into
        // the packed buffer. At width 3, row 2 goes to offset 24.
        const std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + width_ * 4, data_.begin() + static_cast<std::ptrdiff_t>(Index(0, y)));
    }
    SDL_FreeSurface(rgba);
}

std::array<int, 4> Pixels::Shown(int x, int y) const {
    std::size_t i = Index(x, y);
    int a = data_[i + 3];
    // Integer division rounds down: 200 at alpha 128 gives 100. At alpha 0 every channel is 0,
    // whatever colour is stored.
    return {data_[i] * a / 255, data_[i + 1] * a / 255, data_[i + 2] * a / 255, a};
}

int Difference(const std::array<int, 4>& a, const std::array<int, 4>& b) {
    // Takes the largest channel gap, not the sum: {10, 0, 0, 255} against {4, 9, 0, 255} gives 9.
    int d = 0;
    for (int c = 0; c < 4; ++c)
        d = std::max(d, std::abs(a[static_cast<std::size_t>(c)] - b[static_cast<std::size_t>(c)]));
    return d;
}

}  // namespace qw::artgen::test
