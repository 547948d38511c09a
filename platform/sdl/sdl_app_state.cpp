/*
 * Sorts one SDL event into paused, resumed or no news, looking at the window event's own code only
 * when the type is SDL_WINDOWEVENT. The empty result is distinct from false, so a caller can leave
 * the state untouched on unrelated events.
 */
#include "platform/sdl/sdl_app_state.hpp"

#include <SDL2/SDL.h>

namespace qw {

std::optional<bool> ApplicationPausedBy(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            return false;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    return false;
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

}  // namespace qw
