/*
 * Turns a level's live objects into JSON text, built by hand as strings and read through const
 * references. The zoom and the tray are copied straight from their objects, while the hint is
 * worked out backwards: the magnifier's parent tells the picture, its position the difference. A
 * part that is absent is written as a JSON null, so the text still parses.
 */
#include "game/app/level_dump.hpp"

#include <cstddef>
#include <limits>

#include "engine/automation/dump_json.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/content/dif_point.hpp"
#include "game/level/found_view.hpp"
#include "game/level/hint_ani.hpp"
#include "game/level/level.hpp"
#include "game/level/picture_area.hpp"

namespace qw::game {
namespace {

std::string PictureZoom(const PictureArea* area) {
    if (!area || !area->pictureT) return "null";
    const Transform& t = area->pictureT->transform();
    // Only the x scale is written; a frame scaled unevenly would not show it here.
    return "{\"scale\":" + JsonNumber(t.localScale().x, 3) +
           ",\"x\":" + JsonNumber(t.localPosition().x, 2) +
           ",\"y\":" + JsonNumber(t.localPosition().y, 2) + "}";
}

}  // namespace

std::string ZoomJson(const Level& level) {
    return "{\"A\":" + PictureZoom(level.areaA) + ",\"B\":" + PictureZoom(level.areaB) + "}";
}

std::string TrayJson(const Level& level) {
    if (!level.foundView) return "null";
    const auto& slots = level.foundView->itemList;
    std::string filled = "[";
    int count = 0;
    // With three slots, the first and last found, this gives slots 3, filled 2 and
    // [true,false,true].
    for (std::size_t i = 0; i < slots.size(); ++i) {
        filled += std::string(i ? "," : "") + (slots[i]->isFind ? "true" : "false");
        count += slots[i]->isFind ? 1 : 0;
    }
    return "{\"slots\":" + std::to_string(slots.size()) + ",\"filled\":" + std::to_string(count) +
           ",\"slotFilled\":" + filled + "]}";
}

std::string HintJson(const Level& level) {
    const HintAni* hint = level.curHintAni.get();
    if (!hint) return "null";
    const GameObject* magnifier = hint->magnifiler.get();
    const PictureArea* picture = nullptr;
    // Until the magnifier hangs under one picture's tops, neither matches and picture stays null.
    for (const PictureArea* area : {level.areaA, level.areaB})
        if (area && magnifier && magnifier->parent() == area->tops) picture = area;
    if (!picture) return "{\"picture\":null,\"difference\":null,\"point\":null}";
    // The magnifier was put on its difference's hotspot: the nearest one is that difference.
    if (level.difPointList.empty()) return "null";
    const Vec3 at = magnifier->transform().position();
    std::size_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < level.difPointList.size(); ++i) {
        // Hotspots are looked up on the magnifier's own picture, since distances to the other
        // picture's would mean nothing.
        const PointArea* spot = picture->GetPointArea(level.difPointList[i]);
        if (!spot) continue;
        const float d = (spot->transform().position() - at).Length();
        // On equal distances the earlier difference wins. Distances 40, 3 and 55 leave nearest at
        // 1, written as difference 2.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return std::string("{\"picture\":") + (picture == level.areaA ? "\"A\"" : "\"B\"") +
           ",\"difference\":" + std::to_string(nearest + 1) +
           ",\"point\":" + JsonString(level.difPointList[nearest]->objectName()) + "}";
}

}  // namespace qw::game
