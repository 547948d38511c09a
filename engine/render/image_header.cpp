/*
 * Finds a picture's dimensions in the leading bytes of a PNG or JPEG. ReadImageHeader picks the
 * parser by signature, and CheckImageHeader puts the size limit on top of its result. Failures
 * travel up as nullopt with the reason in error. The parsers test the length before they read a
 * field, because BigEndian checks nothing itself.
 */
#include "engine/render/image_header.hpp"

#include <cstdint>

namespace qw {
namespace {

// Bytes 0x04 0x10 give 4 << 8 | 16 = 1040. The caller guarantees that at + count lies within
// bytes; with count above 4 the leading bytes would be shifted out.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

std::optional<ImageSize> PngSize(std::string_view bytes, std::string& error) {
    // The signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        error = "the PNG header is cut short or has no IHDR chunk first";
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian(bytes, 16, 4);
    const std::uint32_t height = BigEndian(bytes, 20, 4);
    // A side above 0x7fffffff would turn negative as an int and pass the upper limit in
    // CheckImageHeader.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) {
        error = "the PNG header gives a size of " + std::to_string(width) + " x " +
                std::to_string(height);
        return std::nullopt;
    }
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the JPEG's segments to its first frame header (SOF0 to SOF15 but for DHT, JPG, DAC).
std::optional<ImageSize> JpegSize(std::string_view bytes, std::string& error) {
    // The first two bytes are the start-of-image marker, already matched by ReadImageHeader.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            error = "the JPEG has no marker at byte " + std::to_string(at);
            return std::nullopt;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone without a length field, so only their own two bytes are
        // skipped.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break;  // the end, or scan data before a frame
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (length < 2) break;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the marker come length (2 bytes), precision (1), height (2) and width (2):
            // seven bytes that length must cover, the last of them at + 8.
            if (length < 7 || at + 9 > bytes.size()) break;
            const std::uint32_t height = BigEndian(bytes, at + 5, 2);
            const std::uint32_t width = BigEndian(bytes, at + 7, 2);
            if (width == 0 || height == 0) {
                error = "the JPEG frame header gives a size of " + std::to_string(width) + " x " +
                        std::to_string(height);
                return std::nullopt;
            }
            return ImageSize{static_cast<int>(width), static_cast<int>(height)};
        }
        // The length includes its own two bytes but not the marker's, so a length of 16 moves on
        // by 18.
        at += 2 + length;
    }
    error = "the JPEG has no frame header";
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageHeader(std::string_view bytes, std::string& error) {
    if (bytes.substr(0, 8) == kPngSignature) return PngSize(bytes, error);
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF") return JpegSize(bytes, error);
    error = "it is neither a PNG nor a JPEG file";
    return std::nullopt;
}

std::optional<ImageSize> CheckImageHeader(std::string_view bytes, std::string& error) {
    const std::optional<ImageSize> size = ReadImageHeader(bytes, error);
    if (!size) return std::nullopt;
    // Each side is limited separately, and exactly kMaxImageSide still passes.
    if (size->width > kMaxImageSide || size->height > kMaxImageSide) {
        error = "its header gives a size of " + std::to_string(size->width) + " x " +
                std::to_string(size->height) + " pixels, more than the " +
                std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide) +
                " the game decodes";
        return std::nullopt;
    }
    return size;
}

}  // namespace qw
