/*
 * Builds test pictures and sounds in memory, so the tests need no files of their own. Pattern
 * makes RGBA pixels and Png encodes them; Wav writes a 44-byte header followed by zero bytes, and
 * SineWav calls it and overwrites those zeros with samples. Wav writes its fields as given,
 * without checking them, which lets tests build files a reader must refuse.
 */
#include "tests/tools/webassets/fixture.hpp"

#include <stb_image_write.h>

#include <cmath>

namespace qw::webassets::test {
namespace {

// Low byte first, as WAV stores its numbers, whatever the byte order of the machine.
void Put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}

void Put32(std::string& s, unsigned v) {
    Put16(s, v & 0xffff);
    Put16(s, v >> 16);
}

// Callback for stb_image_write: context is the std::string that collects the pieces.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

std::vector<unsigned char> Pattern(int width, int height, int alpha) {
    std::vector<unsigned char> px(static_cast<std::size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &px[static_cast<std::size_t>(y * width + x) * 4];
            // Shading with a little grain, as a painted picture has: hard for PNG, easy for JPEG.
            const unsigned grain =
                (static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u) % 9;
            // Stays within a byte: the shading reaches 229 at most and the grain adds up to 8,
            // which makes 237.
            p[0] = static_cast<unsigned char>(x * 230 / width + grain);
            p[1] = static_cast<unsigned char>(y * 230 / height + grain);
            p[2] = static_cast<unsigned char>(120 + 100 * std::sin(x * 0.05) + grain);
            p[3] = static_cast<unsigned char>(alpha);
        }
    return px;
}

std::string Png(const std::vector<unsigned char>& rgba, int width, int height) {
    std::string out;
    stbi_write_png_to_func(Append, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

std::string Wav(int format, int channels, int rate, int bits, std::size_t dataBytes) {
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    Put32(s, static_cast<unsigned>(36 + dataBytes));
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, static_cast<unsigned>(format));
    Put16(s, static_cast<unsigned>(channels));
    Put32(s, static_cast<unsigned>(rate));
    Put32(s, static_cast<unsigned>(rate * channels * bits / 8));
    Put16(s, static_cast<unsigned>(channels * bits / 8));
    Put16(s, static_cast<unsigned>(bits));
    s += "data";
    Put32(s, static_cast<unsigned>(dataBytes));
    s.append(dataBytes, '\0');
    return s;
}

std::string SineWav(int channels, int rate, double hz, double seconds) {
    const auto frames = static_cast<std::size_t>(rate * seconds);
    std::string s = Wav(1, channels, rate, 16, frames * static_cast<std::size_t>(channels) * 2);
    // Samples start right after the 44-byte header that Wav wrote.
    std::size_t at = 44;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<int>(
            std::lround(12000 * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate)));
        // The same value goes to each channel, interleaved, low byte first.
        for (int c = 0; c < channels; ++c) {
            s[at++] = static_cast<char>(v & 0xff);
            s[at++] = static_cast<char>((v >> 8) & 0xff);
        }
    }
    return s;
}

}  // namespace qw::webassets::test
