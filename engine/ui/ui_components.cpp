#include "engine/ui/ui_components.hpp"

#include <deque>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qw {

const UiComponents& UiComponents::Of(const GameObject& obj) {
    // Indexed by object slot: slots are reused, so the table stays as small as the scene. A
    // deque, so that entries handed out stay put while the table grows.
    static std::deque<UiComponents> table;
    const ObjectId id = obj.id();
    if (id.index >= table.size()) table.resize(id.index + 1);
    UiComponents& e = table[id.index];
    if (e.owner_ == id && e.componentCount_ == obj.componentCount()) return e;

    e.owner_ = id;
    e.componentCount_ = obj.componentCount();
    e.rectTransform = nullptr;
    e.mask = nullptr;
    e.groups.clear();
    e.graphics.clear();
    for (std::size_t i = 0; i < e.componentCount_; ++i) {
        Component* c = obj.component(i);
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            e.graphics.push_back(g);
        } else if (auto* rt = dynamic_cast<RectTransform*>(c)) {
            if (!e.rectTransform) e.rectTransform = rt;
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
            e.groups.push_back(cg);
        } else if (auto* m = dynamic_cast<RectMask*>(c)) {
            if (!e.mask) e.mask = m;
        }
    }
    return e;
}

}  // namespace qw
