#pragma once
// AnalyticsSdk: carries the analytics services as the game ships them (sdk::QueuedAnalytics).
// When it is created it opens the event queue in the user's data folder ("analytics/") and,
// when the setting analyticsCollectorUrl is set, starts uploading there; the four services are
// the world's while it lives.
#include <memory>

#include "engine/core/component.hpp"
#include "sdk/analytics/queued_analytics.hpp"

namespace qw::game {

class AnalyticsSdk : public Component {
  public:
    static constexpr const char* kCollectorSetting = "analyticsCollectorUrl";
    static constexpr const char* kFolderName = "analytics";

    AnalyticsSdk();
    ~AnalyticsSdk() override;

    // The services, while the component lives; nullptr before it is created.
    sdk::QueuedAnalytics* analytics() const { return analytics_.get(); }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<sdk::QueuedAnalytics> analytics_;
};

}  // namespace qw::game
