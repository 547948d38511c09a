/*
 * Recomputes the place of each shown child from its rank among the shown ones, so hiding one
 * closes the gap at the next pass.
 */
#include "game/widgets/grid_arrange.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qw::game {

Vec2 GridArrange::CellCentre(int index, int count) const {
    // At least one column, or the divisions below would be by zero.
    const int cols = std::max(columns, 1);
    const int rows = (count + cols - 1) / cols;
    const int row = index / cols;
    const int col = index % cols;
    // With 6 children in 4 columns of 200 x 200 cells, index 5 is row 1, col 1 of a row of 2, so
    // it lands at x = 100, y = -100.
    const int inRow = row == rows - 1 ? count - row * cols : cols;
    const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2) * cell.x;
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * cell.y;
    return {x, y};
}

void GridArrange::Arrange() {
    std::vector<RectTransform*> shown;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* child = gameObject().child(i);
        if (!child->activeSelf() || child->isDestroying()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) shown.push_back(rt);
    }
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        RectTransform* rt = shown[static_cast<std::size_t>(i)];
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition(CellCentre(i, count));
    }
}

}  // namespace qw::game
