#pragma once
// Holds frame animations still where they stand and lets them go on from there later: each
// held animator keeps its clip and its place in it, at speed 0, until it is let go at the
// speed it had. Animators that go away meanwhile are simply forgotten.
#include <vector>

#include "engine/core/object.hpp"

namespace qw {
class Animator;
class GameObject;
}  // namespace qw

namespace qw::game {

class AnimationRest {
  public:
    // Holds every animator on root and below it, hidden ones included, that is not held yet
    // (one that came since the last call is held too).
    void Hold(const GameObject& root);
    // Lets every held animator go on at the speed it had.
    void Release();
    bool holding() const { return !held_.empty(); }

  private:
    struct Held {
        Handle<Animator> animator;
        float speed = 1;
    };
    std::vector<Held> held_;
};

}  // namespace qw::game
