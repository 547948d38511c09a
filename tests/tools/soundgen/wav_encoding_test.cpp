/*
 * Encodes short buffers with EncodeWav and reads them back with ParseWav, so each check also
 * covers the parser's own header rules. The cases cover rounding, the loop record and a clip
 * without samples.
 */
#include <gtest/gtest.h>

#include "tests/tools/soundgen/wav_file.hpp"
#include "tools/soundgen/wav.hpp"

namespace qw::soundgen {
namespace {

TEST(WavEncoding, SamplesAreClampedAndRoundedToSixteenBits) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // The scale is 32767 on both sides, so -32768 does not occur. 0.5 gives 16383.5 and rounds
    // away from zero to 16384; 0.00002 gives 0.66 and becomes 1.
    const Case cases[] = {
        {0.0f, 0},     {0.5f, 16384},   {-0.5f, -16384}, {1.0f, 32767},  {-1.0f, -32767},
        {1.7f, 32767}, {-3.0f, -32767}, {0.00002f, 1},   {-0.00001f, 0},
    };
    Buffer in;
    for (const Case& c : cases) in.push_back(c.in);

    std::string error;
    auto wav = test::ParseWav(EncodeWav(in, 22050, std::nullopt), error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->rate, 22050);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_FALSE(wav->hasLoop);
    ASSERT_EQ(wav->samples.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(wav->samples[i], cases[i].out) << "input " << cases[i].in;
    }
}

TEST(WavEncoding, LoopIsWrittenAsAnEndlessSamplerLoop) {
    Buffer in(5, 0.25f);
    std::string error;
    // Frame 4 is the last of the five, as the end of the range is inclusive. A play count of 0
    // means endless in the sampler chunk.
    auto wav = test::ParseWav(EncodeWav(in, 44100, LoopRange{1, 4}), error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->samples.size(), 5u);
    ASSERT_TRUE(wav->hasLoop);
    EXPECT_EQ(wav->loopFirst, 1u);
    EXPECT_EQ(wav->loopLast, 4u);
    EXPECT_EQ(wav->loopPlayCount, 0u);
}

TEST(WavEncoding, EmptyClipIsStillAValidFile) {
    std::string error;
    auto wav = test::ParseWav(EncodeWav({}, 44100, std::nullopt), error);
    // The parser insists on a data chunk, so one must be written even with no samples.
    ASSERT_TRUE(wav) << error;
    EXPECT_TRUE(wav->samples.empty());
}

}  // namespace
}  // namespace qw::soundgen
