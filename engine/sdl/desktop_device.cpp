/*
 * Supplies the desktop device's start-up choices and its vibration. The constructor settles the
 * model name and the clock once, so later calls just return them.
 */
#include "engine/sdl/desktop_device.hpp"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace qw {
namespace {

constexpr float kVibrateStrength = 0.8f;
constexpr unsigned kVibrateMilliseconds = 400;

// Text with nothing but white space gives "". Otherwise the ends are cut by index: "  X1 \n" has
// first = 2 and its last kept character at 3, so 2 characters remain.
std::string Trimmed(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

std::string ReadModelName(const std::string& productNameFile) {
    std::ifstream file(productNameFile);
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        std::string name = Trimmed(text.str());
        if (!name.empty()) return name;
    }
    utsname info{};
    // Reached when the file cannot be opened, is empty or holds only blanks.
    if (::uname(&info) == 0 && info.machine[0] != '\0') return info.machine;
    return "unknown";
}

DesktopDevice::DesktopDevice(DesktopDeviceOptions options)
    : packageId_(std::move(options.packageId)),
      modelName_(options.modelName.empty() ? ReadModelName(options.productNameFile)
                                           : std::move(options.modelName)),
      clock_(options.clock ? options.clock : &systemClock_),
      urls_(std::move(options.urlHandler)) {}

void DesktopDevice::Vibrate() {
    rumble_.Play(kVibrateStrength, kVibrateMilliseconds);
}

}  // namespace qw
