/*
 * Implements the signal blocks that sounds are built from. Noise, Oscillator, Biquad and Reverb
 * carry state from sample to sample, so one instance serves one continuous signal and is called
 * once per frame, in order. The envelopes are pure functions of time, and the buffer helpers work
 * in place on finished samples.
 */
#include "tools/soundgen/dsp.hpp"

#include <algorithm>
#include <cmath>

namespace qw::soundgen {

double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

float Noise::Next() {
    // Zero would map to itself for ever, which is why the constructor replaces a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
}

namespace {

// The polyBLEP residual that rounds a step at phase 0 over one sample on each side.
double PolyBlep(double t, double dt) {
    // Just after the step the residual runs from -1 up to 0, just before it from 0 up to 1. A saw
    // at phase 0 is thus -1 - (-1) = 0, the middle of its jump. With dt = 0 neither branch is
    // taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::Next(double freq) {
    // A step of at most half a cycle keeps the two PolyBlep zones apart and lets a single
    // subtraction wrap the phase.
    double dt = std::clamp(freq / rate_, 0.0, 0.5);
    double value = 0.0;
    switch (shape_) {
        case Shape::Sine:
            value = std::sin(2.0 * kPi * phase_);
            break;
        case Shape::Saw:
            value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            break;
        case Shape::Square:
        case Shape::Triangle: {
            double square = phase_ < 0.5 ? 1.0 : -1.0;
            square += PolyBlep(phase_, dt);
            // The falling edge sits at phase 0.5, so the phase is shifted by half a cycle to bring
            // it to 0, and the sign is reversed.
            square -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            if (shape_ == Shape::Square) {
                value = square;
            } else {
                // A leaky integral of the square is a band-limited triangle.
                triangle_ = dt * square * 4.0 + (1.0 - dt * 0.05) * triangle_;
                // Half a cycle adds about 4 * 0.5 = 2, the full swing from -1 to 1. The leak,
                // about 5% per cycle, lets the offset from starting at 0 die away.
                value = triangle_;
            }
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(value);
}

double Adsr::At(double t, double hold) const {
    if (t < 0.0) return 0.0;
    auto level = [this](double u) {
        if (u < attack) return attack > 0.0 ? u / attack : 1.0;
        double d = u - attack;
        return sustain + (1.0 - sustain) * std::exp(-d / std::max(decay, 1e-6));
    };
    if (t < hold) return level(t);
    double r = t - hold;
    if (r >= release) return 0.0;
    // Release starts from the level reached at `hold`, even in mid-attack: with attack 0.1, hold
    // 0.05 and release 0.2, the level at t = 0.1 is 0.5 * 0.75 = 0.375.
    return level(hold) * (1.0 - r / std::max(release, 1e-6));
}

double Pluck(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    // With an attack of 0 this branch is never reached, so the division is harmless; `tau` has no
    // such guard and must be positive.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

Biquad::Biquad(Type type, double freq, double q, double rate) : type_(type), rate_(rate) {
    Set(freq, q);
}

void Biquad::Set(double freq, double q) {
    // Keeps the corner below half the sample rate, at most 19845 Hz for 44100, where the formulas
    // still hold.
    double f = std::clamp(freq, 10.0, rate_ * 0.45);
    double w = 2.0 * kPi * f / rate_;
    double cw = std::cos(w);
    double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    double a0 = 1.0 + alpha;
    switch (type_) {
        case Type::LowPass:
            b0_ = (1.0 - cw) / 2.0;
            b1_ = 1.0 - cw;
            b2_ = (1.0 - cw) / 2.0;
            break;
        case Type::HighPass:
            b0_ = (1.0 + cw) / 2.0;
            b1_ = -(1.0 + cw);
            b2_ = (1.0 + cw) / 2.0;
            break;
        case Type::BandPass:  // constant 0 dB peak gain
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    a1_ = -2.0 * cw;
    a2_ = 1.0 - alpha;
    // Dividing by a0 here spares Process a division per sample.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ /= a0;
    a2_ /= a0;
}

float Biquad::Process(float x) {
    double y = b0_ * x + z1_;
    // The order matters: z1_ needs the old z2_, which the next line replaces.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

// The feedback lies between 0.7 and 0.98, staying below 1 so that the echoes die away; a roomSize
// of 0.5 gives 0.84.
Reverb::Reverb(double rate, double roomSize, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0))),
      damping_(static_cast<float>(std::clamp(damping, 0.0, 1.0))) {
    // Mutually prime delay lengths (tuned at 44.1 kHz, scaled to the rate).
    const int combLengths[] = {1116, 1188, 1277, 1356};
    const int allpassLengths[] = {556, 441};
    double scale = rate / 44100.0;
    for (int n : combLengths) {
        Comb c;
        // The extra frame keeps a line from being empty at very low rates, since Process takes the
        // position modulo its size.
        c.line.assign(static_cast<std::size_t>(n * scale) + 1, 0.0f);
        combs_.push_back(std::move(c));
    }
    for (int n : allpassLengths) {
        Allpass a;
        a.line.assign(static_cast<std::size_t>(n * scale) + 1, 0.0f);
        allpasses_.push_back(std::move(a));
    }
}

// Returns only the reverberated signal, silent until the shortest comb comes round after about 25
// ms. The comb smooths what it feeds back, so high frequencies fade sooner than low ones.
float Reverb::Process(float x) {
    float input = x * 0.25f;
    float out = 0.0f;
    for (Comb& c : combs_) {
        float y = c.line[c.pos];
        c.store = y * (1.0f - damping_) + c.store * damping_;
        c.line[c.pos] = input + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        out += y;
    }
    for (Allpass& a : allpasses_) {
        float delayed = a.line[a.pos];
        float y = delayed - out;
        a.line[a.pos] = out + delayed * 0.5f;
        a.pos = (a.pos + 1) % a.line.size();
        out = y;
    }
    return out;
}

void MixInto(Buffer& dst, const Buffer& src, long offset, float gain, bool wrap) {
    if (dst.empty()) return;
    long n = static_cast<long>(dst.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        long at = offset + static_cast<long>(i);
        if (wrap) {
            // The remainder keeps the sign in C++: for n = 10, offset -3 gives -3 and the next
            // line makes it 7.
            at %= n;
            if (at < 0) at += n;
        } else if (at < 0 || at >= n) {
            continue;
        }
        dst[static_cast<std::size_t>(at)] += src[i] * gain;
    }
}

float Peak(const Buffer& buffer) {
    float peak = 0.0f;
    for (float s : buffer) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Normalize(Buffer& buffer, float peak) {
    float current = Peak(buffer);
    if (current <= 0.0f) return;
    float gain = peak / current;
    for (float& s : buffer) s *= gain;
}

void Fade(Buffer& buffer, double rate, double inSeconds, double outSeconds) {
    std::size_t n = buffer.size();
    // Both lengths are capped at the buffer; in a short buffer the fades overlap and multiply.
    std::size_t in = std::min(n, Frames(inSeconds, rate));
    std::size_t out = std::min(n, Frames(outSeconds, rate));
    for (std::size_t i = 0; i < in; ++i) {
        buffer[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        // The last frame reaches exactly zero.
        buffer[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

void ApplyReverb(Buffer& buffer, double rate, double roomSize, double damping, float wet,
                 bool loop) {
    Reverb reverb(rate, roomSize, damping);
    if (loop) {
        // The output of this pass is dropped; it only fills the delay lines for the pass below,
        // which must use the same reverb.
        for (float s : buffer) reverb.Process(s);
    }
    // The buffer does not grow, so a one-shot sound needs silence at its end to hold the tail.
    for (float& s : buffer) s += wet * reverb.Process(s);
}

std::size_t Frames(double seconds, double rate) {
    // Rounds to nearest, so a product falling a hair short of a whole number does not lose a
    // frame.
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * rate));
}

}  // namespace qw::soundgen
