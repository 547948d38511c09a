#pragma once
// The UI components of an object, looked up once and cached: walking the UI every frame
// would otherwise cast every component of every object several times. An entry stays valid
// while its object lives and has the same number of components (components are only ever
// added, never removed). Main thread only, like every engine object.
#include <vector>

#include "engine/core/object.hpp"

namespace qw {

class GameObject;
class RectTransform;
class CanvasGroup;
class RectMask;
class Graphic;

struct UiComponents {
    RectTransform* rectTransform = nullptr;
    RectMask* mask = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;  // in component order

    static const UiComponents& Of(const GameObject& obj);

  private:
    ObjectId owner_;
    std::size_t componentCount_ = 0;
};

}  // namespace qw
