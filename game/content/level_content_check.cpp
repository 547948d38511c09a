/*
 * Looks for the first reason why a level could not be played and returns it as text. The pictures
 * are tested before the difference points, and the first fault ends the check, so an empty result
 * means that all the tests passed.
 */
#include "game/content/level_content_check.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/content/dif_point.hpp"

namespace qw::game {
namespace {

// %g leaves out trailing zeros, so a width reads 1040 in the message, where std::to_string would
// give 1040.000000.
std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string CheckPicture(const GameObject& content, const char* child, const char* name) {
    const GameObject* picture = content.Find(child);
    const std::string which = std::string("picture ") + name + " (child '" + child + "')";
    if (!picture) return "it has no " + which;
    const auto* renderer = picture->GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return which + " has no sprite";
    return {};
}

}  // namespace

std::string CheckLevelContent(const GameObject& content, Vec2 pictureSize) {
    if (std::string fault = CheckPicture(content, "a", "A"); !fault.empty()) return fault;
    if (std::string fault = CheckPicture(content, "b", "B"); !fault.empty()) return fault;
    const auto points = content.GetComponentsInChildren<DifPoint>(true);
    if (points.empty()) return "it has no difference points";
    for (const DifPoint* point : points) {
        // Positions count from the picture's centre, so the limit is half the size in either
        // direction. On a picture 1040 wide, a local x of 5 becomes 500 and is inside, while 5.5
        // becomes 550 and is not. A point exactly on the edge passes.
        const Vec3 at = point->transform().localPosition() * 100.f;
        const bool inside = std::isfinite(at.x) && std::isfinite(at.y) &&
                            std::fabs(at.x) <= pictureSize.x / 2 &&
                            std::fabs(at.y) <= pictureSize.y / 2;
        if (!inside)
            return "difference point '" + point->objectName() + "' lies outside the " +
                   Num(pictureSize.x) + " x " + Num(pictureSize.y) + " picture, at (" + Num(at.x) +
                   ", " + Num(at.y) + ")";
    }
    return {};
}

}  // namespace qw::game
