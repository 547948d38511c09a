#include "game/app/launcher.hpp"

#include "engine/assets/picture_preloader.hpp"
#include "engine/core/world.hpp"
#include "game/content/player_data.hpp"
#include "game/screens/comic/ui_comic_panel.hpp"

namespace qw::game {

Task Launcher::Boot() {
    // The main scene's pictures, and the first comic's first frames, are decoded while the
    // title card is up.
    PicturePreloader::Of(world()).PreloadFolder(kUiPictures, "ui");
    UIComicPanel::PreloadComic(world(), PlayerData::Ins().PlayChapterId(),
                               PlayerData::Ins().PlayLevelId());
    co_await WaitSeconds(kBootWait);
    world().LoadScene(kMainSceneIndex);
}

}  // namespace qw::game
