/*
 * Builds the level as one object tree and wires its parts to the Level component on the root. The
 * template stores only a builder function, so the work happens each time a copy is made. Pieces
 * are created from back to front, and the two pictures are linked to each other once both exist.
 * The hotspot size and hint button come in through the options and are passed on to the templates
 * that the level holds.
 */
#include "game/level/level_template.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/content/book_outline.hpp"
#include "game/level/collect_clue_ani.hpp"
#include "game/level/found_view.hpp"
#include "game/level/hint_ani.hpp"
#include "game/level/level.hpp"
#include "game/level/level_pieces.hpp"
#include "game/level/marks.hpp"
#include "game/level/picture_area.hpp"
#include "game/level/picture_touch.hpp"
#include "game/level/timer_view.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

void BuildLevel(GameObject& root, const LevelTemplateOptions& options) {
    FillParent(root);
    auto* level = root.AddComponent<Level>();
    level->hintButton = options.hintButton;

    level_pieces::BuildBackground(root);
    const level_pieces::TopBar bar = level_pieces::BuildTopBar(root);
    level->timerView = bar.timer;
    level->clock = bar.clock;
    level->areaA = level_pieces::BuildPicture(root, "pictureA", kPictureARect, true);
    level->areaB = level_pieces::BuildPicture(root, "pictureB", kPictureBRect, false);
    // Each picture's sync component needs the other as its target, so the pair can be joined only
    // after both pictures are built.
    auto* syncA = level->areaA->pictureT->GetComponent<PictureSyncTransform>();
    auto* syncB = level->areaB->pictureT->GetComponent<PictureSyncTransform>();
    syncA->target = syncB;
    syncB->target = syncA;
    level->foundView = level_pieces::BuildTray(root);

    GameObject* fx = Filling(root, "effects");
    // The hotspot and the two marks get a builder but no sample, so InstantiateInPlace would
    // assert on them. Hotspots are copied under a picture's pointRoot instead.
    level->pPointArea.builder = MakePointAreaTemplate(options.hotspotSize);
    level->pMarkRight.builder = MakeMarkRightTemplate();
    level->pMarkError.builder = MakeMarkErrorTemplate();
    level->pHintAni.builder = MakeHintAniTemplate(options.hintButton);
    // PlaceSample runs the builder, so the builder has to be assigned first. The sample's parent,
    // here the effects layer, is where in-place copies go.
    level->pHintAni.PlaceSample(*fx);
    level->pCollectClueAni.builder = MakeCollectClueAniTemplate();
    level->pCollectClueAni.PlaceSample(*fx);

    // The warning overlay lies over everything, so it is made last and handed to the timer then.
    level->timerView->imageWarning = level_pieces::BuildWarningOverlay(root);
}

}  // namespace

Template MakeLevelTemplate(LevelTemplateOptions options) {
    // The options are captured by value because the builder runs after this function has returned.
    return Template("Level", [options](GameObject& root) { BuildLevel(root, options); });
}

Vec2 HotspotSizeFromBook(const Resources& resources) {
    const auto outline = LoadBookOutline(resources);
    return outline ? outline->hotspotSize : kDefaultHotspotSize;
}

const std::vector<std::string>& LevelArtPaths() {
    static const std::vector<std::string> paths = {
        "ui/bg_wood",          "ui/topbar",          "ui/clock_face",
        "ui/clock_hand_total", "ui/clock_hand_tick", "ui/tray_bg",
        "ui/slot_empty",       "ui/slot_found",      "ui/clue_star",
        "ui/sparkle",          "ui/star_burst",      "ui/glow",
        "ui/mark_right",       "ui/mark_wrong",      "ui/magnifier",
        "ui/warning_vignette", "ui/icon_hint",       "ui/button_round_orange"};
    return paths;
}

}  // namespace qw::game
