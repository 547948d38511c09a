#pragma once
// GridArrange: lays out the shown children of its object in a grid, in child order, row by
// row from the top: `columns` cells of `cell` size each, centred on the object. Hidden
// children (a template's sample) take no cell. It arranges them after every frame's updates,
// so copies made during a frame stand in place when the frame is drawn.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace qw::game {

class GridArrange : public Component {
  public:
    int columns = 4;
    Vec2 cell{200, 200};

    // The centre of cell `index` (0-based) among `count`, from the object's centre. A last row
    // that is not full is centred.
    Vec2 CellCentre(int index, int count) const;
    // Places the shown children now.
    void Arrange();

  protected:
    void OnShow() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace qw::game
