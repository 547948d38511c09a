#pragma once
// AnManager: the attribution tracker's gateway, and the start of the progression analytics
// service when it is created. One lives in the scene (ins).
#include <string_view>

#include "engine/core/component.hpp"
#include "sdk/analytics/event_entries.hpp"

namespace qw::game {

class AnManager : public Component {
  public:
    static AnManager* ins;  // set when the object is created

    // A custom event to the attribution tracker, inside the reports' catch (a failure, or no
    // AnManager in the scene, is logged and nothing else happens).
    static void LogEvent(std::string_view eventName);
    // The same with a dictionary of entries, copied into the event's data in their order.
    static void LogEvent(std::string_view eventName, const sdk::EventEntries& eDic);

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    static void LogEventTracker(std::string_view eventName, const sdk::EventEntries& eDic);
};

}  // namespace qw::game
