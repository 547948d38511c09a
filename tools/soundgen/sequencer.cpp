/*
 * Places a song's notes in a buffer exactly one loop long. Each onset goes from beats through
 * SwingBeat to seconds and then to a frame, while note lengths are not swung. Reverb comes last,
 * over the finished mix.
 */
#include "tools/soundgen/sequencer.hpp"

#include <cmath>

namespace qw::soundgen {

double SwingBeat(double beat, double swing) {
    // Each half of the beat is stretched linearly and whole beats stay put: with swing 0.64, 2.5
    // becomes 2.64 and 2.75 becomes 2.82.
    double whole = std::floor(beat);
    double frac = beat - whole;
    if (frac < 0.5) return whole + frac * (swing / 0.5);
    return whole + swing + (frac - 0.5) * ((1.0 - swing) / 0.5);
}

double LoopSeconds(const Song& song) {
    return song.beats * 60.0 / song.bpm;
}

Buffer RenderSong(const Song& song, double rate) {
    Buffer mix(Frames(LoopSeconds(song), rate), 0.0f);
    const double secondsPerBeat = 60.0 / song.bpm;
    std::uint32_t seed = 1;
    for (const Note& note : song.notes) {
        Voice voice;
        voice.instrument = note.instrument;
        voice.freq = MidiToHz(note.midi);
        voice.hold = note.length * secondsPerBeat;
        voice.velocity = note.velocity;
        // The product wraps modulo 2^32. Seeds follow the order of song.notes, so inserting a note
        // changes the noise of those after it.
        voice.seed = seed++ * 2654435761u;
        Buffer rendered = RenderVoice(voice, rate);
        double onset = SwingBeat(note.beat, song.swing) * secondsPerBeat;
        long at = static_cast<long>(std::llround(onset * rate));
        MixInto(mix, rendered, at, song.gain[static_cast<int>(note.instrument)], true);
    }
    if (song.reverbWet > 0.0f) ApplyReverb(mix, rate, 0.6, 0.4, song.reverbWet, true);
    return mix;
}

}  // namespace qw::soundgen
