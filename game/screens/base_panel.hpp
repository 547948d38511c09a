#pragma once
// The base of every full-screen panel: shown and hidden by switching its object on and off.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace qw::game {

class BasePanel : public Component {
  public:
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    bool IsShown() const { return gameObject().activeInHierarchy(); }
};

}  // namespace qw::game
