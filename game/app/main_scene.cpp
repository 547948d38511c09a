#include "game/app/main_scene.hpp"

#include "engine/assets/resources.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/ad_scene.hpp"
#include "game/ads/banner_room.hpp"
#include "game/app/game_mgr.hpp"
#include "game/app/launcher.hpp"
#include "game/content/book_info.hpp"
#include "game/content/book_outline.hpp"
#include "game/content/game_data.hpp"
#include "game/content/player_data.hpp"
#include "game/effects/audio_manager.hpp"
#include "game/level/hint_button.hpp"
#include "game/level/level.hpp"
#include "game/level/level_template.hpp"
#include "game/player/player_live_data.hpp"
#include "game/screens/level_list/ui_level_list_panel.hpp"
#include "game/screens/screen_registry.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/widgets/widgets.hpp"
#include "sdk/ads/house/house_ad_layer.hpp"

namespace qw::game {
namespace {

void BuildBook(World& world) {
    GameObject* holder = world.CreateObject("GameData", nullptr, false);
    auto* data = holder->AddComponent<GameData>();
    GameObject* bookObj = holder->AddChild("book");
    data->Book = bookObj->AddComponent<BookInfo>();
    if (Resources* resources = world.service<Resources>()) {
        if (auto outline = LoadBookOutline(*resources)) {
            data->Book->bookName = outline->bookName;
            BuildChapters(*bookObj, *outline);
        }
    }
    holder->SetActive(true);
    PlayerData::Ins().KeepInsideBook();
}

void BuildAudio(World& world) {
    GameObject* obj = world.CreateObject("AudioManager", nullptr, false);
    auto* mgr = obj->AddComponent<AudioManager>();
    auto* music = obj->AddComponent<AudioSource>();
    music->channel = AudioChannel::Music;
    music->clip = Sound(*obj, "music/theme");
    music->loop = true;
    music->playOnShow = true;
    music->volume = 0.6f;
    mgr->sourceMusic = music;
    mgr->sourceSound = obj->AddComponent<AudioSource>();
    mgr->clipTap = Sound(*obj, "sound/click");
    obj->SetActive(true);
}

}  // namespace

void BuildMainScene(World& world) {
    AdManager* ads = BuildAdManager(world);
    BuildBook(world);
    BuildAudio(world);
    // Before the screens, which read the lives; active for the whole run (its refill check).
    GameObject* lives = world.CreateObject("PlayerLiveData", nullptr, false);
    lives->AddComponent<PlayerLiveData>();
    lives->SetActive(true);

    Canvas* canvas = Canvas::Create(world, "Canvas");
    GameObject& root = canvas->gameObject();
    WoodBackdrop(root);
    GameObject* levelRoot = Filling(root, "levels");

    ScreenBuildOptions screens;
    screens.buildHintButton = [](GameObject& parent) { BuildHintButton(parent); };
    BuildScreens(root, screens);

    LevelTemplateOptions levelOptions;
    if (Resources* resources = world.service<Resources>())
        levelOptions.hotspotSize = HotspotSizeFromBook(*resources);
    levelOptions.hintButton = UIManager::Get<HintButon>();

    GameObject* mgrObj = world.CreateObject("GameMgr", nullptr, false);
    auto* mgr = mgrObj->AddComponent<GameMgr>();
    mgr->pLevel = MakeLevelTemplate(levelOptions);
    mgr->pLevelSample = mgr->pLevel.Instantiate(*levelRoot, false);
    if (auto* levels = UIManager::Get<UILevelListPanel>()) {
        const Handle<GameMgr> weak = mgr;
        levels->startLevel = [weak](int chapterId, int levelId) {
            if (GameMgr* m = weak.get()) m->StartLevel(chapterId, levelId);
        };
    }
    mgrObj->SetActive(true);

    sdk::HouseAdLayer* houseAds = BuildAdLayer(world, *ads);
    // A house banner at the bottom edge takes its strip from the screens, never covering them.
    canvas->gameObject().AddComponent<BannerRoom>()->layer = Handle<sdk::HouseAdLayer>(houseAds);
    // The UI pictures decoded during the boot stay held for the run: those the scene does not
    // show yet (the tutorial's rings, a wrong tap's mark) would otherwise be decoded again on
    // the frame that first shows them.
}

}  // namespace qw::game
