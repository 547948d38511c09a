#pragma once
// The executable's command line:
//   quarrelwick [--window WxH] [--demo] [common options]
//   quarrelwick --headless --script FILE [--size WxH] [--fps N] [--draw-every-frame]
//               [--demo] [common options]
// common options: --data-dir DIR, --assets DIR[:DIR...], --set key=value (repeatable),
// --frame-log FILE (each frame's times and phase), --help.
// --window and --size both set the window size (540 x 960 by default).
#include <string>
#include <vector>

namespace qw {

struct CommandLine {
    bool headless = false;
    bool demo = false;
    bool drawEveryFrame = false;
    bool help = false;
    std::string script;
    std::string dataDir;
    std::string frameLog;  // empty: no frame log
    std::vector<std::string> assetRoots;
    std::vector<std::string> settings;  // "key=value"
    int width = 540;
    int height = 960;
    double fps = 60;
};

// False with the reason for an unknown option, a missing or bad value, or --headless
// without --script.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
// "WxH" with both sides 1..16384.
bool ParseSize(const std::string& text, int& width, int& height);
const char* CommandLineUsage();

}  // namespace qw
