#pragma once
// The screen registry: every screen is a descendant of the registry's object and is found
// by its type (or type and object name) on each call, hidden screens included.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "game/screens/base_panel.hpp"

namespace qw::game {

class UIManager : public Component {
  public:
    static UIManager* ins;

    // The first T in the registry's subtree (the root first, then each child subtree in
    // order), hidden ones included; nullptr when there is none.
    template <class T>
    static T* Get() {
        return ins ? ins->gameObject().GetComponentInChildren<T>(true) : nullptr;
    }
    // The first T whose object's name is exactly name.
    template <class T>
    static T* Get(std::string_view name) {
        if (!ins) return nullptr;
        for (T* t : ins->gameObject().GetComponentsInChildren<T>(true))
            if (t->gameObject().name() == name) return t;
        return nullptr;
    }
    static void Transition(BasePanel& from, BasePanel& to) {
        from.Hide();
        to.Show();
    }

  protected:
    void OnCreate() override { ins = this; }
    void OnDestroy() override {
        if (ins == this) ins = nullptr;
    }
};

}  // namespace qw::game
