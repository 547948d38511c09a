/*
 * Owns the queued analytics while the component lives and publishes its services in the world.
 * Creation requires the user data folder and the device; settings are optional, and without them
 * the collector address keeps its default. The world is handed addresses inside the owned object,
 * which fixes the order of the teardown.
 */
#include "game/analytics/analytics_sdk.hpp"

#include "engine/automation/settings.hpp"
#include "engine/core/assert.hpp"
#include "engine/core/world.hpp"
#include "engine/device/device.hpp"
#include "engine/store/user_data_dir.hpp"
#include "game/analytics/analytics_services.hpp"

namespace qw::game {

AnalyticsSdk::AnalyticsSdk() = default;
AnalyticsSdk::~AnalyticsSdk() = default;

void AnalyticsSdk::OnCreate() {
    const UserDataFolder* data = world().service<UserDataFolder>();
    Device* device = world().service<Device>();
    QW_ASSERT(data, "AnalyticsSdk: the host gives the world no user data folder");
    QW_ASSERT(device, "AnalyticsSdk: the host gives the world no device (its clock dates events)");
    sdk::QueuedAnalyticsOptions options;
    options.folder = data->path + "/" + kFolderName;
    if (const Settings* settings = world().service<Settings>())
        options.collectorUrl = settings->Get(kCollectorSetting);
    // The queue's and the uploader's threads hand their news to the frame's start.
    analytics_ = std::make_unique<sdk::QueuedAnalytics>(
        std::move(options), device->clock(),
        [queue = world().mainThread()](std::function<void()> job) { queue->Post(std::move(job)); });
    InstallAnalyticsServices(world(), *analytics_);
}

void AnalyticsSdk::OnDestroy() {
    // The services leave the world before their owner is destroyed; the other way round the world
    // would briefly hold dangling pointers.
    RemoveAnalyticsServices(world());
    analytics_.reset();
}

}  // namespace qw::game
