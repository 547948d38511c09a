#pragma once
// What the art tests share: the sprite manifest, the slice borders, and sprite pixels as
// loaded by the game's image library.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qw::artgen::test {

struct SpriteEntry {
    std::string name;
    int width = 0;
    int height = 0;
    std::string purpose;
};

std::string SourceDir();     // assets/ui-src
std::string GeneratedDir();  // <build>/assets/ui
std::string ReadText(const std::string& path);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// The manifest's entries, in order; an empty list (with a test failure) when it cannot be read.
std::vector<SpriteEntry> LoadManifest();
// assets/ui/slices.json as name -> borders (left, top, right, bottom).
std::map<std::string, std::vector<int>> LoadSlices();

// A sprite's pixels as straight RGBA bytes, loaded through SDL_image.
class Pixels {
  public:
    explicit Pixels(const std::string& path);
    bool ok() const { return !data_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Premultiplied colour and alpha of one pixel: what blending shows of it.
    std::array<int, 4> Shown(int x, int y) const;
    int Alpha(int x, int y) const { return data_[Index(x, y) + 3]; }

  private:
    std::size_t Index(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               4;
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> data_;
};

// The largest per-channel difference between two shown pixels.
int Difference(const std::array<int, 4>& a, const std::array<int, 4>& b);

}  // namespace qw::artgen::test
