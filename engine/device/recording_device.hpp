#pragma once
// A device for tests: records every vibration and opened URL and answers with configured
// values. Its clock is its own fake clock unless another clock is given.
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/device.hpp"

namespace qw {

class RecordingDevice final : public Device {
  public:
    RecordingDevice() : clock_(&fakeClock_) {}
    // `clock` must outlive the device.
    explicit RecordingDevice(Clock& clock) : clock_(&clock) {}

    void Vibrate() override { ++vibrations_; }
    std::string ModelName() const override { return modelName_; }
    std::string PackageId() const override { return packageId_; }
    // Records the URL whatever the configured answer.
    bool OpenUrl(std::string_view url) override {
        openedUrls_.emplace_back(url);
        return openUrlResult_;
    }
    Clock& clock() override { return *clock_; }

    int vibrations() const { return vibrations_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    // The device's own clock (the one clock() returns when no other was given).
    FakeClock& fakeClock() { return fakeClock_; }

    void SetModelName(std::string name) { modelName_ = std::move(name); }
    void SetPackageId(std::string id) { packageId_ = std::move(id); }
    void SetOpenUrlResult(bool result) { openUrlResult_ = result; }

  private:
    FakeClock fakeClock_;
    Clock* clock_;
    int vibrations_ = 0;
    std::vector<std::string> openedUrls_;
    std::string modelName_ = "Recording Device";
    std::string packageId_ = "com.example.recording";
    bool openUrlResult_ = true;
};

}  // namespace qw
