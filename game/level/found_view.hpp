#pragma once
// The found-clue tray: one slot per difference point of the level, filled in find order,
// and the counter "FOUND(n/m)".
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/texture.hpp"
#include "game/level/template_of.hpp"

namespace qw {
class Image;
class Text;
}  // namespace qw

namespace qw::game {

class FoundItemView : public Component {
  public:
    Image* imageFindBg = nullptr;
    Image* imageNotFindBg = nullptr;
    Image* imageClueBg = nullptr;  // may be none; hidden when the slot is made
    Image* imageClue = nullptr;
    bool isFind = false;

    void SetFound(const SpritePtr& spClue);

  protected:
    void OnCreate() override;
};

class FoundView : public Component {
  public:
    Text* textFound = nullptr;
    TemplateOf<FoundItemView> pItem;  // the slot; its sample stands in the tray's layout
    std::vector<FoundItemView*> itemList;

    // Empties the tray and makes maxCount empty slots.
    void Init(int maxCount);
    void Clear();
    // Slot clueIndex (0-based); nullptr beyond the slots.
    FoundItemView* GetClue(int clueIndex) const;
    void AddFoud(int clueIndex, const SpritePtr& spClue);

    static std::string CounterText(int found, int total);

  private:
    void RefreshCounter();
};

// Lays its active children out in one centred row, every child cellSize wide, spacing apart;
// a row wider than the object's rectangle is shrunk to fit.
class SlotRowLayout : public Component {
  public:
    Vec2 cellSize{100, 100};
    float spacing = 16;

    void Arrange();

  protected:
    void OnShow() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace qw::game
