#pragma once
// A tiny sequencer: notes on a beat grid with swing, rendered into one loop whose note tails
// wrap around to its start, so the loop joins seamlessly.
#include <vector>

#include "tools/soundgen/dsp.hpp"
#include "tools/soundgen/instruments.hpp"

namespace qw::soundgen {

struct Note {
    double beat = 0.0;    // onset, in beats from the loop start (before swing)
    double length = 1.0;  // held for this many beats
    double midi = 60.0;   // pitch; ignored by the drums
    float velocity = 1.0f;
    Instrument instrument = Instrument::Piano;
};

struct Song {
    double bpm = 120.0;
    double beats = 16.0;  // loop length
    // Where the off-beat eighth falls within the beat: 0.5 straight, 2/3 triplet swing.
    double swing = 0.5;
    std::vector<Note> notes;
    float gain[8] = {1, 1, 1, 1, 1, 1, 1, 1};  // per instrument, indexed by Instrument
    float reverbWet = 0.0f;
};

// The beat moved by swing: eighths on the off-beat are pushed to the swing point.
double SwingBeat(double beat, double swing);
double LoopSeconds(const Song& song);
// The whole loop, Frames(LoopSeconds) long; playing it over and over has no seam.
Buffer RenderSong(const Song& song, double rate);

}  // namespace qw::soundgen
