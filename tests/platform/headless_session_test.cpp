/*
 * Runs short scripts through a headless session and compares the returned string, empty for
 * success or "test.txt:N: reason" for the line that failed. The fixture parses the text against
 * the host's automation registry, then hands it to a ScriptRunner, which advances the world by
 * 1/60 s frames as the commands ask. Points in scripts are reference units, 1080 x 1920 with y
 * down, whatever the window's size. The state of the world, clock and sound lasts between Run
 * calls on one fixture, so tests can inspect or change it from C++ in between, while table cases
 * build a new fixture for each entry.
 */
#include "platform/headless/headless_session.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/input/gestures.hpp"
#include "engine/input/input.hpp"
#include "engine/render/image_file.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/events/event_system.hpp"
#include "engine/ui/text.hpp"
#include "tests/platform/headless_fixture.hpp"
#include "tests/support/media_fixtures.hpp"

namespace qw {
namespace {

// A scene with a button at reference (100, 200) sized 300 x 150, so its centre is (250, 275).
struct ButtonScene : test::HeadlessFixture {
    Button* button;
    int clicks = 0;

    // The window size changes only how reference units map to pixels; the button stays at the same
    // reference rectangle. A renderer is made only on request, since most of these tests never
    // look at a picture.
    explicit ButtonScene(int w = 540, int h = 960, bool renderer = false)
        : HeadlessFixture(w, h, renderer) {
        button = Box("button", {100, 200, 300, 150})->AddComponent<Button>();
        // The handler holds the address of this scene, so a ButtonScene must stay where it was
        // built.
        button->onClick.Add([this] { ++clicks; });
    }
};

TEST(HeadlessSession, ScriptedTapsReachTheButtonInAnyWindow) {
    struct Case {
        const char* script;
        int clicks;
    };
    // The button spans x 100 to 400 and y 200 to 350. So (102, 202) and (398, 348) are two units
    // inside opposite corners, while x = 90 and y = 360 are ten units outside.
    const Case cases[] = {
        {"tap 250 275", 1},
        {"tap 102 202\ntap 398 348", 2},  // just inside two opposite corners
        {"tap 90 275\ntap 250 360", 0},   // just outside
        {"click Canvas/button", 1},
        {"press 4 250 275\nmove 4 260 280\nrelease 4 260 280", 1},
        {"mouse-down 250 275\nmouse-up 250 275", 1},
        {"drag 250 275 600 900", 0},  // released elsewhere: no tap
    };
    // Exact fit, letterboxed at the sides, letterboxed above and below.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1000, 1000}, std::pair{400, 1200}}) {
        // The three windows use scales of 0.5, about 0.52 and about 0.37. At 1000 x 1000 the
        // canvas is 562.5 pixels wide with bars of about 219 on each side; at 400 x 1200 it is
        // about 711 high with bars of about 244 above and below. A tap that ignored the bars would
        // miss.
        for (const Case& c : cases) {
            // A new scene for each entry starts the click count at zero and leaves no finger down
            // from the entry before.
            ButtonScene s(w, h);
            ASSERT_EQ(s.Run(c.script), "") << c.script;
            EXPECT_EQ(s.clicks, c.clicks) << w << "x" << h << ": " << c.script;
        }
    }
}

TEST(HeadlessSession, CommandsRunTheFramesTheyNeedAndQuitStops) {
    struct Case {
        const char* script;
        std::uint64_t frames;
    };
    // The counts are part of the script language: a changed count would shift the timing of
    // existing scripts. A tap is a press frame and a release frame. At 60 frames a second 0.5 s is
    // 30 moves, and press and release add two. The pinch gives no duration and costs the same 32,
    // so its default is half a second. Clock, dump and expect commands take no frame.
    const Case cases[] = {
        {"frames 3", 3},
        {"seconds 0.5", 30},
        {"tap 1 1", 2},
        {"drag 1 1 50 50 0.5", 32},  // press, 30 moves, release
        {"pinch 540 960 100 200", 32},
        {"press 0 1 1\npress 1 2 2\nrelease 0 1 1", 3},
        {"frames 1\nquit\nframes 5", 1},
        {"clock advance 100\ndump\nexpect Canvas/button active", 0},
    };
    for (const Case& c : cases) {
        ButtonScene s;
        ASSERT_EQ(s.Run(c.script), "") << c.script;
        // The count starts at zero in a new world, so it is exactly what the script used. For the
        // quit case it also shows that the five frames after it did not run.
        EXPECT_EQ(s.world().time().frameCount, c.frames) << c.script;
    }
}

TEST(HeadlessSession, FailuresNameTheLineAndStopTheScript) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The messages are compared whole, with the line number, because they are what a script's
    // author has to work from. The clock starts at 2026-01-01 12:00:00, which the clock case
    // relies on. /dev/full is the Linux device that refuses every write with "No space left". The
    // last two cases step just over the calendar's ends: 23:00 plus two hours, and ten seconds
    // past the start of year 1 minus eleven.
    const Case cases[] = {
        {"frames 1\nclick Canvas/nope\nframes 5", "test.txt:2: no object 'Canvas/nope'"},
        {"click Canvas/hidden\nframes 5", "test.txt:1: 'Canvas/hidden' is hidden"},
        {"click Loose", "test.txt:1: 'Loose' is not a UI object (no RectTransform)"},
        {"expect Canvas/button inactive",
         "test.txt:1: expected 'Canvas/button' to be inactive, it is active"},
        {"expect Canvas/hidden active",
         "test.txt:1: expected 'Canvas/hidden' to be active, it is inactive"},
        {"expect Canvas/gone active", "test.txt:1: no object 'Canvas/gone'"},
        {"frames 3\nexpect-dump frame 4",
         "test.txt:2: expected dump field 'frame' to be '4', it is '3'"},
        {"expect-dump clock \"2026-01-01 12:00:01\"",
         "test.txt:1: expected dump field 'clock' to be '2026-01-01 12:00:01', it is "
         "'2026-01-01 12:00:00'"},
        {"expect-dump nope 1", "test.txt:1: no dump field 'nope'"},
        {"release 3 10 10", "test.txt:1: finger 3 is not down"},
        {"press 0 1 1\npress 0 1 1", "test.txt:2: finger 0 is already down"},
        {"mouse-up 1 1", "test.txt:1: the mouse button is not down"},
        {"screenshot x.png", "test.txt:1: no renderer to take a screenshot with"},
        {"dump /dev/full", "test.txt:1: cannot write dump '/dev/full': No space left on device"},
        {"clock set 9999-12-31 23:00:00\nclock advance 7200",
         "test.txt:2: advancing the clock by 7200 s would take it outside the years 1 to 9999"},
        {"clock set 0001-01-01 00:00:10\nclock advance -11",
         "test.txt:2: advancing the clock by -11 s would take it outside the years 1 to 9999"},
    };
    for (const Case& c : cases) {
        ButtonScene s;
        // Each entry gets the objects the table names: a hidden box on the canvas and an object
        // outside it, which has no RectTransform to click on.
        s.Box("hidden", {0, 0, 10, 10})->SetActive(false);
        s.world().CreateObject("Loose");
        EXPECT_EQ(s.Run(c.script), c.error) << c.script;
        // The longest run before a failing line is three frames, and the scripts that go on after
        // it ask for five more, so a script that did not stop would exceed the limit.
        EXPECT_LE(s.world().time().frameCount, 3u) << c.script;  // nothing ran after the error
    }
}

TEST(HeadlessSession, PassingExpectationsAndTheFakeClock) {
    ButtonScene s;
    s.Box("hidden", {0, 0, 10, 10})->SetActive(false);
    // Three frames of 1/60 s give the time 0.05. The clock goes from 07:08:09 by 61 s to 07:09:10,
    // and one second of frames carries it on to 07:09:11, since running frames moves the fake
    // clock too.
    ASSERT_EQ(s.Run("frames 3\n"
                    "expect-dump frame 3\n"
                    "expect-dump time 0.05\n"
                    "expect Canvas/button active\n"
                    "expect Canvas/hidden inactive\n"
                    "clock set 2030-05-06 07:08:09\n"
                    "clock advance 61\n"
                    "seconds 1\n"
                    "expect-dump clock \"2030-05-06 07:09:11\"\n"),
              "");
    // The device's wall clock is the fake clock the script moves.
    EXPECT_EQ(s.host->device().clock().Now().minute, 9);
    EXPECT_EQ(s.host->device().clock().Now().second, 11);
}

TEST(HeadlessSession, TheApplicationGoesToTheBackgroundAndComesBackWithoutTakingFrames) {
    ButtonScene s;
    // The script is split into two runs so that the paused state can be read in between; it
    // belongs to the world and outlasts the runner that set it.
    ASSERT_EQ(s.Run("app-pause\n"), "");
    EXPECT_TRUE(s.world().applicationPaused());
    ASSERT_EQ(s.Run("app-resume\n"), "");
    EXPECT_FALSE(s.world().applicationPaused());
    EXPECT_EQ(s.world().time().frameCount, 0u);
}

TEST(HeadlessSession, DumpsShownObjectsAndButtonsToOutputAndFiles) {
    ButtonScene s;
    s.Box("hidden", {0, 0, 10, 10})->SetActive(false);
    // The first dump has no path and goes to the output callback, which the fixture stores in
    // lastDump. The second goes to a file whose folders do not exist yet, so the command has to
    // create them.
    ASSERT_EQ(s.Run("frames 2\ndump\ndump " + s.File("out/state/now.json")), "");

    const auto line = nlohmann::json::parse(s.lastDump);
    EXPECT_EQ(s.lastDump.find('\n'), std::string::npos);  // one line on the output
    EXPECT_EQ(line["frame"], 2);
    EXPECT_EQ(line["size"], "540x960");
    // The hidden box is left out, and so is the canvas object itself.
    EXPECT_EQ(line["shown"], nlohmann::json::array({"Canvas/button"}));
    ASSERT_EQ(line["buttons"].size(), 1u);
    EXPECT_EQ(line["buttons"][0]["path"], "Canvas/button");
    // Buttons are listed by their centre in reference units: 100 + 300 / 2 = 250 and 200 + 150 / 2
    // = 275. These numbers can go straight into a tap command.
    EXPECT_EQ(line["buttons"][0]["x"], 250);
    EXPECT_EQ(line["buttons"][0]["y"], 275);

    const auto file = nlohmann::json::parse(std::ifstream(s.File("out/state/now.json")));
    // No frame runs between the two dumps, so the file and the output must hold the same values.
    EXPECT_EQ(file, line);
}

TEST(HeadlessSession, RunsCommandsAndDumpFieldsAddedFromOutside) {
    ButtonScene s;
    std::vector<std::vector<std::string>> calls;
    AutomationRegistry& reg = s.host->automation();
    // A game-style command: taps the button N times through the context, or fails.
    ASSERT_TRUE(reg.Register("press-button", "N [LABEL]",
                             [&](const std::vector<std::string>& args, AutomationContext& ctx) {
                                 // Recorded before the argument is looked at, so the refused third
                                 // call is counted too.
                                 calls.push_back(args);
                                 // A command reports by its return value: an empty string is
                                 // success, and other text is the reason the line failed.
                                 if (args[0] == "0") return std::string("nothing to press");
                                 for (int i = 0; i < std::stoi(args[0]); ++i) ctx.Tap({250, 275});
                                 return std::string();
                             }));
    // A dump field returns JSON text, not a plain value. A number's digits are already valid JSON,
    // while the string in the next field needs its own quotes; expect-dump then compares it
    // without them.
    ASSERT_TRUE(reg.AddDumpField("clicks", [&] { return std::to_string(s.clicks); }));
    ASSERT_TRUE(reg.AddDumpField("state", [] { return std::string("\"Playing\""); }));

    EXPECT_EQ(s.Run("press-button 2\n"
                    "press-button 1 \"one more\"\n"
                    "expect-dump clicks 3\n"
                    "expect-dump state Playing\n"
                    "press-button 0\n"
                    "frames 9"),
              "test.txt:5: nothing to press");
    EXPECT_EQ(s.clicks, 3);
    // Two taps, one tap and the refusal make three calls and three clicks. The three taps took two
    // frames each, which gives the six below; the final "frames 9" did not run.
    ASSERT_EQ(calls.size(), 3u);
    // Quotes in a script group words into one argument and are removed before the command gets it.
    EXPECT_EQ(calls[1], (std::vector<std::string>{"1", "one more"}));
    EXPECT_EQ(s.world().time().frameCount, 6u);

    // The built-in names are the platform's.
    LogCapture log;
    // Registration answers false instead of replacing the existing command or field, so a game
    // cannot change what a built-in name means.
    EXPECT_FALSE(reg.Register("tap", "X Y", [](const auto&, AutomationContext&) { return ""; }));
    EXPECT_FALSE(reg.AddDumpField("frame", [] { return "0"; }));
}

TEST(HeadlessSession, BrokenFieldsAndThrowingCommandsFailTheirLine) {
    struct Case {
        std::function<std::string()> field;
        const char* error;
    };
    // The two ways a field can go wrong: text that is not JSON, here a bare word without quotes,
    // and an exception, whose what() text ends up in the message.
    const Case cases[] = {
        {[] { return std::string("Playing"); },
         "test.txt:2: dump field 'broken' is not valid JSON: Playing"},
        {[]() -> std::string { throw std::out_of_range("no level"); },
         "test.txt:2: dump field 'broken' failed: no level"},
    };
    for (const Case& c : cases) {
        ButtonScene s;
        s.host->automation().AddDumpField("broken", c.field);
        EXPECT_EQ(s.Run("frames 1\ndump"), c.error);
        // The script asks for "frame", a different field, yet fails because of "broken": a bad
        // field spoils reading the dump as a whole, not just its own value.
        EXPECT_EQ(s.Run("frames 1\nexpect-dump frame 0"), c.error);
    }
    ButtonScene s;
    s.host->automation().Register("level", "N", [](const auto& args, AutomationContext&) {
        return std::to_string(std::stoi(args[0]));
    });
    // An exception from a command fails its line and does not end the run of the program. The word
    // after "failed:" is the exception's own text, which for std::stoi on a non-number is "stoi"
    // in this standard library.
    EXPECT_EQ(s.Run("level x"), "test.txt:1: 'level' failed: stoi");
}

// A field of nested parts, as the game's "level" is, read part by part.
TEST(HeadlessSession, ExpectDumpReadsPartsOfAFieldByJsonPointer) {
    struct Case {
        const char* line;
        const char* error;  // empty: passes
    };
    // The name before the first slash picks the field and the rest walks into it, by key in
    // objects and by index in arrays; a leading slash changes nothing. Strings compare without
    // their quotes, other values as JSON text. A failed walk names the part it did reach, so
    // "level/found/2" complains about 'level/found' and says that it has 2 elements. Negative and
    // non-numeric indexes fail in the same way as one past the end.
    const Case cases[] = {
        {"expect-dump level/found [\"a\",\"b\"]", ""},
        {"expect-dump level/found/1 b", ""},
        {"expect-dump /level/state Playing", ""},
        {"expect-dump level/zoom/A/scale 1.5", ""},
        {"expect-dump level/a~1b 1", ""},  // "~1" stands for a '/' in a name
        {"expect-dump level/a~0b 2", ""},  // "~0" for a '~'
        {"expect-dump level/hint null", ""},
        {"expect-dump level {\"state\":\"Playing\",\"found\":[\"a\",\"b\"],\"zoom\":{"
         "\"A\":{\"scale\":1.5}},\"hint\":null,\"a/b\":1,\"a~b\":2}",
         ""},
        {"expect-dump level/found/0 b", "expected dump field 'level/found/0' to be 'b', it is 'a'"},
        {"expect-dump level/nope 1", "dump field 'level' has no 'nope'"},
        {"expect-dump level/found/2 a", "dump field 'level/found' has no element '2' (it has 2)"},
        {"expect-dump level/found/x a", "dump field 'level/found' has no element 'x' (it has 2)"},
        {"expect-dump level/found/-1 a", "dump field 'level/found' has no element '-1' (it has 2)"},
        {"expect-dump level/hint/picture A",
         "dump field 'level/hint' is null, it has no 'picture'"},
        {"expect-dump level/state/x 1", "dump field 'level/state' is \"Playing\", it has no 'x'"},
        {"expect-dump nope/found 1", "no dump field 'nope'"},
    };
    for (const Case& c : cases) {
        ButtonScene s;
        s.host->automation().AddDumpField("level", [] {
            return std::string(
                "{\"state\":\"Playing\",\"found\":[\"a\",\"b\"],\"zoom\":{\"A\":{\"scale\":1.5}},"
                "\"hint\":null,\"a/b\":1,\"a~b\":2}");
        });
        const std::string want = *c.error ? std::string("test.txt:1: ") + c.error : "";
        EXPECT_EQ(s.Run(c.line), want) << c.line;
    }
}

// What the player reads: a label's text by path, and every shown label in the dump.
TEST(HeadlessSession, ReadsTheTextOfLabels) {
    ButtonScene s;
    GameObject* timer = s.Box("timer", {0, 0, 200, 50});
    timer->AddComponent<Text>()->text = "01:30";
    // Placed under the timer, which has a text of its own. Reading the timer must give "01:30" and
    // not this child's text, and the dump must list both.
    GameObject* penalty = s.Box("penalty", {0, 60, 200, 50}, timer);
    penalty->AddComponent<Text>()->text = "-30 SEC";
    GameObject* quiet = s.Box("quiet", {0, 120, 200, 50});
    quiet->AddComponent<Text>()->text = "unseen";
    // An inactive label keeps its text, yet the script may not read it: the command answers that
    // the object is hidden, as the player would not see it either.
    quiet->SetActive(false);
    // The button has no Text on it or below it. Expecting "" there must still fail, because a
    // missing label is not the same as an empty one.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"expect-text Canvas/timer 01:30", ""},
        {"expect-text Canvas/timer/penalty \"-30 SEC\"", ""},
        {"expect-text Canvas/button \"\"", "'Canvas/button' has no text label"},
        {"expect-text Canvas/timer 01:31",
         "expected the text of 'Canvas/timer' to be '01:31', it is '01:30'"},
        {"expect-text Canvas/quiet unseen", "'Canvas/quiet' is hidden"},
        {"expect-text Canvas/none x", "no object 'Canvas/none'"},
    };
    for (const auto& c : cases) {
        const std::string want = *c.error ? std::string("test.txt:1: ") + c.error : "";
        EXPECT_EQ(s.Run(c.line), want) << c.line;
    }
    // A label without its own Text reads the first one below it.
    GameObject* button = s.Box("ok", {0, 200, 200, 50});
    // The parent "ok" has no Text, so a script can name the button and still check the words on
    // it.
    s.Box("label", {0, 0, 200, 50}, button)->AddComponent<Text>()->text = "OK";
    EXPECT_EQ(s.Run("expect-text Canvas/ok OK"), "");

    ASSERT_EQ(s.Run("dump"), "");
    const auto texts = nlohmann::json::parse(s.lastDump)["texts"];
    // The hidden label is absent, and the text inside "ok" appears under the path of the object
    // that holds it, not under the button's.
    EXPECT_EQ(texts, nlohmann::json::parse(R"([{"path":"Canvas/timer","text":"01:30"},
        {"path":"Canvas/timer/penalty","text":"-30 SEC"},{"path":"Canvas/ok/label","text":"OK"}])"));
}

// A template's inactive sample and its live copy share a name: the path picks the copy with
// "[1]", and a click on the sample says which one is shown.
TEST(HeadlessSession, SameNamedSiblingsArePickedByIndex) {
    ButtonScene s;
    // The hidden box is made first, so it takes the plain name and the visible one becomes "[1]".
    // Hidden siblings count in the numbering; otherwise a path would change its target whenever
    // one of them was shown or hidden.
    s.Box("Level", {0, 0, 10, 10})->SetActive(false);
    s.Box("Level", {500, 500, 100, 100});
    EXPECT_EQ(s.Run("click Canvas/Level"),
              "test.txt:1: 'Canvas/Level' is hidden ('Canvas/Level[1]' of the same name is shown)");
    EXPECT_EQ(s.Run("click Canvas/Level[1]\nexpect Canvas/Level[1] active\n"
                    "expect Canvas/Level inactive"),
              "");
    ASSERT_EQ(s.Run("dump"), "");
    // The dump writes the same indexed path that the commands accept, so a path can be copied from
    // a dump into a script.
    EXPECT_EQ(nlohmann::json::parse(s.lastDump)["shown"],
              nlohmann::json::parse(R"(["Canvas/button","Canvas/Level[1]"])"));
}

// What the player hears: every clip started, with its channel, game time and whether its
// channel was muted, and the channels' state.
TEST(HeadlessSession, DumpsTheSoundsPlayedAndTheMutes) {
    ButtonScene s;
    // Written into the assets folder the fixture gave the host, and before the loads, which look
    // the clips up by name without the extension.
    test::WriteWav(s.File("assets/sound/find.wav"), 0.05);
    test::WriteWav(s.File("assets/music/theme.wav"), 0.5);
    Audio& audio = s.host->audio();
    const AudioClipPtr find = audio.Load("sound/find");
    const AudioClipPtr theme = audio.Load("music/theme");
    ASSERT_TRUE(find && theme);

    ASSERT_EQ(s.Run("dump"), "");
    auto dumped = nlohmann::json::parse(s.lastDump)["audio"];
    // The state before a sound has been played: the lists and counts exist already, with null for
    // the music and the last clip, so a script can read them at any point.
    EXPECT_EQ(dumped, nlohmann::json::parse(R"({"music":null,"musicMuted":false,
        "soundMuted":false,"paused":false,"played":0,"last":null,"sounds":[]})"));

    // Started at game time 0. The half second that follows separates it from the two effects in
    // the record below.
    audio.PlayMusic(theme);
    ASSERT_EQ(s.Run("seconds 0.5"), "");
    audio.PlayOneShot(find);
    // Muting falls between two starts of the same clip, so the record must keep whether each was
    // audible at the moment it started, not look it up when the dump is made.
    audio.SetSoundMuted(true);
    audio.PlayOneShot(nullptr);  // plays nothing: not recorded
    audio.StartSound(find);
    // Three starts count: the music and the two effects. The muted one is included, since it was
    // started even though nobody could hear it.
    ASSERT_EQ(s.Run("expect-dump audio/played 3\nexpect-dump audio/last/audible false\n"
                    "expect-dump audio/soundMuted true\nexpect-dump audio/music music/theme\n"
                    "dump"),
              "");
    dumped = nlohmann::json::parse(s.lastDump)["audio"]["sounds"];
    EXPECT_EQ(dumped, nlohmann::json::parse(R"([
        {"clip":"music/theme","channel":"music","time":0,"audible":true},
        {"clip":"sound/find","channel":"sound","time":0.5,"audible":true},
        {"clip":"sound/find","channel":"sound","time":0.5,"audible":false}])"));

    // Only the latest sounds are listed; the count goes on.
    for (std::size_t i = 0; i < HostAudio::kKeptSounds + 10; ++i) audio.PlayOneShot(find);
    // The loop started ten more clips than the list keeps, so the list is full and has dropped its
    // oldest entries. With the three from before, the total is kKeptSounds + 13.
    EXPECT_EQ(s.host->audio().recent().size(), HostAudio::kKeptSounds);
    EXPECT_EQ(s.host->audio().playedCount(), HostAudio::kKeptSounds + 13);
    // Entry 0 is the oldest one kept. The three earlier sounds, two of them audible, have been
    // pushed out, so it comes from the loop, which played with sound muted.
    EXPECT_EQ(s.Run("expect-dump audio/sounds/0/audible false"), "");
}

// Sums what the gesture layer saw of every finger, frame by frame.
class GestureRecorder : public Component {
  public:
    // Starts at 1 because the frames' scales are multiplied together, where the movement is
    // summed.
    float pinch = 1;
    Vec2 moved;
    Vec2 lastCentre;
    int framesWithTwo = 0;

  protected:
    void OnUpdate() override {
        const Gesture::FingerList fingers = filter_.GetFingers(world());
        // Frames without fingers are skipped, so lastCentre still holds the last touched position
        // after the gesture has ended.
        if (fingers.empty()) return;
        // Each frame gives only its change from the frame before. The product of those ratios is
        // the whole gesture's scale: spreading 200 to 500 in small steps multiplies out to 500 /
        // 200 = 2.5.
        pinch *= Gesture::GetPinchScale(fingers);
        moved += Gesture::GetScreenDelta(fingers);
        lastCentre = Gesture::GetScreenCenter(fingers);
        if (fingers.size() == 2) ++framesWithTwo;
    }

  private:
    FingerFilter filter_{false};
};

TEST(HeadlessSession, PinchesAndDragsInReferenceUnits) {
    // The second window has bars at the sides, so a conversion that forgot them or used the wrong
    // scale would show in the centre or in the distances.
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1000, 1000}}) {
        test::HeadlessFixture s(w, h);
        auto* rec = s.world().CreateObject("Recorder")->AddComponent<GestureRecorder>();
        // A quarter of a second at 60 frames a second is 15 moves, after the frame in which both
        // fingers go down.
        ASSERT_EQ(s.Run("pinch 540 960 200 500 0.25"), "");
        EXPECT_NEAR(rec->pinch, 2.5f, 1e-3f);
        EXPECT_EQ(rec->framesWithTwo, 1 + 15);  // the press frame and every move; not the lift
        const Vec2 centre = s.session->ReferenceToScreen({540, 960});
        EXPECT_NEAR(rec->lastCentre.x, centre.x, 1e-3f);
        EXPECT_NEAR(rec->lastCentre.y, centre.y, 1e-3f);

        // The recorder has also been adding up movement during the pinch, so the sum is cleared
        // before the drag.
        rec->moved = {};
        ASSERT_EQ(s.Run("drag 100 300 400 200"), "");
        const float scale = s.session->mapping().scale();
        // The drag covers 300 units right and 100 up. At 540 x 960 the scale is 0.5, which makes
        // 150 and 50 pixels; at 1000 x 1000 it is about 156 and 52. Screen y grows upwards, so
        // going from y = 300 to 200 in the script comes out positive.
        EXPECT_NEAR(rec->moved.x, 300 * scale, 1e-2f);
        EXPECT_NEAR(rec->moved.y, 100 * scale, 1e-2f);  // up on the screen
    }
}

// What the desktop's mouse, wheel, trackpad and keyboard gave each frame.
struct DesktopRecorder : Component {
    Vec2 mouse;
    float scroll = 0;
    float zoom = 1;
    int backs = 0;
    int mouseHeldFrames = 0;

  protected:
    void OnUpdate() override {
        // The service is used without a null check because the host gives its world an Input as
        // soon as it is built.
        const Input& in = *world().service<Input>();
        mouse = in.mousePosition();
        scroll += in.mouseScroll();
        zoom *= in.pointerZoom();
        backs += in.backPressed() ? 1 : 0;
        mouseHeldFrames += in.GetMouseButton(0) ? 1 : 0;
    }
};

TEST(HeadlessSession, TheWheelATrackpadPinchAndEscReachTheInputAtTheirPoint) {
    test::HeadlessFixture s(540, 960);
    auto* rec = s.world().CreateObject("Recorder")->AddComponent<DesktopRecorder>();
    const auto before = s.world().time().frameCount;
    // The five commands take a frame each. The wheel steps 2 and -0.5 sum to 1.5, exact in binary,
    // so plain equality works for the scroll. The last command leaves the pointer at (500, 600),
    // which is the position compared at the end.
    ASSERT_EQ(s.Run("wheel 100 200 2\nwheel 100 200 -0.5\ntrackpad-pinch 300 400 1.5\nkey escape"
                    "\nmouse-move 500 600"),
              "");
    EXPECT_EQ(s.world().time().frameCount - before, 5u) << "a frame each";
    EXPECT_EQ(rec->scroll, 1.5f);
    EXPECT_FLOAT_EQ(rec->zoom, 1.5f);
    EXPECT_EQ(rec->backs, 1);
    // Wheel, trackpad and mouse-move commands place the pointer without pressing it; a held button
    // would turn them into clicks or drags in the scene.
    EXPECT_EQ(rec->mouseHeldFrames, 0) << "the button stays up";
    const Vec2 at = s.session->ReferenceToScreen({500, 600});
    EXPECT_EQ(rec->mouse, at);
}

TEST(HeadlessSession, ScreenshotWritesThePngOfTheCurrentFrame) {
    ButtonScene s(270, 480, true);
    s.button->GetComponent<Image>()->color = Color::Rgb(0xff0000);
    // One frame runs first so that the scene has been stepped and laid out. The "shots" folder
    // does not exist yet and is made by the command.
    ASSERT_EQ(s.Run("frames 1\nscreenshot " + s.File("shots/one.png")), "");
    const auto png = DecodeImageFile(s.File("shots/one.png"), nullptr);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 270);
    EXPECT_EQ(png->height, 480);
    // The button's centre, (250, 275) in reference units, is a quarter of that in pixels.
    const std::uint8_t* centre = png->Pixel(62, 68);
    // A quarter of (250, 275) is (62.5, 68.75), so pixel (62, 68) lies inside the button.
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    // Pixel (10, 10) is (40, 40) in reference units, outside the button that begins at (100, 200),
    // so no red may show there.
    const std::uint8_t* outside = png->Pixel(10, 10);
    EXPECT_EQ(outside[0], 0);

    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // message and leaves the system's reason open. No folder can be created under /proc.
    EXPECT_EQ(s.Run("screenshot /proc/nowhere/x.png").rfind("test.txt:1: cannot ", 0), 0u);
    // A full disk: every byte of the picture must reach the file.
    LogCapture log;
    // The script's error stays short, and the cause of the failure goes to the log.
    EXPECT_EQ(s.Run("screenshot /dev/full"), "test.txt:1: cannot write screenshot '/dev/full'");
    EXPECT_TRUE(log.HasError("could not save PNG '/dev/full': No space left on device"));
}

}  // namespace
}  // namespace qw

namespace qw {
namespace {

TEST(HeadlessSession, ExpectWindowCoveredNamesTheBareBandOfTheWindow) {
    // 600 x 960: the canvas is 540 wide in the middle, a 30 px bar on each side.
    test::HeadlessFixture s(600, 960, true);
    // Covers the whole canvas, 1080 x 1920 units or 540 x 960 pixels, so only the two side bars
    // stay bare: 2 * 30 * 960 = 57600 pixels. The reported rectangle spans both bars and so equals
    // the full window, although its middle is covered.
    GameObject* box = s.Box("canvasWide", {0, 0, 1080, 1920});
    ASSERT_EQ(s.Run("frames 1"), "");
    EXPECT_EQ(s.Run("expect-window-covered"),
              "test.txt:1: 57600 pixels of the 600x960 window show nothing drawn, the first at "
              "(0, 0), all within (0, 0)-(599, 959)");
    // Drawn past the bars on both sides: covered.
    box->GetComponent<RectTransform>()->SetAnchoredPosition({-60, 0});
    // Moved left by 60 units and widened to 1200, the box reaches 30 pixels past the canvas on
    // both sides, exactly the 600 of the window. No frame is run between these changes and the
    // checks, so the command has to draw the present state itself.
    box->GetComponent<RectTransform>()->SetSizeDelta({1200, 1920});
    EXPECT_EQ(s.Run("expect-window-covered"), "");
    // A see-through image over a bar still shows the window through it.
    box->GetComponent<Image>()->color = Color{1, 1, 1, 0};
    // Only the alpha changed and the box still spans the window, so the check must look at what
    // was painted, not at where objects lie.
    EXPECT_NE(s.Run("expect-window-covered"), "");

    // Without a renderer the command fails with a reason; it must not pass as if the window were
    // covered.
    test::HeadlessFixture none(100, 100, false);
    EXPECT_EQ(none.Run("expect-window-covered"), "test.txt:1: no renderer to draw the window with");
}

}  // namespace
}  // namespace qw
