#pragma once
// The demo scene: every engine widget at work on one screen, shown by the executable with
// --demo. A pinch-zoomable picture, radial and horizontal fills driven by tweens, a tween
// sequence, wrapped, aligned and UTF-8 text, a button that counts taps and plays a sound, and a
// frame animation whose events change a text.
//
// Automation: the dump fields "demoTaps", "demoZoom" and "demoAnimationEvents", and the
// command "demo-reset-zoom".
#include <string>

namespace qw {

class EngineHost;
class World;

namespace demo {

inline constexpr int kDemoSceneIndex = 0;

// Paths of the scene's objects of interest.
inline constexpr const char* kTapButtonPath = "DemoCanvas/Controls/TapButton";
inline constexpr const char* kResetButtonPath = "DemoCanvas/Picture/ResetButton";
inline constexpr const char* kZoomFramePath = "DemoCanvas/Picture/Frame";
inline constexpr const char* kLensPath = "DemoCanvas/Controls/LensSlot/Lens";

// Builds the scene in world; soundPath is the resource path of the tap sound.
void BuildDemoScene(World& world, const std::string& soundPath);

// Registers the scene and its automation, makes the tap sound when the build has none
// ("sound/tap"), and returns the scene's build index.
int InstallDemo(EngineHost& host);

}  // namespace demo
}  // namespace qw
