#pragma once
// The voices of the sound generator: each renders one note, its tail included, into a buffer.
#include <cstdint>

#include "tools/soundgen/dsp.hpp"

namespace qw::soundgen {

enum class Instrument {
    Bass,   // plucked upright bass
    Piano,  // soft electric piano (two-operator FM)
    Vibes,  // vibraphone with motor tremolo
    Bell,   // bright glockenspiel-like bell
    Ride,   // ride cymbal
    Hat,    // closed hi-hat "chick"
    Brush,  // brush sweep on the snare
    Kick,   // soft bass drum
};

struct Voice {
    Instrument instrument = Instrument::Piano;
    double freq = 440.0;     // Hz; ignored by the drums
    double hold = 0.5;       // seconds the note is held before its release
    float velocity = 1.0f;   // 0..1
    std::uint32_t seed = 1;  // noise seed of this note
};

// The note and its release tail; starts at the onset, ends in silence.
Buffer RenderVoice(const Voice& voice, double rate);

}  // namespace qw::soundgen
