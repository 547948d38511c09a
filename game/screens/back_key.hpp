#pragma once
// BackKey: what the back key (Esc on a desktop, a phone's back button) does: on the pause
// screen it resumes, on the quit confirmation it plays on, on a chapter list that offers its
// back button it goes back, and during play it opens the pause screen. Elsewhere it does
// nothing: the game never quits on it. It sits on the screen registry's object.
#include "engine/core/component.hpp"

namespace qw::game {

class BackKey : public Component {
  public:
    // Acts as the back key does now.
    void OnBack();

  protected:
    void OnUpdate() override;
};

}  // namespace qw::game
