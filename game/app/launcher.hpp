#pragma once
// Runs in the boot scene: has the UI's pictures decoded ahead, waits, then loads the main
// scene.
#include "engine/core/component.hpp"

namespace qw::game {

inline constexpr int kBootSceneIndex = 0;
inline constexpr int kMainSceneIndex = 1;
// The preload group of the UI's pictures, decoded during the boot and held for the run.
inline constexpr const char* kUiPictures = "ui pictures";

class Launcher : public Component {
  public:
    static constexpr float kBootWait = 2.0f;

  protected:
    void OnFirstFrame() override { StartCoroutine(Boot()); }

  private:
    Task Boot();
};

}  // namespace qw::game
