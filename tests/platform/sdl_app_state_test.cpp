/*
 * Checks which SDL events pause or resume the application. Hand-made events go through one
 * function whose answer is true for paused, false for resumed, and empty when the event says
 * nothing about it.
 */
#include "platform/sdl/sdl_app_state.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace qw {
namespace {

SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(SdlAppState, BackgroundAndForegroundEventsOfPhonesAndOfTheDesktopWindow) {
    const struct {
        SDL_Event event;
        // Empty differs from false: a resize or a mouse move must leave the present state alone,
        // not resume a paused application.
        std::optional<bool> paused;
    } cases[] = {
        {AppEvent(SDL_APP_WILLENTERBACKGROUND), true},
        {AppEvent(SDL_APP_DIDENTERFOREGROUND), false},
        {AppEvent(SDL_APP_DIDENTERBACKGROUND), std::nullopt},   // already told, at "will"
        {AppEvent(SDL_APP_WILLENTERFOREGROUND), std::nullopt},  // not back until "did"
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
        {WindowEvent(SDL_WINDOWEVENT_HIDDEN), true},
        {WindowEvent(SDL_WINDOWEVENT_RESTORED), false},
        {WindowEvent(SDL_WINDOWEVENT_SHOWN), false},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), std::nullopt},  // still on screen
        {WindowEvent(SDL_WINDOWEVENT_RESIZED), std::nullopt},
        {AppEvent(SDL_MOUSEMOTION), std::nullopt},
    };
    // Each transition is reported by one event of its pair, so a phone going to the background
    // pauses once, at "will", and not again at "did".
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationPausedBy(c.event), c.paused)
            << "event " << c.event.type << "/" << int{c.event.window.event};
}

}  // namespace
}  // namespace qw
