#pragma once
// Files the media tests write for themselves into a temporary asset root: tiny WAV sounds
// and small PNG images, each making the folders it goes in.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/png_writer.hpp"
#include "engine/render/texture.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::test {

// A mono 16-bit PCM WAV file of the given length (a quiet saw wave).
inline void WriteWav(const std::string& file, double seconds, int rate = 8000) {
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::vector<std::uint8_t> out;
    auto put = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xff));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    put("RIFF", 4);
    u32(36 + dataBytes);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    put("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 64) * 64));
    WriteText(file, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
}

// A w x h PNG of one colour (bytes r, g, b, a).
inline void WritePng(const std::string& file, int w, int h, std::uint32_t rgba) {
    auto image = Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                image->Pixel(x, y)[c] = static_cast<std::uint8_t>(rgba >> (24 - 8 * c));
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    qw::WritePng(*image, file);
}

}  // namespace qw::test
