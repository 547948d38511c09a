#pragma once
// LevelItemView: one level's button on the level list: its number, a background for a locked,
// an unlocked or the current level, the current level's marker and the completed mark. A
// click raises EventOnclick with the item, locked or not; the list decides.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/render/texture.hpp"

namespace qw {
class Button;
class Image;
class Text;
}  // namespace qw

namespace qw::game {

class LevelItemView : public Component {
  public:
    Event<LevelItemView*> EventOnclick;
    Button* button = nullptr;  // its own image shows the background
    SpritePtr spUnlockBg;
    SpritePtr spLockBg;
    SpritePtr spPlayBg;
    Image* imagePlay = nullptr;   // marker of the current level
    Image* imageRight = nullptr;  // completed mark
    Text* textLevel = nullptr;    // the level number, shown only while unlocked
    int levelId = 0;
    bool isUnlock = false;
    bool isPlay = false;
    bool isComplete = false;

    void UpdateView(int id, bool unlock, bool play, bool isComlete);

  protected:
    void OnFirstFrame() override;
};

}  // namespace qw::game
