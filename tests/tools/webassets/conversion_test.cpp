// Pictures and sounds as the browser build gets them: the same picture in a smaller file, the
// same sound in Ogg Vorbis, and a clear reason for a file that cannot be converted.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "tests/support/temp_folder.hpp"
#include "tests/tools/webassets/fixture.hpp"
#include "tools/webassets/picture_convert.hpp"
#include "tools/webassets/sound_convert.hpp"

namespace qw::webassets {
namespace {

// Pixels as 8-bit RGB, three bytes each with no row padding. rgb stays empty when the bytes could
// not be decoded.
struct Decoded {
    int w = 0;
    int h = 0;
    std::vector<unsigned char> rgb;
};

// Asks stb_image for three channels whatever the file holds, so two results can be compared byte
// for byte. stb_image allocates the pixels, so they are copied out and then freed.
Decoded Decode(const std::string& bytes) {
    Decoded d;
    int channels = 0;
    unsigned char* p =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<int>(bytes.size()), &d.w, &d.h, &channels, 3);
    if (p) d.rgb.assign(p, p + static_cast<std::size_t>(d.w * d.h) * 3);
    stbi_image_free(p);
    return d;
}

// Averages the absolute difference over red, green and blue and skips the alpha in rgba. The loop
// runs over the decoded pixels, so both pictures must have the same size: check w and h first. An
// empty picture gives 0 / 0, a NaN, which fails a less-than check.
double MeanError(const std::vector<unsigned char>& rgba, const Decoded& d) {
    double sum = 0;
    const std::size_t n = d.rgb.size() / 3;
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) sum += std::abs(rgba[i * 4 + c] - d.rgb[i * 3 + c]);
    return sum / static_cast<double>(n * 3);
}

TEST(PngToJpeg, AnOpaquePictureBecomesASmallerJpegOfTheSamePicture) {
    qw::test::TempFolder folder;
    const auto rgba = test::Pattern(320, 240);
    const std::string png = folder.Write("a.png", test::Png(rgba, 320, 240));
    const PictureResult r = PngToJpeg(png, 88);
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_TRUE(r.converted);
    EXPECT_LT(r.jpeg.size(), qw::test::ReadText(png).size());
    const Decoded d = Decode(r.jpeg);
    ASSERT_EQ(d.w, 320);
    ASSERT_EQ(d.h, 240);
    // JPEG loses detail, so the test bounds the mean error, here over 320 * 240 * 3 = 230400
    // values, and does not ask for equality.
    EXPECT_LT(MeanError(rgba, d), 3.0);
}

TEST(PngToJpeg, APictureWithTransparencyStaysPng) {
    qw::test::TempFolder folder;
    auto rgba = test::Pattern(64, 64);
    rgba[3] = 254;  // one pixel not quite opaque is enough
    const PictureResult r = PngToJpeg(folder.Write("icon.png", test::Png(rgba, 64, 64)), 88);
    // Staying PNG is a normal outcome: converted is false but error is empty, unlike for an
    // unreadable file.
    EXPECT_TRUE(r.error.empty());
    EXPECT_FALSE(r.converted);
}

TEST(PngToJpeg, AFileThatIsNoPictureIsAnError) {
    qw::test::TempFolder folder;
    const PictureResult r = PngToJpeg(folder.Write("bad.png", "not a picture"), 88);
    EXPECT_FALSE(r.converted);
    EXPECT_NE(r.error.find("cannot read the picture"), std::string::npos) << r.error;
}

TEST(OptimizeJpeg, TheSamePixelsInFewerBytes) {
    const auto rgba = test::Pattern(200, 150);
    std::vector<unsigned char> rgb;
    // The range stops before index i + 3, so the alpha byte is left out.
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), &rgba[i], &rgba[i + 3]);
    // A plain baseline JPEG, as simple encoders write it, with standard tables.
    const std::string plain = [&] {
        std::string s;
        // stb_image_write may hand the file over in several pieces, so the callback appends. It is
        // a plain function pointer and cannot capture, so the string travels through ctx.
        stbi_write_jpg_to_func(
            [](void* ctx, void* data, int size) {
                static_cast<std::string*>(ctx)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
            },
            &s, 200, 150, 3, rgb.data(), 88);
        return s;
    }();
    const std::string smaller = OptimizeJpeg(plain);
    ASSERT_FALSE(smaller.empty());
    EXPECT_LT(smaller.size(), plain.size());
    // Equality with no tolerance: the smaller file must lose nothing against the plain one.
    EXPECT_EQ(Decode(smaller).rgb, Decode(plain).rgb);
    EXPECT_TRUE(OptimizeJpeg("GIF89a not a jpeg").empty());
}

TEST(ParseWav, ReadsSixteenBitPcm) {
    Pcm pcm;
    std::string error;
    ASSERT_TRUE(ParseWav(test::SineWav(2, 22050, 440, 0.5), pcm, error)) << error;
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.rate, 22050);
    EXPECT_EQ(pcm.samples.size(), 22050u);  // 11025 frames of two samples
}

TEST(ParseWav, SaysWhyAFileIsNotTaken) {
    struct Case {
        std::string bytes;
        const char* reason;
    };
    // The header still announces 100 data bytes, but 60 - 44 leaves just 16 of them.
    std::string truncated = test::Wav(1, 1, 44100, 16, 100);
    truncated.resize(60);
    // Sample size, format tag and channel count share one reason. The last row is cut at byte 36,
    // after the 12-byte RIFF header and the 24-byte fmt chunk, right before "data".
    const Case cases[] = {
        {"hello", "not a RIFF WAVE file"},
        {test::Wav(1, 1, 44100, 8, 10), "only 16-bit PCM"},
        {test::Wav(3, 1, 44100, 16, 10), "only 16-bit PCM"},
        {test::Wav(1, 6, 44100, 16, 12), "only 16-bit PCM"},
        {truncated, "runs past the end"},
        {test::Wav(1, 1, 44100, 16, 0).substr(0, 36), "no data chunk"},
    };
    for (const Case& c : cases) {
        Pcm pcm;
        std::string error;
        EXPECT_FALSE(ParseWav(c.bytes, pcm, error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Decodes Ogg Vorbis bytes with libvorbisfile.
struct OggDecoded {
    int channels = 0;
    long rate = 0;
    // Channel 0 alone, so its size is the number of frames whatever the channel count.
    std::vector<float> left;
};

// Feeds the bytes to libvorbisfile through a read callback. If the stream does not open, the
// result keeps 0 channels and rate 0, which the callers' checks catch.
OggDecoded DecodeOgg(const std::string& bytes) {
    struct Reader {
        const std::string* bytes;
        std::size_t at = 0;
    } reader{&bytes};
    // With no seek callback, libvorbisfile treats the source as a stream and reads it front to
    // back.
    ov_callbacks io{};
    // Follows fread: copies what is left at most, moves the position on and returns the count of
    // items. At the end want is 0, and the 0 returned means end of file.
    io.read_func = [](void* ptr, size_t size, size_t n, void* src) -> size_t {
        auto* r = static_cast<Reader*>(src);
        const std::size_t want = std::min(size * n, r->bytes->size() - r->at);
        std::memcpy(ptr, r->bytes->data() + r->at, want);
        r->at += want;
        return size ? want / size : 0;
    };
    OggVorbis_File file;
    OggDecoded out;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, io) != 0) return out;
    const vorbis_info* info = ov_info(&file, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    float** pcm = nullptr;
    int section = 0;
    long n = 0;
    // n counts frames per channel; 0 is the end and a negative value an error, and both stop the
    // loop. The buffers belong to the decoder, so the samples are copied before the next call.
    while ((n = ov_read_float(&file, &pcm, 1024, &section)) > 0)
        out.left.insert(out.left.end(), pcm[0], pcm[0] + n);
    ov_clear(&file);
    return out;
}

TEST(EncodeVorbis, TheSameSoundInOggVorbis) {
    Pcm pcm;
    std::string error;
    ASSERT_TRUE(ParseWav(test::SineWav(1, 22050, 440, 1.0), pcm, error));
    const std::string ogg = EncodeVorbis(pcm, 0.3f, error);
    ASSERT_FALSE(ogg.empty()) << error;
    // A quarter of the PCM size: 22050 samples * 2 bytes / 4 = 11025 bytes.
    EXPECT_LT(ogg.size(), pcm.samples.size() * 2 / 4);
    const OggDecoded d = DecodeOgg(ogg);
    EXPECT_EQ(d.channels, 1);
    EXPECT_EQ(d.rate, 22050);
    // The frame count must survive exactly, with no padding from the codec's blocks.
    EXPECT_EQ(d.left.size(), 22050u);
    // The sine's loudness comes through: RMS of 12000 / 32768 / sqrt(2).
    double sum = 0;
    for (float v : d.left) sum += static_cast<double>(v) * v;
    // 12000 / 32768 is 0.366, and divided by sqrt(2) gives 0.259. One second holds 440 whole
    // cycles, so no partial wave shifts the mean.
    EXPECT_NEAR(std::sqrt(sum / static_cast<double>(d.left.size())), 0.259, 0.02);
}

// EncodeVorbis returns an empty string on failure, so a sound without samples must still give a
// file that opens and tells its channel count.
TEST(EncodeVorbis, AnEmptySoundIsAValidFile) {
    Pcm pcm;
    pcm.channels = 2;
    pcm.rate = 44100;
    std::string error;
    const std::string ogg = EncodeVorbis(pcm, 0.3f, error);
    ASSERT_FALSE(ogg.empty()) << error;
    const OggDecoded d = DecodeOgg(ogg);
    EXPECT_EQ(d.channels, 2);
    EXPECT_TRUE(d.left.empty());
}

}  // namespace
}  // namespace qw::webassets
