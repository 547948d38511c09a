#pragma once
// The ads' part of the main scene: the ad manager (first in the scene, so that its first frame
// comes before any screen looks a unit up) and, built last so that it draws over everything,
// the ad layer: the house ads' canvas and the banner.
//
// The ad service is the setting "ads.service": "house" (the default: the game's own ads, for
// real players) or "scripted" (tests and the headless driver, driven by the ad-sdk command).
#include <memory>
#include <string>

namespace qw {
class World;
}

namespace qw::sdk {
class AdService;
class HouseAdLayer;
}  // namespace qw::sdk

namespace qw::game {

class AdManager;

// The ad manager's object, inactive until BuildAdLayer has given it its service.
AdManager* BuildAdManager(World& world);
// The ad layer with the service the settings name; then starts the manager.
sdk::HouseAdLayer* BuildAdLayer(World& world, AdManager& manager);
// The service the settings name, on the layer for house ads.
std::shared_ptr<sdk::AdService> MakeAdService(World& world, sdk::HouseAdLayer* layer);

}  // namespace qw::game
