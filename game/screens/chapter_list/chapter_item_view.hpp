#pragma once
// ChapterItemView: one chapter's card on the chapter list: its preview picture, "CHAPTER n",
// the chapter's name, and a lock while the chapter is locked. A click raises EventOnclick with
// the card, locked or not; the list decides.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace qw {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace qw

namespace qw::game {

class ChapterItemView : public Component {
  public:
    Event<ChapterItemView*> EventOnclick;
    Button* button = nullptr;
    Image* imagePreview = nullptr;
    Text* textTitle = nullptr;  // "CHAPTER 3"
    Text* textName = nullptr;   // the chapter's own name; may be absent
    GameObject* goLock = nullptr;
    GameObject* goUnlock = nullptr;
    int chapterId = 0;
    bool isUnlock = false;

    // The card of chapter chId; loads its preview "book/chapter_preview/chapter<chId>" anew.
    void UpdateView(int chId, bool unlock);

    static std::string PreviewPath(int chId);

  protected:
    void OnFirstFrame() override;
};

}  // namespace qw::game
