#pragma once
// The services of the device the game runs on: vibration, names, opening a URL with the
// system's handler, and the local wall clock.
#include <string>
#include <string_view>

#include "engine/device/clock.hpp"

namespace qw {

class Device {
  public:
    virtual ~Device() = default;

    // A short vibration; nothing when the device cannot vibrate.
    virtual void Vibrate() = 0;
    virtual std::string ModelName() const = 0;
    // The application's package identifier ("com.example.app").
    virtual std::string PackageId() const = 0;
    // Hands an http, https or mailto URL to the system's handler; false when refused or when
    // the handler could not be started.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual Clock& clock() = 0;
};

}  // namespace qw
