#pragma once
// Whether an SDL event says the application went to the background (true) or came back from it
// (false): SDL's application events on phones and in the browser (about to enter the
// background; entered the foreground), and on the desktop, where SDL has none, the window being
// minimised or hidden and then restored or shown again. Other events say nothing.
#include <optional>

union SDL_Event;

namespace qw {

std::optional<bool> ApplicationPausedBy(const SDL_Event& event);

}  // namespace qw
