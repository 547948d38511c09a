#pragma once
// Every clip the sound generator makes: where it goes, its sample rate, and how it is made.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/dsp.hpp"

namespace qw::soundgen {

struct Clip {
    std::string folder;  // "sound" (one-shot effects) or "music" (loops)
    std::string name;    // resource name: folder + "/" + name is the resource path
    int rate = 44100;
    bool loop = false;  // a music loop: written with a loop over all its frames
    Buffer (*render)(double rate) = nullptr;
};

const std::vector<Clip>& Catalogue();

// The file below the asset root, e.g. "sound/find.wav".
std::string ClipFile(const Clip& clip);
// The clip's WAV file contents.
std::vector<std::uint8_t> EncodeClip(const Clip& clip);

// The music track: the theme song, levelled to a fixed peak.
Buffer Theme(double rate);

}  // namespace qw::soundgen
