/*
 * Drives RunDesktop from start to exit by pushing SDL events from a hook that runs before each
 * frame, then checks what reached the scene. DesktopRun holds the options, the one-button scene
 * and the counters; a test supplies only a function that decides which event to push at which
 * frame number. The hook runs before the frame takes its events, so an event pushed at frame N
 * acts in frame N and its effect on the input can be read at N + 1. The last test calls
 * ClampFrameTime directly.
 */
#include "platform/sdl/desktop_app.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "platform/host/engine_host.hpp"
#include "platform/host/scratch_folder.hpp"
#include "platform/sdl/sdl_input_mapper.hpp"

namespace qw {
namespace {

// SDL copies the event into its queue, so passing the address of the parameter is fine.
// SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
// number on error, hence the comparison with 1.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Builds a left-button event at a window position in pixels, y down. The type decides whether it
// is a press or a release; the fields not set here stay zero.
SDL_Event Click(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The window loop on SDL's dummy video driver: a button in the middle of the window, clicked by
// SDL mouse events, then a way out.
struct DesktopRun {
    ScratchFolder folder{"qw-desktop-test-"};
    CommandLine options;
    int clicks = 0;
    int frames = 0;
    Image* image = nullptr;
    float maxDt = 0;
    WindowGeometry seen;
    int backFrames = 0;  // frames whose input held the back key

    DesktopRun() {
        options.width = 270;
        options.height = 480;
        options.dataDir = folder.path();
        options.assetRoots = {folder.path()};
    }

    // Returns RunDesktop's exit status. The counters are updated before the test's own function is
    // called, and frames is the zero-based index plus one, so after the loop ends it holds the
    // number of frames begun.
    int Run(const std::function<void(int frame)>& events) {
        DesktopHooks hooks;
        hooks.beforeFrame = [&](EngineHost& host, int frame) {
            frames = frame + 1;
            maxDt = std::max(maxDt, host.world().time().deltaTime);
            seen = {0, 0, host.screenWidth(), host.screenHeight()};
            if (host.input().backPressed()) ++backFrames;  // the frame before's input
            events(frame);
            if (frame > 100) Push(SDL_Event{SDL_QUIT});  // never hang
        };
        return RunDesktop(
            options,
            [this](EngineHost& host) {
                // The scene is registered under build index 0, and the 0 returned below picks it
                // as the one to start. The button is 200 units square in the middle of the canvas.
                // In a 270 x 480 window a canvas of 1080 x 1920 units is drawn at a quarter, so
                // the button covers about 50 x 50 pixels around (135, 240).
                host.world().RegisterScene(0, [this](World& w) {
                    Canvas* canvas = Canvas::Create(w);
                    GameObject* b = CreateUiObject(canvas->gameObject(), "button");
                    b->GetComponent<RectTransform>()->SetSizeDelta({200, 200});
                    image = b->AddComponent<Image>();
                    b->AddComponent<Button>()->onClick.Add([this] { ++clicks; });
                });
                return 0;
            },
            hooks);
    }
};

TEST(DesktopApp, MouseEventsReachTheSceneAndTheWindowCloses) {
    struct Case {
        const char* name;
        SDL_Event quit;
    };
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // Both ways a window can ask to close must end the loop alike: the application-wide quit and
    // the close event of the window itself.
    for (const Case& c : {Case{"quit", SDL_Event{SDL_QUIT}}, Case{"close", close}}) {
        DesktopRun run;
        const int status = run.Run([&](int frame) {
            // Press and release go to different frames, as a real click would. The second pair, at
            // (5, 5), must leave the count at 1.
            if (frame == 1) Push(Click(SDL_MOUSEBUTTONDOWN, 135, 240));
            if (frame == 2) Push(Click(SDL_MOUSEBUTTONUP, 135, 240));
            if (frame == 3) Push(Click(SDL_MOUSEBUTTONDOWN, 5, 5));  // beside the button
            if (frame == 4) Push(Click(SDL_MOUSEBUTTONUP, 5, 5));
            if (frame == 5) Push(c.quit);
        });
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(run.clicks, 1) << c.name;
        EXPECT_EQ(run.frames, 6) << c.name;  // the frame that saw the quit is the last
        EXPECT_EQ(run.seen.pixelWidth, 270) << c.name;
        EXPECT_EQ(run.seen.pixelHeight, 480) << c.name;
        EXPECT_LE(run.maxDt, kMaxFrameTime) << c.name;
    }
}

TEST(DesktopApp, EscIsTheGamesBackKeyNotAWayOut) {
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    DesktopRun run;
    const int status = run.Run([&](int frame) {
        // The key goes down in frame 1, so the hook of frame 2 counts it. By frame 3 it must be
        // gone again, although no key-up is pushed, which is why backFrames ends at 1. The quit at
        // frame 4 makes five frames.
        if (frame == 1) Push(escape);
        if (frame == 4) Push(SDL_Event{SDL_QUIT});
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(run.frames, 5) << "the run went on after Esc";
    EXPECT_EQ(run.backFrames, 1) << "one frame saw the back key";
}

TEST(DesktopApp, AFrameThatWouldDrawWhatIsShownIsNeitherDrawnNorPresented) {
    DesktopRun run;
    run.options.frameLog = run.folder.path() + "/frames.tsv";
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    const int status = run.Run([&](int frame) {
        if (frame == 3) run.image->color = Color::Rgb(0xff0000);  // a change on screen
        if (frame == 6) Push(exposed);                            // the window uncovered
        if (frame == 9) Push(SDL_Event{SDL_QUIT});
    });
    ASSERT_EQ(status, 0);
    std::ifstream log(run.options.frameLog);
    std::string line;
    std::getline(log, line);
    // The header is checked first because the loop below picks the drawn column by position.
    ASSERT_EQ(line, "frame\tms\tcpuMs\tdrawn\tphase\tstepCpuMs\tdrawCpuMs");
    std::string drawn;
    while (std::getline(log, line)) {
        std::istringstream cols(line);
        std::string col;
        // Four reads leave the fourth column, drawn, in col. Adding it to the string gives one
        // digit per frame, so a digit's position is its frame number: 0, 3 and 6 are drawn.
        for (int i = 0; i < 4; ++i) std::getline(cols, col, '\t');
        drawn += col;
    }
    // The first frame, the frame of the change and the frame after the exposure are drawn; the
    // world ran every frame all the same.
    EXPECT_EQ(drawn, "1001001000");
    EXPECT_EQ(run.frames, 10);
}

TEST(DesktopApp, FrameTimesAreClamped) {
    EXPECT_EQ(ClampFrameTime(1.0 / 60), 1.f / 60);
    EXPECT_EQ(ClampFrameTime(2.5), kMaxFrameTime);  // a debugger pause or a dragged window
    EXPECT_EQ(ClampFrameTime(0), 0.f);
    EXPECT_EQ(ClampFrameTime(-1), 0.f);
}

}  // namespace
}  // namespace qw
