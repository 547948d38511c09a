#pragma once
// Finds the UI under a screen point: the enabled graphics with raycastTarget whose rectangle
// contains the point, outside subtrees whose canvas groups block raycasts and inside the clip
// of every RectMask above them. The topmost is the one drawn last.
#include "engine/core/math.hpp"

namespace qw {

class World;
class GameObject;
class Graphic;

struct UiRaycastHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

// The topmost hit, or an empty hit.
UiRaycastHit RaycastUi(const World& world, Vec2 screenPoint);

}  // namespace qw
