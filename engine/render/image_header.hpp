#pragma once
// The size a PNG or JPEG file says it has, read from its header before anything is decoded,
// so that a picture too big for the game is refused before its pixels take the memory.
#include <optional>
#include <string>
#include <string_view>

namespace qw {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The biggest picture the game decodes, on either side: four times the side of its biggest
// asset (the level pictures are 1040 x 780).
inline constexpr int kMaxImageSide = 4096;

// The width and height in a PNG's IHDR or a JPEG's frame header; nullopt with `error` set
// when the bytes are neither, the header is cut short, or a side is 0.
std::optional<ImageSize> ReadImageHeader(std::string_view bytes, std::string& error);

// ReadImageHeader, then the size checked against kMaxImageSide.
std::optional<ImageSize> CheckImageHeader(std::string_view bytes, std::string& error);

}  // namespace qw
