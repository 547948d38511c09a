/*
 * Measures the sound building blocks by their effect on known signals: filters by the gain of a
 * steady sine, oscillators by counting periods and reading the peak. Mixing, normalising and
 * fading are checked on buffers small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/soundgen/dsp.hpp"

namespace qw::soundgen {
namespace {

constexpr double kRate = 44100.0;

// Averages from the given frame to the end, which must leave at least one frame, or the division
// is by zero.
double Rms(const Buffer& b, std::size_t from) {
    double sum = 0.0;
    for (std::size_t i = from; i < b.size(); ++i) sum += static_cast<double>(b[i]) * b[i];
    return std::sqrt(sum / static_cast<double>(b.size() - from));
}

// Gain in dB of the filter for a steady sine (the first half, with the transient, is skipped).
double GainDb(Biquad::Type type, double cutoff, double q, double freq) {
    Biquad filter(type, cutoff, q, kRate);
    // 0.4 s is 17640 frames, so the measured half is 0.2 s. At 100 Hz that is 20 whole periods, so
    // no partial period skews the average.
    Buffer in(Frames(0.4, kRate)), out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        in[i] = static_cast<float>(std::sin(2.0 * kPi * freq * static_cast<double>(i) / kRate));
        out[i] = filter.Process(in[i]);
    }
    return 20.0 * std::log10(Rms(out, in.size() / 2) / Rms(in, in.size() / 2));
}

TEST(Filters, PassAndStopTheRightBands) {
    struct Case {
        Biquad::Type type;
        double cutoff, q, freq, minDb, maxDb;
    };
    using T = Biquad::Type;
    // At its cutoff a low-pass with q 0.707 lies near -3 dB, hence -4 to -2. The -99 floor still
    // rejects a filter that puts out nothing, as that gives minus infinity.
    const Case cases[] = {
        {T::LowPass, 1000, 0.707, 100, -1.0, 0.5},    {T::LowPass, 1000, 0.707, 1000, -4.0, -2.0},
        {T::LowPass, 1000, 0.707, 10000, -99, -35},   {T::HighPass, 1000, 0.707, 100, -99, -35},
        {T::HighPass, 1000, 0.707, 10000, -1.0, 0.5}, {T::BandPass, 1000, 1.0, 1000, -1.0, 0.5},
        {T::BandPass, 1000, 1.0, 100, -99, -15},      {T::BandPass, 1000, 1.0, 10000, -99, -15},
    };
    for (const Case& c : cases) {
        double db = GainDb(c.type, c.cutoff, c.q, c.freq);
        EXPECT_GE(db, c.minDb) << "type " << static_cast<int>(c.type) << " at " << c.freq;
        EXPECT_LE(db, c.maxDb) << "type " << static_cast<int>(c.type) << " at " << c.freq;
    }
}

TEST(Oscillators, EveryShapeHasItsPitchAndUnitAmplitude) {
    using S = Oscillator::Shape;
    for (S shape : {S::Sine, S::Saw, S::Square, S::Triangle}) {
        Oscillator osc(shape, kRate);
        Buffer b(Frames(1.0, kRate));
        for (float& s : b) s = osc.Next(440.0);
        // Rising zero crossings over the last half second count the periods.
        int crossings = 0;
        for (std::size_t i = b.size() / 2 + 1; i < b.size(); ++i) {
            // A sample of exactly zero counts as positive, so each rise is counted once.
            if (b[i - 1] < 0.0f && b[i] >= 0.0f) ++crossings;
        }
        float peak = Peak(Buffer(b.begin() + static_cast<long>(b.size() / 2), b.end()));
        // 440 Hz over half a second makes 220 periods; the 2 allows for the phase at either end.
        EXPECT_NEAR(crossings, 220, 2) << "shape " << static_cast<int>(shape);
        EXPECT_GT(peak, 0.8f) << "shape " << static_cast<int>(shape);
        EXPECT_LT(peak, 1.25f) << "shape " << static_cast<int>(shape);
    }
}

TEST(Mixing, WrapsPastTheEndOnlyWhenAsked) {
    struct Case {
        long offset;
        bool wrap;
        Buffer expected;
    };
    // Offset 2 puts 1 and 2 in the last two places, and the 3 either wraps to the front or is
    // dropped. Offset -1 loses its first sample unless wrapped to the end, and 6 wraps to 2 in a
    // buffer of four.
    const Case cases[] = {
        {2, true, {3, 0, 1, 2}},   {2, false, {0, 0, 1, 2}}, {-1, true, {2, 3, 0, 1}},
        {-1, false, {2, 3, 0, 0}}, {6, true, {3, 0, 1, 2}},  {0, false, {1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        Buffer dst(4, 0.0f);
        MixInto(dst, {1, 2, 3}, c.offset, 1.0f, c.wrap);
        EXPECT_EQ(dst, c.expected) << "offset " << c.offset << " wrap " << c.wrap;
    }
}

TEST(Levels, NormalizeAndFadeKeepTheirPromises) {
    Buffer silent(10, 0.0f);
    // Silence has no peak to scale by and must stay silent instead of turning into NaN.
    Normalize(silent, 0.8f);
    EXPECT_EQ(Peak(silent), 0.0f);

    Buffer b = {0.1f, -0.4f, 0.2f, 0.3f, 0.25f, -0.1f, 0.2f, 0.1f};
    Normalize(b, 0.8f);
    EXPECT_FLOAT_EQ(Peak(b), 0.8f);
    // The largest magnitude sets the scale, here 0.8 / 0.4 = 2, and the sign is kept.
    EXPECT_FLOAT_EQ(b[1], -0.8f);

    // At 4 frames a second the fades cover frames 0 to 1 and 5 to 7, so frame 3 keeps 0.3 * 2 =
    // 0.6.
    Fade(b, 4.0, 0.5, 0.75);  // 2 frames in, 3 frames out
    EXPECT_EQ(b.front(), 0.0f);
    EXPECT_EQ(b.back(), 0.0f);
    EXPECT_FLOAT_EQ(b[3], 0.6f);  // untouched between the fades
}

}  // namespace
}  // namespace qw::soundgen
