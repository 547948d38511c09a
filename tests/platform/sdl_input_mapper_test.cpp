/*
 * Feeds hand-built SDL events to a mapper and reads the outcome back from the engine's input
 * state. Mouse, finger, wheel, key, focus and gesture events go through the same Handle call,
 * whose result tells whether the event was taken. Positions arrive from the top left, in window
 * points for the mouse and as fractions of the window for fingers, and must come out as pixels
 * counted from the bottom. The mapper keeps the link between SDL's finger ids and the engine's
 * small ones, so the finger tests keep one mapper across frames, while BeginFrame on the input
 * marks where each frame starts.
 */
#include "platform/sdl/sdl_input_mapper.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.hpp"

namespace qw {
namespace {

// A 270 x 480 window drawn at twice its size in pixels (a high-density display).
constexpr WindowGeometry kWindow{270, 480, 540, 960};

// The event starts zeroed, so fields a test leaves alone read as 0. A which of 0 stands for an
// ordinary mouse; passing SDL_TOUCH_MOUSEID instead makes the click one that SDL derived from a
// touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Here x and y are fractions of the window from 0 to 1, not points, so the same numbers cannot be
// passed to MouseButton.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInputMapper, MouseInWindowPointsBecomesScreenPixelsWithYUp) {
    SdlInputMapper mapper;
    Input input;
    input.BeginFrame();
    EXPECT_TRUE(mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 30), input, kWindow));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // Each point is two pixels here, 540 / 270, so x is 10 * 2 = 20. The y is flipped after
    // scaling: 30 * 2 = 60 down from the top is 900 up from the bottom.
    EXPECT_EQ(input.mousePosition(), (Vec2{20, 960 - 60}));

    input.BeginFrame();
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 135;
    motion.motion.y = 480;
    EXPECT_TRUE(mapper.Handle(motion, input, kWindow));
    // The bottom edge of the window, y = 480, becomes 0 after scaling and flipping: 960 - 480 * 2.
    EXPECT_EQ(input.mousePosition(), (Vec2{270, 0}));
    EXPECT_TRUE(
        mapper.Handle(MouseButton(SDL_MOUSEBUTTONUP, 135, 480, SDL_BUTTON_LEFT), input, kWindow));
    EXPECT_TRUE(input.GetMouseButtonUp(0));

    // Right and middle buttons are the engine's 1 and 2; others are not taken.
    input.BeginFrame();
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), input, kWindow);
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_MIDDLE), input, kWindow);
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_TRUE(input.GetMouseButtonDown(2));
    EXPECT_FALSE(
        mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_X1), input, kWindow));
}

TEST(SdlInputMapper, TouchesAreNotAlsoClicks) {
    SdlInputMapper mapper;
    Input input;
    input.BeginFrame();
    EXPECT_TRUE(mapper.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), input, kWindow));
    // The click lies where the finger is, since 120 of 480 points is the same 0.25. Taking both
    // would turn one tap into a touch and a click.
    EXPECT_FALSE(mapper.Handle(
        MouseButton(SDL_MOUSEBUTTONDOWN, 135, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), input,
        kWindow));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    motion.motion.x = 5;
    EXPECT_FALSE(mapper.Handle(motion, input, kWindow));

    EXPECT_FALSE(input.GetMouseButtonDown(0));
    // Still at its starting value. Had the motion been taken, x would be 10 and y 960.
    EXPECT_EQ(input.mousePosition(), (Vec2{0, 0}));
    ASSERT_EQ(input.touchCount(), 1);
    // Normalised over the window, in pixels, y up.
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{270, 720}));
}

TEST(SdlInputMapper, FingerIdsAreSmallAndReused) {
    SdlInputMapper mapper;
    Input input;
    input.BeginFrame();
    // SDL's finger ids can be large and in no order. The engine's follow the order of touching
    // instead: this finger gets 0 and the next one 1.
    mapper.Handle(Finger(SDL_FINGERDOWN, 0x7fff0001, 0.1f, 0.1f), input, kWindow);
    mapper.Handle(Finger(SDL_FINGERDOWN, 42, 0.2f, 0.2f), input, kWindow);
    input.BeginFrame();
    ASSERT_NE(input.FindTouch(0), nullptr);
    ASSERT_NE(input.FindTouch(1), nullptr);
    EXPECT_EQ(input.FindTouch(1)->position, (Vec2{108, 768}));

    // The first finger lifts; a new one takes its id, the second keeps its own.
    mapper.Handle(Finger(SDL_FINGERUP, 0x7fff0001, 0.1f, 0.1f), input, kWindow);
    // The lift belongs to the frame before; the new finger goes down in a fresh frame, when id 0
    // is free again.
    input.BeginFrame();
    mapper.Handle(Finger(SDL_FINGERDOWN, 9000, 0.9f, 0.9f), input, kWindow);
    mapper.Handle(Finger(SDL_FINGERMOTION, 42, 0.3f, 0.2f), input, kWindow);
    ASSERT_NE(input.FindTouch(0), nullptr);
    // 0.9 * 540 = 486, and 960 - 0.9 * 960 = 96: the new finger's place, not the place the lifted
    // one left behind.
    EXPECT_EQ(input.FindTouch(0)->position, (Vec2{486, 96}));
    EXPECT_EQ(input.FindTouch(1)->position, (Vec2{162, 768}));
    EXPECT_EQ(mapper.fingersDown(), 2);

    // Fingers the mapper never saw go down are ignored.
    EXPECT_FALSE(mapper.Handle(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f), input, kWindow));
    EXPECT_FALSE(mapper.Handle(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f), input, kWindow));
}

TEST(SdlInputMapper, LosingFocusCancelsEveryTouch) {
    SdlInputMapper mapper;
    Input input;
    input.BeginFrame();
    mapper.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), input, kWindow);
    mapper.Handle(Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f), input, kWindow);
    input.BeginFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(mapper.Handle(focus, input, kWindow));
    // Both sides must forget the fingers. If only the input let go, the mapper would still hold
    // ids 0 and 1, and the next finger would not start from 0.
    EXPECT_EQ(input.touchesDown(), 0);
    EXPECT_EQ(mapper.fingersDown(), 0);
    // A finger after that starts again from id 0.
    input.BeginFrame();
    mapper.Handle(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), input, kWindow);
    EXPECT_NE(input.FindTouch(0), nullptr);
}

TEST(SdlInputMapper, TheWheelScrollsForTheFrameEitherWayRound) {
    struct Case {
        const char* what;
        float preciseY;
        Uint32 direction;
        Uint32 which;
        bool taken;
        float steps;
    } cases[] = {
        {"a notch away", 1, SDL_MOUSEWHEEL_NORMAL, 0, true, 1},
        {"a trackpad's smooth scroll", -0.25f, SDL_MOUSEWHEEL_NORMAL, 0, true, -0.25f},
        {"flipped by the system", 2, SDL_MOUSEWHEEL_FLIPPED, 0, true, -2},
        {"made up from a touch", 1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID, false, 0},
    };
    for (const Case& c : cases) {
        SdlInputMapper mapper;
        Input input;
        input.BeginFrame();
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = c.preciseY;
        // The whole-number field loses the fraction: -0.25 becomes 0. The trackpad case therefore
        // passes only if the mapper reads preciseY.
        e.wheel.y = static_cast<Sint32>(c.preciseY);
        e.wheel.direction = c.direction;
        e.wheel.which = c.which;
        EXPECT_EQ(mapper.Handle(e, input, kWindow), c.taken) << c.what;
        EXPECT_EQ(input.mouseScroll(), c.steps) << c.what;
        // Scroll belongs to one frame, so starting the next must clear it without another wheel
        // event.
        input.BeginFrame();
        EXPECT_EQ(input.mouseScroll(), 0) << c.what << ": for one frame";
    }
}

TEST(SdlInputMapper, EscAndThePhonesBackButtonAreTheBackKey) {
    struct Case {
        SDL_Keycode key;
        Uint8 repeat;
        bool back;
    } cases[] = {{SDLK_ESCAPE, 0, true},
                 {SDLK_AC_BACK, 0, true},
                 {SDLK_ESCAPE, 1, false},
                 {SDLK_SPACE, 0, false}};
    for (const Case& c : cases) {
        SdlInputMapper mapper;
        Input input;
        input.BeginFrame();
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.key;
        // A held key sends further key-down events with repeat set. Only the first press counts as
        // back, so holding Esc does not step back again and again.
        e.key.repeat = c.repeat;
        EXPECT_EQ(mapper.Handle(e, input, kWindow), c.back) << c.key;
        EXPECT_EQ(input.backPressed(), c.back) << c.key << " repeat " << int{c.repeat};
    }
}

TEST(SdlInputMapper, ATouchScreensPinchIsLeftToItsTouches) {
    SdlInputMapper mapper;
    Input input;
    input.BeginFrame();
    SDL_Event e{};
    e.type = SDL_MULTIGESTURE;
    e.mgesture.dDist = 0.05f;
    e.mgesture.numFingers = 2;
    EXPECT_FALSE(mapper.Handle(e, input, kWindow)) << "a device SDL cannot tell is a screen";
    // A zoom of 1 means no change. Two fingers on a screen already arrive as touches, and taking
    // the gesture as well would count the same pinch twice.
    EXPECT_EQ(input.pointerZoom(), 1);
}

}  // namespace
}  // namespace qw
