#pragma once
// The content holder of the main scene: reaches the book.
#include "engine/core/component.hpp"
#include "game/content/book_info.hpp"

namespace qw::game {

class GameData : public Component {
  public:
    static GameData* Ins;  // set when the object is created

    BookInfo* Book = nullptr;  // a scene reference

  protected:
    void OnCreate() override { Ins = this; }
    void OnDestroy() override {
        if (Ins == this) Ins = nullptr;
    }
};

}  // namespace qw::game
