/*
 * Assembles the title card in code: the service holder first, then a canvas whose root carries the
 * Launcher and, as children, the backdrop, shade, magnifier and texts.
 */
#include "game/app/boot_scene.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/analytics/net_sdk_layout.hpp"
#include "game/app/launcher.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

void BuildBootScene(World& world) {
    // The outside services start with the first scene and stay for the whole run.
    BuildNetSdkManager(world);
    Canvas* canvas = Canvas::Create(world, "BootCanvas");
    GameObject& root = canvas->gameObject();
    root.AddComponent<Launcher>();

    WoodBackdrop(root);
    GameObject* shade = WindowFilling(root, "shade");
    shade->AddComponent<Image>()->color = Color::Rgb(0x1d1410, 0.55f);

    // Badge, title and tagline share the centre anchor and differ in vertical offset: 260 puts the
    // badge above the middle, -40 and -150 put the texts below it.
    GameObject* badge = PlacedBox(root, "magnifier", {0.5f, 0.5f}, {0, 260}, {360, 360});
    AddImage(*badge, "ui/magnifier");

    GameObject* titleBox = PlacedBox(root, "title", {0.5f, 0.5f}, {0, -40}, {1000, 160});
    Label(*Filling(*titleBox, "text"), "QUARRELWICK", 120, Color::Rgb(0xfbe9c8));
    GameObject* tagBox = PlacedBox(root, "tagline", {0.5f, 0.5f}, {0, -150}, {1000, 80});
    Label(*Filling(*tagBox, "text"), "Every detail is a clue", 52, Color::Rgb(0xe8c58f));
}

}  // namespace qw::game
