#pragma once
// SocialLog: starts the social SDK and reports an app activation to it when it is created and
// each time the application comes back from the background; the game's way to send the social
// SDK app events.
#include <string_view>

#include "engine/core/component.hpp"
#include "sdk/analytics/event_entries.hpp"

namespace qw::game {

class SocialLog : public Component {
  public:
    static constexpr std::string_view kInitializedLine = "Social SDK initialized";

    // An app event with a value to sum of 1.0, and no parameters or the given ones.
    void Log(std::string_view logEvent);
    void Log(std::string_view logEvent, const sdk::EventEntries& parameters);

  protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

  private:
    // Activates the app, or starts the SDK with a completion that does (and then writes the
    // start line when `withLine`).
    void ActivateOrInit(bool withLine);
};

}  // namespace qw::game
