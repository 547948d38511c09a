#pragma once
// A short sine tone as a 16-bit mono WAV file (the demo's tap sound when the build has none).
#include <string>

namespace qw::demo {

struct Tone {
    float frequency = 880;  // Hz
    float seconds = 0.12f;
    float volume = 0.5f;  // 0..1
    int sampleRate = 44100;
};

// The bytes of the WAV file: a quick attack and a decay so it does not click.
std::string ToneWav(const Tone& tone);
// Writes it; false with an error line naming the file.
bool WriteToneWav(const Tone& tone, const std::string& file);

}  // namespace qw::demo
