/*
 * Keeps a single holder alive across scene loads and has it activate the service objects in list
 * order.
 */
#include "game/analytics/net_sdk_manager.hpp"

#include "engine/core/assert.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace qw::game {

NetSdkManager* NetSdkManager::ins = nullptr;

void NetSdkManager::OnCreate() {
    if (ins) {
        world().Destroy(&gameObject());
        return;
    }
    ins = this;
    world().KeepAcrossSceneLoads(&gameObject());
    for (const Handle<GameObject>& obj : activeObjs) {
        QW_ASSERT(obj.get(), "NetSdkManager: an object of activeObjs is missing");
        obj->SetActive(true);
    }
}

void NetSdkManager::OnDestroy() {
    // The check keeps a duplicate's destruction from clearing the pointer to the surviving holder.
    if (ins == this) ins = nullptr;
}

}  // namespace qw::game
