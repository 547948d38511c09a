#pragma once
// The desktop mode of the executable: a resizable portrait window (--window, 540 x 960 by
// default), mouse and touch as the engine's pointers, audio on the default device, the
// preferences in the user's data folder, URLs opened with the system's handler, and the frame
// loop at the display's rate (vsync; without it, paced to the display's refresh rate). The
// frame time is the measured one, at most kMaxFrameTime. Every frame runs the world and builds
// its draw list; a list that would draw what the window shows already is neither drawn nor
// presented, and the loop sleeps until the next frame is due or an event comes. The window
// closes on its close button or Escape.
#include <functional>

#include "platform/host/command_line.hpp"
#include "platform/host/scene_installer.hpp"

union SDL_Event;

namespace qw {

inline constexpr float kMaxFrameTime = 0.1f;

struct DesktopHooks {
    // Called at the start of every frame, before the window's events are read (tests push
    // SDL events here).
    std::function<void(EngineHost& host, int frame)> beforeFrame;
};

// 0 after a normal quit; 1 when the window or the first scene could not be made.
int RunDesktop(const CommandLine& options, const SceneInstaller& install,
               const DesktopHooks& hooks = {});

// The measured frame time as the world gets it: clamped to [0, kMaxFrameTime].
float ClampFrameTime(double seconds);

// Whether the event says the window's pixels may be gone or stale (uncovered, resized, shown
// again, the renderer's targets lost), so that the next frame must be drawn whatever it shows.
bool ScreenNeedsRedraw(const SDL_Event& e);

}  // namespace qw
