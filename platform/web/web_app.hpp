#pragma once
// The browser mode of the executable (the emscripten build): the game on the page's canvas.
//
// The page (shell.html, page.js) loads the assets into /assets and mounts the user's data
// folder (kWebDataDir) on the browser's IndexedDB before main runs. Then:
// - The canvas is the window: the page sizes it to the largest 9:16 box in the viewport, with
//   the game's background around it, and SDL draws into it at the screen's pixel density
//   through WebGL.
// - Touches are SDL's finger events, mapped as on a device (SdlInputMapper); the mouse is the
//   mouse, as on the desktop.
// - Frames run on the browser's animation frames; the frame time is the measured one, at most
//   kMaxFrameTime, as on the desktop.
// - Every save reaches IndexedDB at the end of the frame that made it (FolderWatch), and again
//   when the page is hidden.
// - The wall clock is the browser's. A page that is hidden gets no frames, as an app in the
//   background; when it comes back, the touches that were down are cancelled and the frame
//   time starts again from that frame, so the game sees the real time that passed on its wall
//   clock only.
// - URLs open in a new tab (url_handler.cpp).
// - Sound starts with the player's first touch (browsers hold audio until then) and is held
//   while the page is hidden (page.js).
#include "platform/host/command_line.hpp"
#include "platform/host/scene_installer.hpp"

namespace qw {

inline constexpr const char* kWebDataDir = "/persistent/quarrelwick";
inline constexpr const char* kWebAssetRoot = "/assets";
// The URL handler of the browser build (url_handler.cpp): opens a URL in a new tab.
inline constexpr const char* kWebUrlHandler = "web-browser";

// Starts the page's frame loop and returns to the browser; 1 when the window or the first
// scene could not be made.
int RunWeb(const CommandLine& options, const SceneInstaller& install);

}  // namespace qw
