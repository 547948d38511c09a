#pragma once
// NetSdkManager: the holder of the outside services. The first one created survives scene
// loads and switches on its list of objects, the ones that carry the service components; any
// later one (in a scene loaded again) destroys its own object at once.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace qw::game {

class NetSdkManager : public Component {
  public:
    // The objects to switch on at start, in order; set in the scene.
    std::vector<Handle<GameObject>> activeObjs;

    static bool HasInstance() { return ins != nullptr; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    static NetSdkManager* ins;
};

}  // namespace qw::game
