#pragma once
// The level list of one chapter: a grid of the chapter's levels marked locked, unlocked,
// completed and current; arrows to the previous and next chapter, the new chapter sliding in
// from the side it lies on; a play button for the current level; the coin counter opening
// the shop and the lives counter opening the lives refill. Any unlocked level starts from
// here, but only while a life is left; without one the refill offer comes up instead.
//
// Each showing returns to the chapter of the play position; SetChapter shows any chapter.
// The items are made afresh for every chapter shown. Starting a level goes through
// startLevel, which the main scene wires to the game manager.
#include <functional>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/tween/tween_ref.hpp"
#include "game/level/template_of.hpp"
#include "game/screens/base_panel.hpp"

namespace qw {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace qw

namespace qw::game {

class LevelItemView;

class UILevelListPanel : public BasePanel {
  public:
    // The slide of a chapter change: from this far beside its place, in this many seconds.
    static constexpr float kSlideFrom = 400;
    static constexpr float kSlideSeconds = 0.2f;

    TemplateOf<LevelItemView> pItem;
    Button* buttonPre = nullptr;
    Button* butonNext = nullptr;
    Button* buttonPlay = nullptr;
    Button* buttonCoin = nullptr;
    Button* buttonLive = nullptr;
    Button* buttonChapters = nullptr;  // opens the chapter list; may be absent
    Text* textChapter = nullptr;       // "CHAPTER 3"
    Text* textChapterName = nullptr;   // the chapter's own name; may be absent
    Text* textPlayLevel = nullptr;     // "PLAY 5"
    Text* textProgress = nullptr;      // levels of the chapter solved; may be absent
    GameObject* goBookEnd = nullptr;   // shown once the whole book is solved; may be absent
    RectTransform* scroolView = nullptr;
    int chapterId = 0;  // the chapter shown; 0 before the first

    // Starts a level of the book (chapter, level); set by the main scene.
    std::function<void(int, int)> startLevel;

    void SetChapter(int chId);
    // The items of the chapter shown, in level order.
    std::vector<LevelItemView*> Items() const;

    void OnPreChapter();
    void OnNextCahpter();
    void OnButonPlay();
    void ButtonCoinOnClick();
    void ButtonLiveOnClick();
    void ButtonChaptersOnClick();
    void ItemOnClick(LevelItemView* itemView);

  protected:
    void OnCreate() override;
    void OnShow() override;

  private:
    int ChapterCount() const;
    void PlayLevel(int chId, int lvId);
    void ClearItems();
    void CreateItems();
    void UpdateItems();
    void PlayChangeChapterAni(int from, int to);

    std::vector<Handle<LevelItemView>> itemViewList;
    TweenRef slide_;  // the slide under way, stopped by the next chapter change
};

}  // namespace qw::game
