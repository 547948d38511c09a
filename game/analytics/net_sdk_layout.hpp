#pragma once
// The holder of the outside services in a scene: a root "NetSdkManager" whose NetSdkManager
// switches on, in order, "AnalyticsSdk" (the services) and "AnManager" (AnManager and
// SocialLog, which start the progression service and the social SDK).
namespace qw {
class World;
}

namespace qw::game {

void BuildNetSdkManager(World& world);

}  // namespace qw::game
