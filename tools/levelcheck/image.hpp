#pragma once
// An 8-bit RGB picture in memory, with PNG/JPEG reading and PNG writing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qw::levelcheck {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row by row, top row first

    Image() = default;
    Image(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(Pixels(w, h), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgb& at(int x, int y) { return pixels[Index(x, y)]; }
    const Rgb& at(int x, int y) const { return pixels[Index(x, y)]; }

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
    static std::size_t Pixels(int w, int h) {
        return w > 0 && h > 0 ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) : 0;
    }
};

// Reads a PNG or JPEG file. Transparent pixels are laid over white, the colour the picture
// frame shows behind them. On failure returns nullopt and sets error to the reason.
std::optional<Image> LoadImage(const std::string& file, std::string& error);

// Writes an RGB PNG; false when the file cannot be written.
bool SavePng(const std::string& file, const Image& image);

}  // namespace qw::levelcheck
