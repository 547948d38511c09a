#pragma once
// Signal building blocks of the sound generator: noise, oscillators, envelopes, filters, a small
// reverb and buffer helpers. Everything is deterministic: the same calls give the same samples.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qw::soundgen {

using Buffer = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(double midi);

// White noise in [-1, 1) from a fixed seed (xorshift32).
class Noise {
  public:
    explicit Noise(std::uint32_t seed = 0x9E3779B9u) : state_(seed == 0 ? 1u : seed) {}
    float Next();

  private:
    std::uint32_t state_;
};

// Band-limited (polyBLEP) oscillator; the frequency may change every sample.
class Oscillator {
  public:
    enum class Shape { Sine, Saw, Square, Triangle };
    explicit Oscillator(Shape shape, double rate) : shape_(shape), rate_(rate) {}
    float Next(double freq);
    void SetPhase(double phase) { phase_ = phase; }

  private:
    Shape shape_;
    double rate_;
    double phase_ = 0.0;
    double triangle_ = 0.0;
};

// Linear attack, exponential-ish decay to sustain, linear release after `hold` seconds.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;
    // Amplitude at time t (seconds since the note began) for a note held for `hold` seconds.
    double At(double t, double hold) const;
};

// exp(-t / tau) with a short linear attack, 0 before the onset.
double Pluck(double t, double attack, double tau);

// RBJ biquad filter (transposed direct form II).
class Biquad {
  public:
    enum class Type { LowPass, HighPass, BandPass };
    Biquad(Type type, double freq, double q, double rate);
    // Recomputes the coefficients; the state is kept, so sweeps stay smooth.
    void Set(double freq, double q);
    float Process(float x);

  private:
    Type type_;
    double rate_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// A small Schroeder reverb: four damped combs into two allpasses.
class Reverb {
  public:
    Reverb(double rate, double roomSize, double damping);
    float Process(float x);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_;
    float damping_;
};

// Adds `src` times `gain` into `dst` from frame `offset`; with `wrap` the part past the end of
// `dst` continues at its start (for loops), otherwise it is dropped.
void MixInto(Buffer& dst, const Buffer& src, long offset, float gain, bool wrap);
float Peak(const Buffer& buffer);
// Scales the buffer so that its largest magnitude is `peak` (a silent buffer stays silent).
void Normalize(Buffer& buffer, float peak);
// Linear fade-in over the first and fade-out over the last frames.
void Fade(Buffer& buffer, double rate, double inSeconds, double outSeconds);
// Runs the reverb over the buffer and mixes `wet` of it in. With `loop` the reverb first runs
// once over the whole buffer, so its tail from the end carries on into the start.
void ApplyReverb(Buffer& buffer, double rate, double roomSize, double damping, float wet,
                 bool loop);
std::size_t Frames(double seconds, double rate);

}  // namespace qw::soundgen
