#pragma once
// The device services of a desktop machine: rumble on an SDL haptic device when there is one,
// the model name from the firmware's product name (or the machine type), the package id from
// the settings, URLs opened with the system's handler, and the system clock.
#include <string>

#include "engine/device/device.hpp"
#include "engine/device/url_launcher.hpp"
#include "engine/sdl/haptic_rumble.hpp"

namespace qw {

struct DesktopDeviceOptions {
    std::string packageId;
    // The program that opens URLs; it gets the URL as its one argument.
    std::string urlHandler = "xdg-open";
    // Holds the model name; when missing or blank, uname's machine type is used.
    std::string productNameFile = "/sys/devices/virtual/dmi/id/product_name";
    // When not empty, the model name reported instead (automation: a phone's name).
    std::string modelName{};
    // The wall clock; the system clock when null. It must outlive the device.
    Clock* clock = nullptr;
};

class DesktopDevice final : public Device {
  public:
    explicit DesktopDevice(DesktopDeviceOptions options);

    void Vibrate() override;
    std::string ModelName() const override { return modelName_; }
    std::string PackageId() const override { return packageId_; }
    bool OpenUrl(std::string_view url) override { return urls_.Open(url); }
    Clock& clock() override { return *clock_; }

    // Blocks until the URL handlers started so far have exited.
    void WaitForUrlHandlers() { urls_.WaitForHandlers(); }

  private:
    std::string packageId_;
    std::string modelName_;
    SystemClock systemClock_;
    Clock* clock_;
    UrlLauncher urls_;
    HapticRumble rumble_;
};

// The trimmed contents of `productNameFile`, else uname's machine type, else "unknown".
std::string ReadModelName(const std::string& productNameFile);

}  // namespace qw
