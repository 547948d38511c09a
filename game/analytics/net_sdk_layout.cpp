/*
 * Builds the object tree that carries the outside services while it is inactive, then switches on
 * its root, which lets NetSdkManager wake the children in order.
 */
#include "game/analytics/net_sdk_layout.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/analytics/an_manager.hpp"
#include "game/analytics/analytics_sdk.hpp"
#include "game/analytics/net_sdk_manager.hpp"
#include "game/analytics/social_log.hpp"

namespace qw::game {

void BuildNetSdkManager(World& world) {
    GameObject* root = world.CreateObject("NetSdkManager", nullptr, false);
    GameObject* services = root->AddChild("AnalyticsSdk", false);
    services->AddComponent<AnalyticsSdk>();
    GameObject* gateways = root->AddChild("AnManager", false);
    gateways->AddComponent<AnManager>();
    gateways->AddComponent<SocialLog>();
    // The list has to be filled before the root goes active, because NetSdkManager::OnCreate walks
    // it once.
    root->AddComponent<NetSdkManager>()->activeObjs = {services, gateways};
    root->SetActive(true);
}

}  // namespace qw::game
