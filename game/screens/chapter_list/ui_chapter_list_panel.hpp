#pragma once
// The chapter list: one card per chapter of the book, with its preview, its title and a lock;
// chapters up to the one of the furthest unlocked level are open. Choosing an open chapter
// shows its levels on the level list. The back button, offered when the opener allows it,
// closes the list; a paused level it was opened over plays on.
#include <vector>

#include "engine/core/object.hpp"
#include "game/level/template_of.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
}

namespace qw::game {

class ChapterItemView;

class UIChapterListPanel : public BasePanel {
  public:
    Button* buttonBack = nullptr;
    TemplateOf<ChapterItemView> pItem;

    // Shows the list, with the back button only when isCanBack.
    void Show(bool isCanBack);
    // The cards, in chapter order.
    std::vector<ChapterItemView*> Items() const;

    void ButtonBackOnClick();
    void ItemOnClick(ChapterItemView* itemView);

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnShow() override;

  private:
    void CreateItems();
    void UpdateItems();

    std::vector<Handle<ChapterItemView>> itemViewList;
};

}  // namespace qw::game
