#include "game/app/launcher.hpp"

#include "engine/assets/picture_preloader.hpp"
#include "engine/core/world.hpp"

namespace qw::game {

Task Launcher::Boot() {
    // The main scene's pictures are decoded while the title card is up.
    PicturePreloader::Of(world()).PreloadFolder(kUiPictures, "ui");
    co_await WaitSeconds(kBootWait);
    world().LoadScene(kMainSceneIndex);
}

}  // namespace qw::game
