#pragma once
// CanvasGroup: settings for a whole subtree of the UI. Its alpha multiplies the alpha of
// everything drawn below it (groups inside groups multiply); with blocksRaycasts off, nothing
// in the subtree takes pointer events; with interactable off, the buttons in it ignore taps
// and show their disabled colour.
#include "engine/core/component.hpp"

namespace qw {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// False when an enabled CanvasGroup on obj or above it has interactable off.
bool GroupsAllowInteraction(const GameObject& obj);

}  // namespace qw
