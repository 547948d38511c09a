#pragma once
// A strict reader of 16-bit PCM WAV files for the tests: it checks the RIFF structure itself
// rather than trusting the writer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qw::soundgen::test {

struct WavFile {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
    bool hasLoop = false;
    std::uint32_t loopFirst = 0;
    std::uint32_t loopLast = 0;
    std::uint32_t loopPlayCount = 0;
};

// The parsed file, or nullopt with the reason in `error`.
std::optional<WavFile> ParseWav(const std::vector<std::uint8_t>& bytes, std::string& error);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

}  // namespace qw::soundgen::test
