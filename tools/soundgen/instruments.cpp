/*
 * Renders one note at a time: RenderVoice picks a renderer by instrument, and each renderer sizes
 * its own buffer and fills it sample by sample from the time since the onset. Bass, Piano, Vibes
 * and Bell follow the voice's pitch and hold, shaping their tone with Pluck and Release. The drums
 * have fixed lengths and tunings and take only velocity and, except for Kick, the noise seed.
 * Oscillator phases, filters and noise live inside the call, so no note depends on the one before
 * it.
 */
#include "tools/soundgen/instruments.hpp"

#include <algorithm>
#include <cmath>

namespace qw::soundgen {

namespace {

double TwoPi() {
    return 2.0 * kPi;
}

// Linear fall to zero over `release` seconds once the note is let go.
double Release(double t, double hold, double release) {
    // With hold 0.5 and release 0.12, t = 0.56 gives 1 - 0.06 / 0.12 = 0.5, and from 0.62 on the
    // level is 0. Without the max the factor would turn negative and the note would come back
    // inverted.
    if (t <= hold) return 1.0;
    return std::max(0.0, 1.0 - (t - hold) / release);
}

Buffer Bass(const Voice& v, double rate) {
    const double release = 0.12;
    // The extra 0.02 s lies past the end of the release, so the low-pass is fed zeros there and
    // can ring out before the buffer ends.
    Buffer out(Frames(v.hold + release + 0.02, rate));
    Biquad tone(Biquad::Type::LowPass, 1400.0, 0.7, rate);
    Noise noise(v.seed);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double f = v.freq * (1.0 + 0.02 * std::exp(-t / 0.015));  // the string settles
        // The pitch moves, so phase is summed step by step; computing it as f * t would bend it
        // wrongly. A 110 Hz note starts at 112.2 Hz and settles with a 15 ms time constant.
        phase += f / rate;
        double p = TwoPi() * phase;
        // The higher the harmonic, the faster it dies, so the note starts bright and mellows
        // towards its fundamental.
        double s = std::sin(p) + 0.55 * std::sin(2.0 * p) * std::exp(-t / 0.25) +
                   0.3 * std::sin(3.0 * p) * std::exp(-t / 0.09) +
                   0.15 * std::sin(4.0 * p) * std::exp(-t / 0.05);
        s += 0.25 * noise.Next() * std::exp(-t / 0.006);  // finger on the string
        s *= Pluck(t, 0.004, 0.55) * Release(t, v.hold, release);
        out[i] = tone.Process(static_cast<float>(s * v.velocity));
    }
    return out;
}

Buffer Piano(const Voice& v, double rate) {
    const double release = 0.25;
    Buffer out(Frames(v.hold + release + 0.02, rate));
    double carrier = 0.0, modulator = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // Carrier and modulator run at the same frequency, which puts the FM sidebands on whole
        // multiples of the note and keeps it harmonic.
        carrier += v.freq / rate;
        modulator += v.freq / rate;
        // Velocity drives the modulation depth as well as the volume, so harder notes are also
        // brighter: the index starts at 1.65 for velocity 1 and at 0.95 for 0.5, and both sink to
        // 0.25.
        double index = 0.25 + 1.4 * v.velocity * std::exp(-t / 0.3);
        double s = std::sin(TwoPi() * carrier + index * std::sin(TwoPi() * modulator));
        // The seventh harmonic is left out when it would come near half the sample rate and alias.
        // At 44100 Hz the limit is 19845 Hz, so notes from 2835 Hz up go without it.
        if (v.freq * 7.0 < rate * 0.45) {
            s += 0.12 * std::sin(TwoPi() * carrier * 7.0) * std::exp(-t / 0.04);  // the tine
        }
        s *= Pluck(t, 0.003, 1.3) * Release(t, v.hold, release);
        out[i] = static_cast<float>(s * v.velocity);
    }
    return out;
}

// Partials of a struck bar: ratio, level, decay time.
struct Partial {
    double ratio;
    double level;
    double tau;
};

// Adds up decaying sines for Vibes and Bell; `partials` must hold at least `count` entries. `tail`
// is ringing time added to the hold, and the release fade starts only after it and ends with the
// buffer: hold 0.5 and tail 0.35 give 1.0 s, fading from 0.85 s.
Buffer Struck(const Voice& v, double rate, const Partial* partials, int count, double tail,
              double tremolo) {
    const double release = 0.15;
    Buffer out(Frames(v.hold + release + tail, rate));
    Noise noise(v.seed);
    // The cap keeps the filter's centre below half the sample rate for very high notes.
    Biquad mallet(Biquad::Type::BandPass, std::min(v.freq * 3.0, rate * 0.4), 1.0, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double s = 0.0;
        for (int k = 0; k < count; ++k) {
            double f = v.freq * partials[k].ratio;
            // A partial this close to half the sample rate would fold back as a false lower tone.
            if (f >= rate * 0.45) continue;
            s += partials[k].level * std::sin(TwoPi() * f * t) * std::exp(-t / partials[k].tau);
        }
        s += 0.3 * mallet.Process(noise.Next()) * std::exp(-t / 0.004);
        double env = Pluck(t, 0.0015, 10.0) * Release(t, v.hold + tail, release);
        // The gain swings between 1 and 1 - tremolo, 5.2 times a second; 0.3 moves it between 1.0
        // and 0.7.
        if (tremolo > 0.0) env *= 1.0 - tremolo * (0.5 + 0.5 * std::sin(TwoPi() * 5.2 * t));
        out[i] = static_cast<float>(s * env * v.velocity);
    }
    return out;
}

Buffer Vibes(const Voice& v, double rate) {
    static const Partial partials[] = {{1.0, 1.0, 1.8}, {4.0, 0.22, 0.3}, {10.0, 0.06, 0.07}};
    return Struck(v, rate, partials, 3, 0.35, 0.3);
}

Buffer Bell(const Voice& v, double rate) {
    // The ratios 3.01 and 4.17 lie off the harmonic series, which gives the metallic colour. The
    // count passed below must match this table.
    static const Partial partials[] = {
        {1.0, 1.0, 0.5}, {2.0, 0.35, 0.25}, {3.01, 0.18, 0.12}, {4.17, 0.12, 0.07}};
    return Struck(v, rate, partials, 4, 0.6, 0.0);
}

// Six detuned squares, the classic metallic source for cymbals.
float Metal(Oscillator* squares, double pitch) {
    // `squares` must point to six oscillators, one per entry here. `pitch` scales them together:
    // at the ride's 1.6 the lowest runs at about 328 Hz.
    static const double freqs[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    float s = 0.0f;
    for (int k = 0; k < 6; ++k) s += squares[k].Next(freqs[k] * pitch);
    return s / 6.0f;
}

Buffer Cymbal(const Voice& v, double rate, double length, double tau, double highpass,
              double pitch) {
    Buffer out(Frames(length, rate));
    Noise noise(v.seed);
    Oscillator squares[6] = {
        Oscillator(Oscillator::Shape::Square, rate), Oscillator(Oscillator::Shape::Square, rate),
        Oscillator(Oscillator::Shape::Square, rate), Oscillator(Oscillator::Shape::Square, rate),
        Oscillator(Oscillator::Shape::Square, rate), Oscillator(Oscillator::Shape::Square, rate)};
    // Two filters in series double the steepness of the cut. Each keeps its own history, so one
    // object could not serve both passes.
    Biquad hp1(Biquad::Type::HighPass, highpass, 0.7, rate);
    Biquad hp2(Biquad::Type::HighPass, highpass, 0.7, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        float s = 0.6f * Metal(squares, pitch) + 0.4f * noise.Next();
        s = hp2.Process(hp1.Process(s));
        out[i] = static_cast<float>(s * Pluck(t, 0.001, tau) * v.velocity);
    }
    // The fade is capped at the cymbal's whole length, so a very short one is not asked to fade
    // for longer than it lasts.
    Fade(out, rate, 0.0, std::min(0.05, length));
    return out;
}

Buffer Brush(const Voice& v, double rate) {
    Buffer out(Frames(0.35, rate));
    Noise noise(v.seed);
    Biquad band(Biquad::Type::BandPass, 2500.0, 0.6, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double env = Pluck(t, 0.025, 0.09);
        out[i] = static_cast<float>(band.Process(noise.Next()) * env * v.velocity);
    }
    Fade(out, rate, 0.0, 0.03);
    return out;
}

Buffer Kick(const Voice& v, double rate) {
    Buffer out(Frames(0.45, rate));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // The pitch drops from 125 Hz towards 55 Hz and is near 81 Hz after 25 ms, so the phase
        // has to be accumulated here too.
        double f = 55.0 + 70.0 * std::exp(-t / 0.025);
        phase += f / rate;
        double s = std::sin(TwoPi() * phase) * Pluck(t, 0.002, 0.16);
        out[i] = static_cast<float>(s * v.velocity);
    }
    Fade(out, rate, 0.0, 0.04);
    return out;
}

}  // namespace

Buffer RenderVoice(const Voice& voice, double rate) {
    switch (voice.instrument) {
        case Instrument::Bass:
            return Bass(voice, rate);
        case Instrument::Piano:
            return Piano(voice, rate);
        case Instrument::Vibes:
            return Vibes(voice, rate);
        case Instrument::Bell:
            return Bell(voice, rate);
        case Instrument::Ride:
            // Ride and hat are the same synthesis; the numbers are length, decay, high-pass cutoff
            // and pitch factor.
            return Cymbal(voice, rate, 0.9, 0.3, 5000.0, 1.6);
        case Instrument::Hat:
            return Cymbal(voice, rate, 0.09, 0.022, 6500.0, 2.0);
        case Instrument::Brush:
            return Brush(voice, rate);
        case Instrument::Kick:
            return Kick(voice, rate);
    }
    // Reached only with a value outside the enum, which renders as an empty buffer.
    return {};
}

}  // namespace qw::soundgen
