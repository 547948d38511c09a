#pragma once
// The plain values of the ad service: requests, errors, rewards, the start-up status of the ad
// networks (adapters) and the banner's size and place.
#include <string>
#include <utility>
#include <vector>

namespace qw::sdk {

// What an ad object is for.
enum class AdFormat { Interstitial, Rewarded, Banner };
const char* AdFormatName(AdFormat format);

// Why a load or a show failed. Codes follow the usual mobile ad networks.
struct AdError {
    enum Code {
        kInternalError = 0,
        kInvalidRequest = 1,
        kNetworkError = 2,
        kNoFill = 3,
        kAlreadyShown = 4,
        kNotReady = 5,
        kShutDown = 6,
    };
    int code = kInternalError;
    std::string message;
};

// What a rewarded ad grants; the game decides what the reward is worth.
struct Reward {
    std::string type = "reward";
    double amount = 1;
};

// A request for an ad. Nothing is set on it: the game asks for whatever fits the unit.
struct AdRequest {
    class Builder {
      public:
        AdRequest Build() const { return {}; }
    };
};

// The test devices: requests from these get test ads only.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    class Builder;
};

class RequestConfiguration::Builder {
  public:
    Builder& SetTestDeviceIds(std::vector<std::string> ids) {
        config_.testDeviceIds = std::move(ids);
        return *this;
    }
    RequestConfiguration build() const { return config_; }

  private:
    RequestConfiguration config_;
};

enum class AdapterState : int { NotReady = 0, Ready = 1 };

struct AdapterStatus {
    AdapterState initializationState = AdapterState::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// The status the service hands to the completion of its start-up: each ad network by name, in
// the order the service knows them.
struct InitializationStatus {
    std::vector<std::pair<std::string, AdapterStatus>> adapterStatusMap;
};

// A banner's size in density-independent pixels of a phone; the standard one is 320 x 50.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

}  // namespace qw::sdk
