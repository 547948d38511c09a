/*
 * Parses the arguments from left to right into a local CommandLine, which replaces the caller's
 * only when everything was accepted. Options with a value share one helper that moves the index
 * past it, and window sizes go through ParseSize. A failure returns false with the reason in
 * error. The rule that spans several options is checked after the loop, so their order does not
 * matter.
 */
#include "platform/host/command_line.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/assets/resources.hpp"

namespace qw {
namespace {

bool ParseSide(const std::string& text, int& out) {
    // Digits only, because atoi would skip leading spaces and ignore trailing letters.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // Five digits are enough for 16384 and keep atoi within int: 99999 converts, then fails the
    // range check.
    if (text.size() > 5) return false;
    const int v = std::atoi(text.c_str());
    if (v < 1 || v > 16384) return false;
    out = v;
    return true;
}

}  // namespace

bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x, so 540x960x2 leaves "960x2" as the height, which is refused for its
    // letter.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h)) return false;
    // Written only once both sides are good, so a failed call leaves the caller's size alone.
    width = w;
    height = h;
    return true;
}

const char* CommandLineUsage() {
    return "usage: quarrelwick [--window WxH] [--demo] [options]\n"
           "       quarrelwick --headless --script FILE [--size WxH] [--fps N]\n"
           "                   [--draw-every-frame] [--demo] [options]\n"
           "options: --data-dir DIR  --assets DIR[:DIR...]  --set key=value\n"
           "         --frame-log FILE  --help\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one that starts with dashes. The
        // reference a stays on the option's own element when i moves, so later messages still name
        // the option.
        const auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--demo") {
            cl.demo = true;
        } else if (a == "--draw-every-frame") {
            cl.drawEveryFrame = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--script") {
            if (!value(cl.script)) return false;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return false;
        } else if (a == "--frame-log") {
            if (!value(cl.frameLog)) return false;
        } else if (a == "--assets") {
            if (!value(v)) return false;
            cl.assetRoots = Resources::SplitRoots(v);
            // An empty list must not pass, since in HostOptions it stands for the build's own
            // folders.
            if (cl.assetRoots.empty()) {
                error = "option --assets needs at least one folder";
                return false;
            }
        } else if (a == "--set") {
            if (!value(v)) return false;
            // The search for = comes first, so front() is not called on an empty string. An empty
            // value, as in `key=`, is accepted; an empty key is not.
            if (v.find('=') == std::string::npos || v.front() == '=') {
                error = "option --set takes key=value, not '" + v + "'";
                return false;
            }
            cl.settings.push_back(v);
        } else if (a == "--size" || a == "--window") {
            if (!value(v)) return false;
            if (!ParseSize(v, cl.width, cl.height)) {
                error = "option " + a + " takes WxH (like 540x960), not '" + v + "'";
                return false;
            }
        } else if (a == "--fps") {
            if (!value(v)) return false;
            char* end = nullptr;
            // strtod sets errno on a range error but does not clear it, so an old value would look
            // like a failure.
            errno = 0;
            const double fps = std::strtod(v.c_str(), &end);
            // The end pointer refuses trailing text such as 60fps. An empty value passes that test
            // but converts to 0 and fails the lower bound. isfinite is needed for NaN, which both
            // comparisons would let through.
            if (errno != 0 || end != v.c_str() + v.size() || !std::isfinite(fps) || fps <= 0 ||
                fps > 1000) {
                error = "option --fps takes a number of frames per second (0 < N <= 1000), not '" +
                        v + "'";
                return false;
            }
            cl.fps = fps;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // Help is exempt, so `--headless --help` is accepted without a script.
    if (cl.headless && cl.script.empty() && !cl.help) {
        error = "--headless needs --script FILE";
        return false;
    }
    out = std::move(cl);
    return true;
}

}  // namespace qw
