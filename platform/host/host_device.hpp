#pragma once
// The device the host gives the world: the desktop device, with a record of what was asked of
// it (vibrations, URLs opened) for the automation dump.
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/desktop_device.hpp"

namespace qw {

class HostDevice final : public Device {
  public:
    explicit HostDevice(DesktopDeviceOptions options) : desktop_(std::move(options)) {}

    void Vibrate() override {
        ++vibrations_;
        desktop_.Vibrate();
    }
    std::string ModelName() const override { return desktop_.ModelName(); }
    std::string PackageId() const override { return desktop_.PackageId(); }
    bool OpenUrl(std::string_view url) override {
        openedUrls_.emplace_back(url);
        return desktop_.OpenUrl(url);
    }
    Clock& clock() override { return desktop_.clock(); }

    int vibrations() const { return vibrations_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    DesktopDevice& desktop() { return desktop_; }

  private:
    DesktopDevice desktop_;
    int vibrations_ = 0;
    std::vector<std::string> openedUrls_;
};

}  // namespace qw
