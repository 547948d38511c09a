/*
 * Synthesises a fading sine tone and stores it as a WAV file. ToneWav builds the file in memory,
 * header first, since the sizes follow from the sample count alone; WriteToneWav then writes those
 * bytes to disk.
 */
#include "platform/demo/tone_wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"

namespace qw::demo {
namespace {

// Low byte first on any machine, as RIFF requires: 0x1234 becomes 34 12.
void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::string ToneWav(const Tone& tone) {
    // The defaults give 0.12 * 44100 = 5292 samples; at least one is made, which keeps the
    // division by count valid.
    const int count =
        std::max(1, static_cast<int>(tone.seconds * static_cast<float>(tone.sampleRate)));
    const auto dataBytes = static_cast<std::uint32_t>(count * 2);
    std::string out;
    out += "RIFF";
    // Counts what follows this field: 36 header bytes plus the samples, 10620 by default.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(tone.sampleRate));
    Put32(out, static_cast<std::uint32_t>(tone.sampleRate * 2));
    Put16(out, 2);   // bytes per frame
    Put16(out, 16);  // bits per sample
    out += "data";
    Put32(out, dataBytes);
    constexpr float kTwoPi = 6.28318530718f;
    const float attack = 0.005f * static_cast<float>(tone.sampleRate);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(tone.sampleRate);
        // The volume climbs linearly over 5 ms, while the squared fall is down to a quarter
        // halfway through.
        const float rise = std::min(1.f, static_cast<float>(i) / attack);
        const float fall = 1.f - static_cast<float>(i) / static_cast<float>(count);
        const float v = std::sin(kTwoPi * tone.frequency * t) * tone.volume * rise * fall * fall;
        const auto sample = static_cast<std::int16_t>(std::lround(v * 32767.f));
        Put16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

bool WriteToneWav(const Tone& tone, const std::string& file) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string bytes = ToneWav(tone);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after closing, so a failed flush or an unopened file is caught too.
    if (!out) {
        Log::Error("cannot write the tone '" + file + "'");
        return false;
    }
    return true;
}

}  // namespace qw::demo
