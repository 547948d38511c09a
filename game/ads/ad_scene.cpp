/*
 * Sets up the ads' share of the scene in two steps and chooses the service behind it.
 * BuildAdManager makes the manager's object and moves it to the front of its siblings;
 * BuildAdLayer later builds the canvas, gives the manager its service and only then activates it.
 * The house service receives a function that works out the creatives from the player's chapter at
 * each call, while the story lines are read once, when the service is made.
 */
#include "game/ads/ad_scene.hpp"

#include "engine/assets/resources.hpp"
#include "engine/automation/settings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/ad_banner_view.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/house_ad_inventory.hpp"
#include "game/ads/house_ad_views.hpp"
#include "game/content/game_data.hpp"
#include "game/content/player_data.hpp"
#include "sdk/ads/house/house_ad_layer.hpp"
#include "sdk/ads/house/house_ad_service.hpp"
#include "sdk/ads/scripted/scripted_ad_service.hpp"

namespace qw::game {
namespace {

// The chapters ahead of the player, asked at every load.
sdk::HouseAdInventory Inventory(World& world) {
    std::map<int, std::vector<std::string>> lines;
    if (Resources* resources = world.service<Resources>()) lines = LoadHouseAdLines(*resources);
    // The function keeps its own copy of the lines, so it needs neither the resources nor the
    // world later. With no book loaded it returns an empty list.
    return [lines] {
        if (!GameData::Ins || !GameData::Ins->Book) return std::vector<sdk::HouseAdCreative>{};
        return HouseAdCreatives(*GameData::Ins->Book, PlayerData::Ins().PlayChapterId(), lines);
    };
}

}  // namespace

AdManager* BuildAdManager(World& world) {
    GameObject* obj = world.CreateObject("AdManager", nullptr, false);
    obj->SetAsFirstSibling();
    return obj->AddComponent<AdManager>();
}

std::shared_ptr<sdk::AdService> MakeAdService(World& world, sdk::HouseAdLayer* layer) {
    const Settings* settings = world.service<Settings>();
    const std::string kind = settings ? settings->Get("ads.service", "house") : "house";
    if (kind == "scripted") return std::make_shared<sdk::ScriptedAdService>(world.mainThread());
    if (kind != "house")
        Log::Error("setting 'ads.service': '" + kind + "' is neither 'house' nor 'scripted'; " +
                   "the house ads serve");
    const sdk::HouseAdSettings houseSettings =
        settings ? sdk::HouseAdSettings::From(*settings) : sdk::HouseAdSettings{};
    return std::make_shared<sdk::HouseAdService>(world.mainThread(), houseSettings,
                                                 Inventory(world), layer);
}

sdk::HouseAdLayer* BuildAdLayer(World& world, AdManager& manager) {
    Canvas* canvas = Canvas::Create(world, "AdLayer");
    GameObject& root = canvas->gameObject();
    // The root stays inactive until the layer has its templates and the banner view is added, so
    // the layer is not active without the builders it needs.
    root.SetActive(false);
    auto* layer = root.AddComponent<sdk::HouseAdLayer>();
    layer->templates = HouseAdTemplates();
    root.AddComponent<AdBannerView>();
    root.SetActive(true);

    // The service has to be in place before the next line makes the manager active.
    manager.adSdk = MakeAdService(world, layer);
    manager.gameObject().SetActive(true);
    return layer;
}

}  // namespace qw::game
