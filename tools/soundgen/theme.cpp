#include "tools/soundgen/theme.hpp"

#include <cmath>
#include <cstdlib>

namespace qw::soundgen {

namespace {

struct Chord {
    int root;        // bass root (MIDI, around the second octave)
    int tones[3];    // third, fifth and seventh above the root, in semitones
    int voicing[4];  // the piano's rootless voicing (MIDI)
};

// One chord per bar: i - iv - ii-V - i, then iv - bVII - III - VI - ii-V - i - V.
const Chord kChords[16] = {
    {45, {3, 7, 10}, {60, 64, 67, 71}},  // Am9
    {45, {3, 7, 10}, {60, 64, 67, 71}},  // Am9
    {50, {3, 7, 10}, {53, 57, 60, 64}},  // Dm9
    {50, {3, 7, 10}, {53, 57, 60, 64}},  // Dm9
    {47, {3, 6, 10}, {57, 62, 65, 69}},  // Bm7b5
    {40, {4, 7, 10}, {56, 62, 65, 71}},  // E7b9
    {45, {3, 7, 10}, {60, 64, 67, 71}},  // Am9
    {45, {4, 7, 10}, {61, 64, 67, 70}},  // A7b9
    {50, {3, 7, 10}, {53, 57, 60, 64}},  // Dm9
    {43, {4, 7, 10}, {59, 64, 65, 69}},  // G13
    {48, {4, 7, 11}, {59, 62, 64, 67}},  // Cmaj9
    {41, {4, 7, 11}, {57, 60, 64, 65}},  // Fmaj7
    {47, {3, 6, 10}, {57, 62, 65, 69}},  // Bm7b5
    {40, {4, 7, 10}, {56, 62, 65, 71}},  // E7b9
    {45, {3, 7, 10}, {60, 64, 67, 71}},  // Am9
    {40, {4, 7, 10}, {56, 62, 65, 71}},  // E7b9, back to the top
};

struct MelodyNote {
    int bar;
    double beat;
    double length;
    int midi;
};

// The vibraphone tune: sparse phrases that leave room to breathe.
const MelodyNote kMelody[] = {
    {0, 2.0, 0.5, 76},  {0, 2.5, 0.5, 79},  {0, 3.0, 1.0, 81},  {1, 0.0, 0.5, 79},
    {1, 0.5, 0.5, 76},  {1, 1.0, 1.5, 72},  {1, 3.0, 0.5, 71},  {1, 3.5, 0.5, 72},
    {2, 0.0, 1.0, 74},  {2, 1.0, 0.5, 77},  {2, 1.5, 1.0, 81},  {2, 3.0, 0.5, 79},
    {2, 3.5, 0.5, 77},  {3, 0.0, 2.0, 76},  {3, 2.5, 0.5, 74},  {3, 3.0, 0.5, 72},
    {3, 3.5, 0.5, 74},  {4, 0.0, 1.0, 77},  {4, 1.0, 0.5, 74},  {4, 1.5, 1.5, 71},
    {4, 3.5, 0.5, 69},  {5, 0.0, 1.0, 68},  {5, 1.0, 0.5, 71},  {5, 1.5, 0.5, 74},
    {5, 2.0, 1.5, 77},  {5, 3.5, 0.5, 76},  {6, 0.0, 1.5, 76},  {6, 2.0, 0.5, 72},
    {6, 2.5, 0.5, 71},  {6, 3.0, 1.0, 69},  {7, 2.0, 0.5, 69},  {7, 2.5, 0.5, 72},
    {7, 3.0, 0.5, 76},  {7, 3.5, 0.5, 79},  {8, 0.0, 1.5, 81},  {8, 1.5, 0.5, 79},
    {8, 2.0, 0.5, 77},  {8, 2.5, 0.5, 76},  {8, 3.0, 1.0, 74},  {9, 0.0, 0.5, 76},
    {9, 0.5, 0.5, 77},  {9, 1.0, 1.5, 71},  {9, 3.0, 1.0, 74},  {10, 0.0, 1.0, 76},
    {10, 1.0, 0.5, 79}, {10, 1.5, 1.5, 83}, {10, 3.0, 0.5, 81}, {10, 3.5, 0.5, 79},
    {11, 0.0, 2.0, 81}, {11, 2.5, 0.5, 76}, {11, 3.0, 0.5, 77}, {11, 3.5, 0.5, 76},
    {12, 0.0, 1.0, 74}, {12, 1.0, 1.0, 77}, {12, 2.0, 1.0, 81}, {12, 3.0, 1.0, 77},
    {13, 0.0, 0.5, 76}, {13, 0.5, 0.5, 77}, {13, 1.0, 1.0, 80}, {13, 2.0, 1.0, 83},
    {13, 3.0, 0.5, 80}, {13, 3.5, 0.5, 77}, {14, 0.0, 3.0, 76}, {15, 2.0, 0.5, 68},
    {15, 2.5, 0.5, 71}, {15, 3.0, 0.5, 74}, {15, 3.5, 0.5, 77},
};

// Piano comping rhythms (beat, length), cycled bar by bar.
struct Hit {
    double beat;
    double length;
    float velocity;
};
const Hit kComp[4][2] = {
    {{0.0, 1.4, 0.55f}, {1.5, 0.4, 0.4f}},  // Charleston
    {{1.0, 0.9, 0.45f}, {2.5, 1.2, 0.5f}},
    {{0.0, 1.4, 0.55f}, {1.5, 0.4, 0.4f}},
    {{0.0, 2.0, 0.5f}, {3.5, 0.4, 0.35f}},  // pushes into the next bar
};

void AddBass(Song& song, int bar) {
    const Chord& c = kChords[bar];
    const Chord& next = kChords[(bar + 1) % 16];
    int r = c.root;
    int line[4];
    line[0] = r;
    line[1] = (bar % 2 == 0) ? r + c.tones[0] : r + c.tones[1];
    line[2] = (bar % 2 == 0) ? r + c.tones[1] : r + 12;
    // A chromatic step into the next root, from whichever side lies nearer.
    int target = next.root;
    line[3] = std::abs(line[2] - (target + 1)) < std::abs(line[2] - (target - 1)) ? target + 1
                                                                                  : target - 1;
    const float accent[4] = {0.95f, 0.8f, 0.88f, 0.78f};
    for (int b = 0; b < 4; ++b) {
        song.notes.push_back(
            {bar * 4.0 + b, 0.85, static_cast<double>(line[b]), accent[b], Instrument::Bass});
    }
}

void AddPiano(Song& song, int bar) {
    const Chord& c = kChords[bar];
    for (const Hit& hit : kComp[bar % 4]) {
        for (int k = 0; k < 4; ++k) {
            // A hair of strum from the bottom note up.
            double beat = bar * 4.0 + hit.beat + 0.012 * k;
            song.notes.push_back({beat, hit.length, static_cast<double>(c.voicing[k]), hit.velocity,
                                  Instrument::Piano});
        }
    }
}

void AddDrums(Song& song, int bar) {
    const double base = bar * 4.0;
    // Ride: ding, ding-a ding, ding-a.
    const Hit ride[] = {{0.0, 0.1, 0.6f}, {1.0, 0.1, 0.85f}, {1.5, 0.1, 0.45f},
                        {2.0, 0.1, 0.6f}, {3.0, 0.1, 0.85f}, {3.5, 0.1, 0.45f}};
    for (const Hit& h : ride)
        song.notes.push_back({base + h.beat, 0.1, 0, h.velocity, Instrument::Ride});
    song.notes.push_back({base + 1.0, 0.1, 0, 0.8f, Instrument::Hat});
    song.notes.push_back({base + 3.0, 0.1, 0, 0.8f, Instrument::Hat});
    for (int b = 0; b < 4; ++b) {
        song.notes.push_back({base + b, 0.1, 0, b % 2 == 1 ? 0.8f : 0.55f, Instrument::Brush});
    }
    song.notes.push_back({base + 0.0, 0.1, 0, 0.7f, Instrument::Kick});
    song.notes.push_back({base + 2.0, 0.1, 0, 0.5f, Instrument::Kick});
    if (bar % 4 == 3) {
        // A soft brush pick-up into the next phrase.
        song.notes.push_back({base + 3.5, 0.1, 0, 0.9f, Instrument::Brush});
    }
}

}  // namespace

Song ThemeSong() {
    Song song;
    song.bpm = 88.0;
    song.beats = 64.0;
    song.swing = 0.64;
    song.reverbWet = 0.35f;
    auto gain = [&song](Instrument i, float g) { song.gain[static_cast<int>(i)] = g; };
    gain(Instrument::Bass, 0.26f);
    gain(Instrument::Piano, 0.18f);
    gain(Instrument::Vibes, 0.26f);
    gain(Instrument::Ride, 0.3f);
    gain(Instrument::Hat, 0.9f);
    gain(Instrument::Brush, 0.22f);
    gain(Instrument::Kick, 0.24f);
    for (int bar = 0; bar < 16; ++bar) {
        AddBass(song, bar);
        AddPiano(song, bar);
        AddDrums(song, bar);
    }
    for (const MelodyNote& m : kMelody) {
        song.notes.push_back(
            {m.bar * 4.0 + m.beat, m.length, static_cast<double>(m.midi), 0.8f, Instrument::Vibes});
    }
    return song;
}

}  // namespace qw::soundgen
