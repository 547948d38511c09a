/*
 * Renders one-note songs to check that RenderSong makes a buffer that loops, and tests SwingBeat
 * on its own. The songs run at 60 bpm, so one beat is one second and beats read directly as times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/soundgen/sequencer.hpp"

namespace qw::soundgen {
namespace {

constexpr double kRate = 8000.0;

// Sums the squares over the range [from, to); exact silence gives exactly 0.
double Energy(const Buffer& b, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(b[i]) * b[i];
    return sum;
}

Song OneNote(double beat) {
    Song song;
    song.bpm = 60.0;
    song.beats = 4.0;
    song.notes.push_back({beat, 0.5, 72, 1.0f, Instrument::Bell});
    return song;
}

TEST(Sequencer, TailOfALateNoteRingsOnAtTheLoopStart) {
    const std::size_t head = Frames(0.3, kRate);
    // The note begins 0.1 s before the end of the 4 s loop, so sound in the first 0.3 s can only
    // be its wrapped tail.
    Buffer late = RenderSong(OneNote(3.9), kRate);
    Buffer early = RenderSong(OneNote(1.0), kRate);
    ASSERT_EQ(late.size(), Frames(4.0, kRate));
    EXPECT_GT(Energy(late, 0, head), 1.0);
    EXPECT_EQ(Energy(early, 0, head), 0.0);
    // Played over and over, the seam is as smooth as the note itself.
    double seam = std::fabs(late.front() - late.back());
    double step = 0.0;
    for (std::size_t i = 1; i < late.size(); ++i) {
        step = std::max(step, static_cast<double>(std::fabs(late[i] - late[i - 1])));
    }
    EXPECT_LE(seam, step);
}

TEST(Sequencer, SwingMovesOnlyTheOffBeat) {
    struct Case {
        double beat, swing, expected;
    };
    // Swing is where the half beat lands, and times between are stretched in proportion: 0.25 at
    // swing 0.6 gives 0.25 / 0.5 * 0.6 = 0.3. Whole beats stay put, and 0.5 changes nothing.
    const Case cases[] = {
        {0.0, 2.0 / 3.0, 0.0}, {0.5, 2.0 / 3.0, 2.0 / 3.0},
        {1.5, 0.6, 1.6},       {3.0, 0.6, 3.0},
        {0.25, 0.6, 0.3},      {0.5, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SwingBeat(c.beat, c.swing), c.expected, 1e-9) << c.beat << " " << c.swing;
    }
}

}  // namespace
}  // namespace qw::soundgen
