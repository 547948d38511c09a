#include "engine/render/image_header.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace qw {
namespace {

std::string BigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// The first bytes of a PNG of the given size: what the header reader needs, no pixels.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + "IHDR" + BigEndian(width, 4) +
           BigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5);
}

// A JPEG's start, an APP0 segment, then its frame header.
std::string JpegHeader(std::uint32_t width, std::uint32_t height, char frameMarker = '\xC0') {
    return std::string("\xFF\xD8", 2) + std::string("\xFF\xE0", 2) + BigEndian(16, 2) +
           std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) + "\xFF" + frameMarker + BigEndian(17, 2) +
           "\x08" + BigEndian(height, 2) + BigEndian(width, 2) + std::string(10, '\0');
}

TEST(ImageHeader, GivesTheSizeOrSaysWhyNot) {
    struct Case {
        const char* name;
        std::string bytes;
        int width;  // 0: refused with `error` in the message
        int height;
        const char* error;
    };
    const Case cases[] = {
        {"png", PngHeader(1040, 780), 1040, 780, ""},
        {"png at the limit", PngHeader(4096, 4096), 4096, 4096, ""},
        {"jpeg", JpegHeader(1100, 960), 1100, 960, ""},
        {"progressive jpeg", JpegHeader(300, 200, '\xC2'), 300, 200, ""},
        {"png claiming 60000 x 60000", PngHeader(60000, 60000), 0, 0,
         "its header gives a size of 60000 x 60000 pixels, more than the 4096 x 4096"},
        {"png one pixel too wide", PngHeader(4097, 10), 0, 0, "4097 x 10 pixels"},
        {"jpeg claiming 65535 x 65535", JpegHeader(65535, 65535), 0, 0, "65535 x 65535 pixels"},
        {"png of width 0", PngHeader(0, 10), 0, 0, "gives a size of 0 x 10"},
        {"png cut in its header", PngHeader(10, 10).substr(0, 20), 0, 0, "cut short"},
        {"jpeg without a frame", std::string("\xFF\xD8\xFF\xD9", 4), 0, 0, "no frame header"},
        {"jpeg cut in a segment", JpegHeader(10, 10).substr(0, 12), 0, 0, "no frame header"},
        {"neither", "GIF89a", 0, 0, "neither a PNG nor a JPEG"},
        {"empty", "", 0, 0, "neither a PNG nor a JPEG"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto size = CheckImageHeader(c.bytes, error);
        if (c.width) {
            ASSERT_TRUE(size) << c.name << ": " << error;
            EXPECT_EQ(size->width, c.width) << c.name;
            EXPECT_EQ(size->height, c.height) << c.name;
        } else {
            EXPECT_FALSE(size) << c.name;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
    }
}

}  // namespace
}  // namespace qw
