// The services as the game ships them, brought up by the holder a scene places: the record in
// the user's data folder, the services of the world while the holder lives.
#include "game/analytics/analytics_sdk.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/automation/settings.hpp"
#include "engine/core/log.hpp"
#include "engine/device/recording_device.hpp"
#include "engine/store/user_data_dir.hpp"
#include "game/analytics/analytics_services.hpp"
#include "game/analytics/event_catalogue.hpp"
#include "game/analytics/net_sdk_layout.hpp"
#include "tests/support/temp_folder.hpp"

namespace qw::game {
namespace {

// Members are built from the top down, so dir must stand before data, whose path is made from it.
// The world gets plain pointers to the members above it, which therefore have to outlive whatever
// it holds.
struct HostedWorld {
    qw::test::TempFolder dir;
    UserDataFolder data{dir.File("data")};
    RecordingDevice device;
    Settings settings;
    LogCapture log;
    World world;

    HostedWorld() {
        world.SetService<UserDataFolder>(&data);
        world.SetService<Device>(&device);
        world.SetService<Settings>(&settings);
    }
    // Ends the components while the data folder, device and settings they may still use exist.
    ~HostedWorld() { world.DestroyAllNow(); }

    // "service event" of each line of the record, in order.
    std::vector<std::string> Record() const {
        // Reads the first numbered file of the record, so events written to a later file would not
        // show up here.
        std::vector<std::string> out;
        std::istringstream lines(
            qw::test::ReadText(dir.File("data/analytics/events-000000000001.jsonl")));
        for (std::string line; std::getline(lines, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            out.push_back(event["service"].get<std::string>() + " " +
                          event["event"].get<std::string>());
        }
        return out;
    }
};

TEST(AnalyticsSdk, TheHolderStartsTheServicesTheProgressionServiceAndTheSocialSdk) {
    HostedWorld h;
    BuildNetSdkManager(h.world);
    ASSERT_NE(h.world.service<sdk::AttributionTracker>(), nullptr);
    h.world.Step(1.f / 60);  // the social SDK's start completes at the next frame's start
    ReportHint(h.world, 1, 2);
    EXPECT_EQ(h.Record(),
              (std::vector<std::string>{"progression initialize", "social initialize",
                                        "social activate_app", "standard-events hint"}));
    EXPECT_TRUE(h.log.HasInfo("Social SDK initialized"));
    // GoogleTest evaluates the streamed part only when the check fails, so errors()[0] is not read
    // from an empty list.
    EXPECT_TRUE(h.log.errors().empty()) << h.log.errors()[0];
}

TEST(AnalyticsSdk, ItsServicesAreTheWorldsOnlyWhileItLives) {
    HostedWorld h;
    GameObject* obj = h.world.CreateObject("AnalyticsSdk");
    AnalyticsSdk* sdk = obj->AddComponent<AnalyticsSdk>();
    ASSERT_NE(sdk->analytics(), nullptr);
    EXPECT_EQ(h.world.service<sdk::StandardEventsService>(), &sdk->analytics()->standardEvents());
    // With no collector setting the events are still queued on disk, but no uploader runs.
    EXPECT_FALSE(sdk->analytics()->uploading());
    EXPECT_EQ(sdk->analytics()->queue().folder(), h.dir.File("data/analytics"));
    h.world.Destroy(obj);
    // Destroy marks the object; the step lets the removal finish, and with it the services leave
    // the world.
    h.world.Step(1.f / 60);
    EXPECT_EQ(h.world.service<sdk::StandardEventsService>(), nullptr);
    // A report after the holder is gone must end in a logged error, not in a call through a stale
    // service pointer.
    ReportHint(h.world, 1, 2);
    EXPECT_TRUE(h.log.HasError("is not started"));
}

TEST(AnalyticsSdk, TheCollectorSettingStartsTheUploader) {
    HostedWorld h;
    // Has to be set before the component is added, because the holder starts its services at that
    // moment. The check looks at the uploading flag alone, so nothing needs to answer at the other
    // end.
    h.settings.Set(AnalyticsSdk::kCollectorSetting, "http://127.0.0.1:9/events");
    AnalyticsSdk* sdk = h.world.CreateObject("AnalyticsSdk")->AddComponent<AnalyticsSdk>();
    EXPECT_TRUE(sdk->analytics()->uploading());
}

}  // namespace
}  // namespace qw::game
