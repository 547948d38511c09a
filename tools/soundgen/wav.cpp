/*
 * Builds a whole WAV file in memory, in the order fmt, data and, for a loop, smpl. The chunk sizes
 * are worked out before anything is written, so no header needs patching later. All numbers go
 * through Put16 and Put32, which fix the byte order whatever the host's. A mono 16-bit frame is
 * two bytes, so the data chunk is always even and needs no RIFF padding.
 */
#include "tools/soundgen/wav.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qw::soundgen {

namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // The lowest byte goes first, as RIFF requires: 0x12345678 becomes 78 56 34 12.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFFu));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

std::int16_t ToPcm(float s) {
    // Clamping first keeps the result inside the 16-bit range. The scale is symmetric, so -1.0
    // gives -32767 and -32768 never occurs.
    double v = std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0;
    return static_cast<std::int16_t>(std::lround(v));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Buffer& samples, int rate,
                                    std::optional<LoopRange> loop) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // Nine header fields and six fields for the single loop, four bytes each: 36 + 24. Adding a
    // field below means changing this number.
    const std::uint32_t smplBytes = loop ? 60u : 0u;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes + (loop ? 8 + smplBytes : 0));

    PutTag(out, "RIFF");
    // The RIFF size leaves out its own eight-byte header: 1000 samples without a loop give 4 + 24
    // + 2008 = 2036 in a file of 2044 bytes.
    Put32(out, 4 + (8 + 16) + (8 + dataBytes) + (loop ? 8 + smplBytes : 0));
    PutTag(out, "WAVE");

    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate) * 2);  // bytes per second
    Put16(out, 2);                                     // block align
    Put16(out, 16);                                    // bits per sample

    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) Put16(out, static_cast<std::uint16_t>(ToPcm(s)));

    if (loop) {
        PutTag(out, "smpl");
        Put32(out, smplBytes);
        Put32(out, 0);                                               // manufacturer
        Put32(out, 0);                                               // product
        // Integer division drops the fraction, so 44100 Hz gives 22675; the rate must not be zero.
        Put32(out, static_cast<std::uint32_t>(1000000000u / rate));  // sample period, ns
        Put32(out, 60);                                              // unity note
        Put32(out, 0);                                               // pitch fraction
        Put32(out, 0);                                               // SMPTE format
        Put32(out, 0);                                               // SMPTE offset
        Put32(out, 1);                                               // loop count
        Put32(out, 0);                                               // sampler data
        Put32(out, 0);                                               // cue point id
        Put32(out, 0);                                               // forward loop
        Put32(out, loop->first);
        Put32(out, loop->last);
        Put32(out, 0);  // fraction
        Put32(out, 0);  // play forever
    }
    return out;
}

}  // namespace qw::soundgen
