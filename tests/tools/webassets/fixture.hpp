#pragma once
// Small pictures and sounds made in the test, written as the desktop build has them.
#include <cstdint>
#include <string>
#include <vector>

namespace qw::webassets::test {

// A width x height RGBA picture, shaded with some grain; alpha 255 unless `alpha` is given.
std::vector<unsigned char> Pattern(int width, int height, int alpha = 255);
// The PNG file of RGBA pixels.
std::string Png(const std::vector<unsigned char>& rgba, int width, int height);
// A 16-bit PCM WAV of a sine at `hz`, `seconds` long.
std::string SineWav(int channels, int rate, double hz, double seconds);
// A WAV header with these fields and `dataBytes` of silence.
std::string Wav(int format, int channels, int rate, int bits, std::size_t dataBytes);

}  // namespace qw::webassets::test
