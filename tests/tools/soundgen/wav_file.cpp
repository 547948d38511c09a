/*
 * Reads WAV bytes back independently of the encoder, so that tests can check what was written.
 * ParseWav checks the outer header, then walks the chunks, taking format, samples and loop from
 * those it knows and skipping the rest. At the first broken rule it fills in the error and returns
 * nothing.
 */
#include "tests/tools/soundgen/wav_file.hpp"

#include <fstream>
#include <iterator>

namespace qw::soundgen::test {

namespace {

// Little-endian, whatever the machine: 44 AC 00 00 in hex is 44100. The helpers do not check the
// range, so callers must make sure the bytes exist.
std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Get16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        if (b[at + static_cast<std::size_t>(i)] != static_cast<std::uint8_t>(tag[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<WavFile> ParseWav(const std::vector<std::uint8_t>& b, std::string& error) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    // The size field leaves out the first 8 bytes, the tag and the field itself.
    if (Get32(b, 4) != b.size() - 8) {
        error = "RIFF size does not match the file size";
        return std::nullopt;
    }
    WavFile wav;
    bool haveFmt = false, haveData = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        std::uint32_t size = Get32(b, at + 4);
        std::size_t body = at + 8;
        // Checked before any chunk is read, so the branches below only need to compare offsets
        // with the chunk's size.
        if (body + size > b.size()) {
            error = "chunk runs past the end of the file";
            return std::nullopt;
        }
        if (Tag(b, at, "fmt ")) {
            if (size < 16 || Get16(b, body) != 1) {
                error = "fmt chunk is not plain PCM";
                return std::nullopt;
            }
            wav.channels = Get16(b, body + 2);
            wav.rate = static_cast<int>(Get32(b, body + 4));
            wav.bits = Get16(b, body + 14);
            // The 2 is bytes per sample, so only headers consistent with 16 bits pass: mono at
            // 44100 Hz needs a byte rate of 88200 and a block align of 2.
            if (Get32(b, body + 8) != static_cast<std::uint32_t>(wav.rate * wav.channels * 2) ||
                Get16(b, body + 12) != wav.channels * 2) {
                error = "fmt byte rate or block align is inconsistent";
                return std::nullopt;
            }
            haveFmt = true;
        } else if (Tag(b, at, "data")) {
            if (size % 2 != 0) {
                error = "data chunk has an odd size";
                return std::nullopt;
            }
            for (std::size_t i = 0; i < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(Get16(b, body + i)));
            }
            haveData = true;
        } else if (Tag(b, at, "smpl")) {
            // The loop count lies at offset 28 of a 36-byte head, and each loop takes 24 bytes.
            // Testing the size first keeps the count from being read beyond the chunk.
            if (size < 36 || Get32(b, body + 28) < 1 || size < 36 + 24) {
                error = "smpl chunk without a loop";
                return std::nullopt;
            }
            wav.hasLoop = true;
            // Only the first loop is read: its start, end and play count lie 8, 12 and 20 bytes
            // into the record.
            wav.loopFirst = Get32(b, body + 36 + 8);
            wav.loopLast = Get32(b, body + 36 + 12);
            wav.loopPlayCount = Get32(b, body + 36 + 20);
        }
        // RIFF pads chunks of odd size with one byte that the size does not count. Without this
        // step the next tag would be read one byte early.
        at = body + size + (size % 2);
    }
    // Both chunks are required, in whichever order they came; a sampler chunk is optional.
    if (!haveFmt || !haveData) {
        error = "fmt or data chunk missing";
        return std::nullopt;
    }
    return wav;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    // A file that can't be opened gives an empty vector and no error, so callers must check for
    // that. Binary mode keeps line ending bytes unchanged.
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
}

}  // namespace qw::soundgen::test
