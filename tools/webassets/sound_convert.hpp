#pragma once
// Sounds for the web: a WAV file (16-bit PCM, mono or stereo) becomes Ogg Vorbis, which the
// game loads under the same resource path ("sound/find" finds find.wav or find.ogg).
#include <cstdint>
#include <string>
#include <vector>

namespace qw::webassets {

struct Pcm {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

// The samples of a RIFF WAVE file's bytes; false with the reason for anything but 16-bit PCM
// with one or two channels.
bool ParseWav(const std::string& bytes, Pcm& out, std::string& error);

// The Ogg Vorbis file of pcm at a quality of -0.1 .. 1 (Vorbis's VBR scale); empty with the
// reason when the encoder refuses the format.
std::string EncodeVorbis(const Pcm& pcm, float quality, std::string& error);

}  // namespace qw::webassets
