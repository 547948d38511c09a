/*
 * Synthesises the one-shot effects, one function per sound. A function fixes the buffer's length
 * first, adds oscillators, filtered noise or notes from RenderVoice into it, in some cases runs
 * ApplyReverb, and ends in Finish. Whatever would ring past that length is cut off, so the length
 * must leave room for tails. Reverb has to come before Finish, or its tail would undo the silent
 * end and the set peak. Noise seeds are fixed numbers, so a sound comes out the same on each run.
 */
#include "tools/soundgen/effects.hpp"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/instruments.hpp"

namespace qw::soundgen {

namespace {

constexpr double kTwoPi = 2.0 * kPi;

// Common finish: zero at both ends and a fixed peak.
Buffer Finish(Buffer buffer, double rate, float peak, double fadeOut = 0.012) {
    // Fading comes before levelling, so the peak is still met when the loudest sample lies inside
    // a fade.
    Fade(buffer, rate, 0.001, fadeOut);
    Normalize(buffer, peak);
    return buffer;
}

double Time(std::size_t i, double rate) {
    return static_cast<double>(i) / rate;
}

void AddNote(Buffer& out, Instrument instrument, double midi, double at, double hold,
             float velocity, float gain, double rate, std::uint32_t seed) {
    Voice v;
    v.instrument = instrument;
    v.freq = MidiToHz(midi);
    v.hold = hold;
    v.velocity = velocity;
    v.seed = seed;
    // The rendered voice may be longer than what is left of `out`; without wrapping, the excess is
    // dropped.
    MixInto(out, RenderVoice(v, rate), static_cast<long>(Frames(at, rate)), gain, false);
}

}  // namespace

Buffer Tap(double rate) {
    Buffer out(Frames(0.09, rate));
    Noise noise(11);
    Biquad hp(Biquad::Type::HighPass, 3000.0, 0.7, rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i, rate);
        // The pitch drops from 1600 Hz towards 900 Hz and is at about 1157 Hz after 10 ms.
        double f = 900.0 + 700.0 * std::exp(-t / 0.01);
        // With a moving pitch the phase has to be summed frame by frame; sin(2 pi f t) with a
        // changing f would give the wrong pitch.
        phase += f / rate;
        double s = std::sin(kTwoPi * phase) * Pluck(t, 0.001, 0.016);
        s += 0.35 * hp.Process(noise.Next()) * std::exp(-t / 0.003);
        out[i] = static_cast<float>(s);
    }
    return Finish(out, rate, 0.55f);
}

Buffer Click(double rate) {
    Buffer out(Frames(0.11, rate));
    Noise noise(12);
    Biquad band(Biquad::Type::BandPass, 2000.0, 1.5, rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i, rate);
        // Starts at 380 Hz and heads for 1000 Hz, reaching about 772 Hz after 18 ms.
        double f = 380.0 + 620.0 * (1.0 - std::exp(-t / 0.018));  // a bubble pops upwards
        phase += f / rate;
        double s = (std::sin(kTwoPi * phase) + 0.3 * std::sin(2.0 * kTwoPi * phase)) *
                   Pluck(t, 0.002, 0.022);
        // The noise is all but gone after a few milliseconds, so it colours only the onset.
        s += 0.4 * band.Process(noise.Next()) * std::exp(-t / 0.002);
        out[i] = static_cast<float>(s);
    }
    return Finish(out, rate, 0.6f);
}

Buffer Switch(double rate) {
    Buffer out(Frames(0.13, rate));
    const double onsets[2] = {0.0, 0.045};
    const double pitches[2] = {2400.0, 1500.0};
    for (int k = 0; k < 2; ++k) {
        // Fresh noise and a fresh filter for each of the two clicks keep the ringing of the first
        // out of the second; the seeds 20 and 21 make their noise differ.
        Noise noise(20 + static_cast<std::uint32_t>(k));
        // The noise bands lie above the tones, at 4320 Hz and 2700 Hz.
        Biquad band(Biquad::Type::BandPass, pitches[k] * 1.8, 2.5, rate);
        std::size_t start = Frames(onsets[k], rate);
        for (std::size_t i = start; i < out.size(); ++i) {
            double t = Time(i - start, rate);
            double s = 0.8 * std::sin(kTwoPi * pitches[k] * t) * Pluck(t, 0.0005, 0.008);
            s += 0.7 * band.Process(noise.Next()) * std::exp(-t / 0.003);
            // Adds rather than assigns, because the first click runs on to the end of the buffer
            // beneath the second, which is a quarter quieter.
            out[i] += static_cast<float>(s * (k == 0 ? 1.0 : 0.75));
        }
    }
    return Finish(out, rate, 0.55f);
}

Buffer Countdown(double rate) {
    Buffer out(Frames(0.18, rate));
    Noise noise(30);
    Biquad band(Biquad::Type::BandPass, 3500.0, 2.0, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Both partials have a fixed pitch, so they can be computed straight from t without a
        // running phase. Their ratio, 2980 / 1150 = 2.59, is not a whole number, which keeps the
        // sound from being a plain harmonic tone.
        double t = Time(i, rate);
        // Wood-block partials with a fast decay, like the escapement of a clock.
        double s = std::sin(kTwoPi * 1150.0 * t) * Pluck(t, 0.0008, 0.03) +
                   0.5 * std::sin(kTwoPi * 2980.0 * t) * Pluck(t, 0.0008, 0.012);
        s += 0.6 * band.Process(noise.Next()) * std::exp(-t / 0.004);
        out[i] = static_cast<float>(s);
    }
    return Finish(out, rate, 0.7f);
}

Buffer Find(double rate) {
    Buffer out(Frames(1.0, rate), 0.0f);
    const double notes[3] = {84, 88, 91};  // C6 E6 G6
    for (int k = 0; k < 3; ++k) {
        // The notes start at 0, 65 and 130 ms with gains 1.0, 0.88 and 0.76, and ring on over one
        // another.
        AddNote(out, Instrument::Bell, notes[k], 0.065 * k, 0.15, 0.9f, 1.0f - 0.12f * k, rate,
                40 + static_cast<std::uint32_t>(k));
    }
    AddNote(out, Instrument::Bell, 96, 0.2, 0.1, 0.5f, 0.35f, rate, 43);  // high sparkle
    // The last note starts at 0.2 s, which leaves most of the one-second buffer for bells and
    // reverb to fade.
    ApplyReverb(out, rate, 0.5, 0.3, 0.25f, false);
    return Finish(out, rate, 0.75f, 0.1);
}

Buffer Wrong(double rate) {
    Buffer out(Frames(0.45, rate), 0.0f);
    for (int k = 0; k < 2; ++k) {
        Oscillator square(Oscillator::Shape::Square, rate);
        Oscillator saw(Oscillator::Shape::Saw, rate);
        Biquad lp(Biquad::Type::LowPass, 1100.0, 1.2, rate);
        std::size_t start = Frames(0.17 * k, rate);
        // Hold 0.11 plus release 0.03 makes 0.14 s, so the envelope is down to zero when the loop
        // stops. The second buzz starts at 0.17 s, after the first has ended.
        std::size_t len = Frames(0.14, rate);
        for (std::size_t i = 0; i < len && start + i < out.size(); ++i) {
            double t = Time(i, rate);
            // Sags by 8% over the buzz, from 150 to 138 Hz in the first and from 125 to 115 Hz in
            // the second.
            double f = (k == 0 ? 150.0 : 125.0) * (1.0 - 0.08 * t / 0.14);
            double env = Adsr{0.006, 0.05, 0.7, 0.03}.At(t, 0.11);
            double s = 0.6 * square.Next(f) + 0.4 * saw.Next(f * 1.005);
            // The envelope is applied after the filter, so the filter's ringing is silenced
            // together with the note.
            out[start + i] += static_cast<float>(lp.Process(static_cast<float>(s)) * env);
        }
    }
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i, rate);
        // A single low thump under the first buzz, falling from 130 Hz towards 70 Hz.
        phase += (70.0 + 60.0 * std::exp(-t / 0.02)) / rate;
        out[i] += static_cast<float>(0.9 * std::sin(kTwoPi * phase) * Pluck(t, 0.002, 0.07));
    }
    return Finish(out, rate, 0.75f, 0.03);
}

Buffer Hint(double rate) {
    Buffer out(Frames(1.3, rate), 0.0f);
    // A quick rising pentatonic run.
    const int steps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    int n = 0;
    for (int step : steps) {
        double at = 0.045 * n;
        // Eleven notes 45 ms apart, the last at 0.45 s. Velocity climbs from 0.6 to 0.9 on the way
        // up.
        AddNote(out, Instrument::Bell, 84 + step, at, 0.05, 0.6f + 0.03f * n, 0.45f, rate,
                50 + static_cast<std::uint32_t>(n));
        ++n;
    }
    Noise noise(60);
    Biquad hp(Biquad::Type::HighPass, 6000.0, 0.7, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i, rate);
        // The hiss peaks at 0.5 s, just after the last note starts. Both branches give 1 there, so
        // the level does not jump.
        double swell = t < 0.5 ? t / 0.5 : std::exp(-(t - 0.5) / 0.15);
        out[i] += static_cast<float>(0.12 * hp.Process(noise.Next()) * swell);
    }
    ApplyReverb(out, rate, 0.6, 0.3, 0.35f, false);
    return Finish(out, rate, 0.6f, 0.15);
}

Buffer Cloud(double rate) {
    const double length = 1.4;
    Buffer out(Frames(length, rate));
    Noise noise(70);
    Biquad band(Biquad::Type::BandPass, 400.0, 1.1, rate);
    Biquad body(Biquad::Type::LowPass, 500.0, 0.7, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i, rate);
        double u = t / length;
        // The wind rises and falls: the band sweeps up and back, the level swells.
        double centre = 350.0 + 2200.0 * std::sin(kPi * std::pow(u, 0.8));
        // Retuning every 32 frames saves the trigonometry in between, and the kept filter state
        // avoids clicks. The centre goes from 350 Hz to 2550 Hz and back, highest at about 0.59 s;
        // frame 0 already replaces the 400 Hz set above.
        if (i % 32 == 0) band.Set(centre, 1.1);
        // The level peaks at about 0.52 s, a little ahead of the pitch.
        double env = std::pow(std::sin(kPi * std::pow(u, 0.7)), 2.0);
        // One draw feeds both filters, so band and body are parts of the same wind; a second call
        // would give unrelated noise.
        float n = noise.Next();
        double s = band.Process(n) + 0.5 * body.Process(n);
        out[i] = static_cast<float>(s * env);
    }
    return Finish(out, rate, 0.6f, 0.05);
}

Buffer Coin(double rate) {
    Buffer out(Frames(0.55, rate), 0.0f);
    const double freqs[2] = {MidiToHz(83), MidiToHz(88)};  // B5 then E6
    const double onsets[2] = {0.0, 0.075};
    for (int k = 0; k < 2; ++k) {
        Oscillator square(Oscillator::Shape::Square, rate);
        Biquad lp(Biquad::Type::LowPass, 5000.0, 0.7, rate);
        std::size_t start = Frames(onsets[k], rate);
        // The first note stops on the very frame where the second begins, so the two never
        // overlap.
        std::size_t end = k == 0 ? Frames(onsets[1], rate) : out.size();
        for (std::size_t i = start; i < end; ++i) {
            double t = Time(i - start, rate);
            // The first note stays level because it is cut short; the second decays and carries
            // the ring.
            double env = k == 0 ? 0.8 : Pluck(t, 0.001, 0.16);
            double s = 0.5 * square.Next(freqs[k]) + 0.6 * std::sin(kTwoPi * freqs[k] * t);
            out[i] += static_cast<float>(lp.Process(static_cast<float>(s)) * env);
        }
    }
    return Finish(out, rate, 0.55f, 0.05);
}

Buffer Win(double rate) {
    Buffer out(Frames(2.6, rate), 0.0f);
    const double run[4] = {72, 76, 79, 84};  // C5 E5 G5 C6
    // The run's last note starts at 0.33 s, ahead of the chord at 0.5 s.
    for (int k = 0; k < 4; ++k) {
        AddNote(out, Instrument::Vibes, run[k], 0.11 * k, 0.12, 0.9f, 0.7f, rate,
                80 + static_cast<std::uint32_t>(k));
    }
    // The closing chord: soft brass (filtered saws) under a bell.
    const double chord[4] = {60, 64, 67, 72};
    // The chord ends at 0.5 + 1.1 + 0.5 release = 2.1 s, leaving half a second of the 2.6 for the
    // reverb.
    const double start = 0.5;
    const double hold = 1.1;
    for (int k = 0; k < 4; ++k) {
        Oscillator a(Oscillator::Shape::Saw, rate);
        Oscillator b(Oscillator::Shape::Saw, rate);
        Biquad lp(Biquad::Type::LowPass, 800.0, 0.8, rate);
        double f = MidiToHz(chord[k]);
        Adsr env{0.03, 0.4, 0.6, 0.5};
        std::size_t first = Frames(start, rate);
        for (std::size_t i = first; i < out.size(); ++i) {
            double t = Time(i - first, rate);
            // The count follows the buffer, not the note, so the first retune can come up to 31
            // frames late. Until then the constructor's 800 Hz holds, while the attack is still
            // near zero. From there the filter closes from about 2900 Hz towards 700 Hz.
            if (i % 32 == 0) lp.Set(700.0 + 2200.0 * std::exp(-t / 0.25), 0.8);
            // The vibrato of 0.4% grows over the first 0.4 s, so the chord starts steady.
            double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.4);
            // The second saw is 0.4% sharp: at 261.6 Hz the pair beats about once a second, which
            // thickens the tone.
            double s = a.Next(f * vibrato) + b.Next(f * vibrato * 1.004);
            out[i] +=
                static_cast<float>(0.16 * lp.Process(static_cast<float>(s)) * env.At(t, hold));
        }
        AddNote(out, Instrument::Bell, chord[k] + 12, start, 0.6, 0.6f, 0.3f, rate,
                90 + static_cast<std::uint32_t>(k));
    }
    AddNote(out, Instrument::Bell, 96, start + 0.05, 0.3, 0.5f, 0.25f, rate, 95);
    AddNote(out, Instrument::Bell, 100, start + 0.12, 0.3, 0.5f, 0.2f, rate, 96);
    ApplyReverb(out, rate, 0.6, 0.35, 0.3f, false);
    return Finish(out, rate, 0.8f, 0.3);
}

Buffer Lose(double rate) {
    Buffer out(Frames(1.9, rate), 0.0f);
    const double notes[4] = {67, 66, 65, 64};  // G4 F#4 F4 E4
    const double onsets[4] = {0.0, 0.33, 0.66, 0.99};
    const double holds[4] = {0.26, 0.26, 0.26, 0.7};
    for (int k = 0; k < 4; ++k) {
        Oscillator saw(Oscillator::Shape::Saw, rate);
        Biquad lp(Biquad::Type::LowPass, 500.0, 2.0, rate);
        double f = MidiToHz(notes[k]);
        Adsr env{0.02, 0.2, 0.85, 0.08};
        std::size_t first = Frames(onsets[k], rate);
        // The 0.08 added is the release. The first three notes last 0.34 s but start 0.33 s apart,
        // so their tails overlap by 10 ms and must be added.
        std::size_t len = Frames(holds[k] + 0.08, rate);
        for (std::size_t i = 0; i < len && first + i < out.size(); ++i) {
            double t = Time(i, rate);
            // The mute opens and closes on every note: "wah".
            double open = std::sin(kPi * std::min(1.0, t / (holds[k] + 0.05)));
            if (i % 32 == 0) lp.Set(350.0 + 1500.0 * open, 2.0);
            double vib =
                k == 3 ? 1.0 + 0.012 * std::sin(kTwoPi * 6.0 * t) * std::min(1.0, t / 0.2) : 1.0;
            // Only the last note bends, from 0.4 s on: by its end at 0.78 s it is about 1.1% flat.
            double bend = k == 3 ? 1.0 - 0.03 * std::max(0.0, t - 0.4) : 1.0;  // sags at the end
            double s = saw.Next(f * vib * bend);
            out[first + i] +=
                static_cast<float>(lp.Process(static_cast<float>(s)) * env.At(t, holds[k]));
        }
    }
    ApplyReverb(out, rate, 0.5, 0.4, 0.2f, false);
    return Finish(out, rate, 0.7f, 0.2);
}

Buffer TimesUp(double rate) {
    Buffer out(Frames(1.4, rate), 0.0f);
    // The hammer between two bells, fast, for a moment, dying away.
    constexpr double kStrike = 0.045;
    constexpr int kStrikes = 18;
    for (int k = 0; k < kStrikes; ++k) {
        // Falls from 1 to about 0.53 at the last strike, taking the velocity from 0.8 to 0.42. The
        // factor 0.5 also keeps the division out of integers.
        const double fall = 1.0 - 0.5 * k / kStrikes;
        // Even strikes play 88 and odd ones 91. The last begins at 17 * 0.045 = 0.765 s, so over
        // 0.6 s remain for ringing out.
        AddNote(out, Instrument::Bell, k % 2 ? 91 : 88, k * kStrike, 0.05,
                static_cast<float>(0.8 * fall), 0.5f, rate, 200 + static_cast<std::uint32_t>(k));
    }
    // The clock's body: a soft low knock under the first strike.
    AddNote(out, Instrument::Kick, 40, 0.0, 0.1, 0.6f, 0.4f, rate, 230);
    ApplyReverb(out, rate, 0.4, 0.4, 0.2f, false);
    return Finish(out, rate, 0.7f, 0.3);
}

Buffer Life(double rate) {
    Buffer out(Frames(1.3, rate), 0.0f);
    const double run[4] = {67, 71, 74, 79};  // G4 B4 D5 G5
    for (int k = 0; k < 4; ++k) {
        // Only the top note is held, for 0.5 s; the three before it pass in steps of 70 ms.
        AddNote(out, Instrument::Vibes, run[k], 0.07 * k, k == 3 ? 0.5 : 0.12, 0.85f, 0.7f, rate,
                240 + static_cast<std::uint32_t>(k));
    }
    // Lands with the run's top note, 3 * 0.07 = 0.21 s, and doubles it an octave higher (79 + 12 =
    // 91); a change of the run's spacing must be matched here.
    AddNote(out, Instrument::Bell, 91, 0.21, 0.3, 0.5f, 0.25f, rate, 250);
    ApplyReverb(out, rate, 0.5, 0.35, 0.25f, false);
    return Finish(out, rate, 0.7f, 0.25);
}

}  // namespace qw::soundgen
