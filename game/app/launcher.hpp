#pragma once
// Runs in the boot scene: waits, then loads the main scene.
#include "engine/core/component.hpp"

namespace qw::game {

inline constexpr int kBootSceneIndex = 0;
inline constexpr int kMainSceneIndex = 1;

class Launcher : public Component {
  public:
    static constexpr float kBootWait = 2.0f;

  protected:
    void OnFirstFrame() override { StartCoroutine(Boot()); }

  private:
    Task Boot();
};

}  // namespace qw::game
