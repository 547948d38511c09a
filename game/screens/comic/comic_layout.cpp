#include "game/screens/comic/comic_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/video/video_player.hpp"
#include "game/effects/sound_hooks.hpp"
#include "game/screens/comic/ui_comic_panel.hpp"
#include "game/screens/comic/video_letterbox.hpp"
#include "game/widgets/widgets.hpp"

namespace qw::game {

namespace {

constexpr Vec2 kSkipSize{280, 120};
constexpr Vec2 kSkipPosition{-40, -60};  // from the top-right corner

}  // namespace

UIComicPanel* BuildComicScreen(GameObject& parent) {
    GameObject* root = Filling(parent, "UIComicPanel", false);
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0;
    auto* player = root->AddComponent<VideoPlayer>();
    // One texel until the first frame moves in at the clip's own size; the renderer scales each
    // frame to the picture on screen, which has the clip's aspect ratio.
    player->targetTexture = Texture::Create(1, 1, "comic");

    // Black behind the picture; it also keeps taps from the level while the comic is up.
    WindowFilling(*root, "backdrop")->AddComponent<Image>()->color = Color::Black();

    GameObject* video = Filling(*root, "video");
    auto* raw = video->AddComponent<RawImage>();
    raw->texture = player->targetTexture;
    raw->raycastTarget = false;
    video->AddComponent<VideoAspectFit>()->player = player;

    GameObject* skip = PlacedBox(*root, "buttonSkip", {1, 1}, kSkipPosition, kSkipSize);
    AddImage(*skip, "ui/button_green", Image::Type::Sliced);
    Button* skipButton = WithClickSound(skip->AddComponent<Button>());
    Label(*Filling(*skip, "label"), "SKIP", 52, Color::White());

    auto* panel = root->AddComponent<UIComicPanel>();
    panel->group = group;
    panel->vPlayer = player;
    panel->buttonSkip = skipButton;
    panel->rawImageVideo = raw;
    return panel;
}

}  // namespace qw::game
