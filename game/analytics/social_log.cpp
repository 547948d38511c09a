#include "game/analytics/social_log.hpp"

#include "engine/core/callback.hpp"
#include "engine/core/log.hpp"
#include "game/analytics/analytics_services.hpp"
#include "game/analytics/event_catalogue.hpp"

namespace qw::game {

void SocialLog::OnCreate() {
    ActivateOrInit(true);
}

void SocialLog::OnApplicationPause(bool paused) {
    if (!paused) ActivateOrInit(false);
}

void SocialLog::ActivateOrInit(bool withLine) {
    // The SDK's calls can fail like any report's; a failure is logged and the game goes on.
    RunCaught([this, withLine] {
        sdk::SocialSdk& social = AnalyticsServicesOf(world()).social;
        if (social.IsInitialized()) {
            social.ActivateApp();
            return;
        }
        // The completion comes on a later frame: it finds the SDK again then, and does nothing
        // once this component is gone.
        const WeakCallback<> done(this, [this, withLine] {
            RunCaught([this, withLine] {
                AnalyticsServicesOf(world()).social.ActivateApp();
                if (withLine) qw::Log::Info(kInitializedLine);
            });
        });
        social.Init([done] { done(); });
    });
}

void SocialLog::Log(std::string_view logEvent) {
    Log(logEvent, {});
}

void SocialLog::Log(std::string_view logEvent, const sdk::EventEntries& parameters) {
    RunCaught([&] { AnalyticsServicesOf(world()).social.LogAppEvent(logEvent, 1.0, parameters); });
}

}  // namespace qw::game
