// The clips as the game receives them: the files the build generated below the asset root.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "tests/tools/soundgen/wav_file.hpp"
#include "tools/soundgen/catalogue.hpp"

namespace qw::soundgen {
namespace {

// What each clip is for bounds its length: ticks and clicks must not smear into the next
// one, the music must make a 30-60 s loop.
struct Expected {
    const char* path;  // resource path
    // Both bounds are inclusive, in seconds.
    double minSeconds, maxSeconds;
};
// This list must match the catalogue exactly. A new clip needs a row here, or the catalogue test
// fails.
const Expected kExpected[] = {
    {"sound/tap", 0.03, 0.2},       {"sound/click", 0.03, 0.2},  {"sound/switch", 0.05, 0.25},
    {"sound/countdown", 0.05, 0.5}, {"sound/find", 0.3, 1.5},    {"sound/wrong", 0.2, 0.8},
    {"sound/hint", 0.5, 2.0},       {"sound/cloud", 0.8, 2.5},   {"sound/coin", 0.2, 0.8},
    {"sound/win", 1.5, 4.0},        {"sound/lose", 1.0, 3.0},    {"sound/timesup", 0.8, 2.0},
    {"sound/life", 0.6, 2.0},       {"music/theme", 30.0, 60.0},
};

std::string GeneratedPath(const Clip& clip) {
    // The root is a macro set by the build, so the tests see the generated files and not copies in
    // the source tree.
    return std::string(QW_GENERATED_ASSETS) + "/" + ClipFile(clip);
}

// Each clip of the catalogue, read back from the build and parsed once for all tests.
class GeneratedClips : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, as reading every file for each test would be
    // wasteful. The tests share the map and should leave its contents alone.
    static void SetUpTestSuite() {
        files_ = new std::map<std::string, std::vector<std::uint8_t>>();
        // The key is the name without its folder, so two clips of the same name in different
        // folders would overwrite each other.
        for (const Clip& clip : Catalogue())
            (*files_)[clip.name] = test::ReadBytes(GeneratedPath(clip));
    }
    static void TearDownTestSuite() {
        delete files_;
        files_ = nullptr;
    }
    // Parses the stored bytes anew on each call. An unreadable file was stored as empty bytes, so
    // it fails here with its path. The empty WavFile returned then lets the caller go on to the
    // next clip.
    static test::WavFile Parsed(const Clip& clip) {
        std::string error;
        auto wav = test::ParseWav((*files_)[clip.name], error);
        EXPECT_TRUE(wav) << GeneratedPath(clip) << ": " << error;
        return wav ? *wav : test::WavFile{};
    }
    static std::map<std::string, std::vector<std::uint8_t>>* files_;
};
std::map<std::string, std::vector<std::uint8_t>>* GeneratedClips::files_ = nullptr;

TEST_F(GeneratedClips, CatalogueHoldsExactlyTheGamesClips) {
    std::vector<std::string> made, wanted;
    for (const Clip& clip : Catalogue()) made.push_back(clip.folder + "/" + clip.name);
    for (const Expected& e : kExpected) wanted.push_back(e.path);
    // Sorting both sides makes the order of the catalogue irrelevant, while a missing, extra or
    // doubled clip still shows.
    std::sort(made.begin(), made.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(made, wanted);
}

TEST_F(GeneratedClips, DocumentationListsEveryClip) {
    std::vector<std::uint8_t> doc = test::ReadBytes(std::string(QW_SOURCE_DIR) + "/docs/art.md");
    std::string text(doc.begin(), doc.end());
    ASSERT_FALSE(text.empty()) << "docs/art.md is missing";
    for (const Clip& clip : Catalogue()) {
        // The backticks are part of the search, so a path that is merely the beginning of a longer
        // one does not count.
        std::string path = "`" + clip.folder + "/" + clip.name + "`";
        EXPECT_NE(text.find(path), std::string::npos) << path << " is not in docs/art.md";
    }
}

TEST_F(GeneratedClips, BuildOutputIsWhatAFreshRunMakesByteForByte) {
    for (const Clip& clip : Catalogue()) {
        const auto& onDisk = (*files_)[clip.name];
        ASSERT_FALSE(onDisk.empty()) << GeneratedPath(clip) << " was not generated";
        // This holds only while the synthesis is deterministic: any unseeded randomness or time in
        // a clip would break it. Comparing inside EXPECT_TRUE keeps the bytes out of the failure
        // message.
        EXPECT_TRUE(EncodeClip(clip) == onDisk)
            << GeneratedPath(clip) << " differs from a fresh run";
    }
}

TEST_F(GeneratedClips, FormatAndLengthSuitTheirUse) {
    for (const Clip& clip : Catalogue()) {
        test::WavFile wav = Parsed(clip);
        std::string path = clip.folder + "/" + clip.name;
        EXPECT_EQ(wav.channels, 1) << path;
        EXPECT_EQ(wav.bits, 16) << path;
        EXPECT_TRUE(wav.rate == 44100 || wav.rate == 22050) << path << " at " << wav.rate;
        // The clips are mono, so samples divided by rate gives seconds. The guard avoids dividing
        // by zero after a failed parse.
        double seconds = wav.rate > 0 ? static_cast<double>(wav.samples.size()) / wav.rate : 0.0;
        for (const Expected& e : kExpected) {
            if (path != e.path) continue;
            EXPECT_GE(seconds, e.minSeconds) << path;
            EXPECT_LE(seconds, e.maxSeconds) << path;
        }
        if (clip.folder == "music") {
            // 3 MiB holds about 35 s of 16-bit mono at 44100 Hz, but a full 60 s at 22050 Hz (60 *
            // 22050 * 2 = 2,646,000 bytes).
            EXPECT_LT((*files_)[clip.name].size(), 3u * 1024 * 1024) << path;
        }
    }
}

TEST_F(GeneratedClips, LevelsLeaveHeadroomAndOneShotsStartAndEndSilent) {
    for (const Clip& clip : Catalogue()) {
        test::WavFile wav = Parsed(clip);
        // The reads of front() and back() below need at least one sample.
        ASSERT_FALSE(wav.samples.empty()) << clip.name;
        int peak = 0;
        // Widened to int, even -32768 has a positive counterpart.
        for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // In whole numbers the peak must lie above 6553 and below 29490.
        EXPECT_LT(peak, 32767 * 9 / 10) << clip.name << " is too close to clipping";
        EXPECT_GT(peak, 32767 / 5) << clip.name << " is too quiet";
        if (!clip.loop) {
            // Anything louder than 1% at the ends is heard as a click.
            EXPECT_LT(std::abs(wav.samples.front()), 328) << clip.name;
            EXPECT_LT(std::abs(wav.samples.back()), 328) << clip.name;
        }
    }
}

TEST_F(GeneratedClips, MusicLoopsOverTheWholeFileWithoutASeam) {
    for (const Clip& clip : Catalogue()) {
        test::WavFile wav = Parsed(clip);
        // This works both ways: a one-shot must not carry a loop either.
        EXPECT_EQ(wav.hasLoop, clip.loop) << clip.name;
        if (!clip.loop || wav.samples.size() < 2) continue;
        EXPECT_EQ(wav.loopFirst, 0u);
        // The loop's last frame is inclusive, so it is the index of the final sample and not the
        // count.
        EXPECT_EQ(wav.loopLast, wav.samples.size() - 1);
        EXPECT_EQ(wav.loopPlayCount, 0u);
        // The jump from the last frame back to the first is no bigger than the steps the
        // music takes 99% of the time.
        std::vector<int> steps;
        for (std::size_t i = 1; i < wav.samples.size(); ++i) {
            steps.push_back(std::abs(wav.samples[i] - wav.samples[i - 1]));
        }
        std::sort(steps.begin(), steps.end());
        // With 1000 steps this picks index 990. The index stays in range because there is at least
        // one step, given the size check above.
        int p99 = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), p99) << clip.name;
    }
}

TEST(GeneratedClipsInMixer, EveryClipLoadsInTheGamesAudioLibrary) {
    // No sound card is needed to decode: the dummy driver, unless the caller chose another.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The order matters: the driver is chosen before SDL starts, and the mixer must be open before
    // a clip is loaded, since chunks are converted to the output format.
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const Clip& clip : Catalogue()) {
        std::string path = GeneratedPath(clip);
        // Music and sounds take different loaders in SDL_mixer, so each clip is tried with the one
        // for its folder.
        if (clip.folder == "music") {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            EXPECT_NE(music, nullptr) << path << ": " << Mix_GetError();
            if (music) {
                EXPECT_EQ(Mix_GetMusicType(music), MUS_WAV) << path;
                Mix_FreeMusic(music);
            }
        } else {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
            if (chunk) Mix_FreeChunk(chunk);
        }
    }
    // All clips have been freed by now; the mixer is closed before SDL itself.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

}  // namespace
}  // namespace qw::soundgen
