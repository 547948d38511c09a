// quarrelwick: the game in a window, or headless under an automation script.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/demo/demo_scene.hpp"
#include "platform/headless/headless_app.hpp"
#include "platform/host/command_line.hpp"
#include "platform/host/engine_host.hpp"
#include "platform/main/install_game.hpp"
#include "platform/sdl/desktop_app.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_app.hpp"
#endif

namespace {

// The game's scenes, or the engine's demo scene when asked for.
qw::SceneInstaller ChooseScenes(const qw::CommandLine& options) {
    if (options.demo) return qw::demo::InstallDemo;
    // SceneInstaller takes the host while InstallGame takes only its world, so the lambda bridges
    // the two and passes the first scene's index back.
    return [](qw::EngineHost& host) { return qw::game::InstallGame(host.world()); };
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    qw::CommandLine options;
    std::string error;
    // Parsing comes before the help check since it fills options; a bad command line prints the
    // reason and the usage to stderr and gives 2, while asked-for help goes to stdout and gives 0.
    if (!qw::ParseCommandLine(args, options, error)) {
        std::fprintf(stderr, "quarrelwick: %s\n%s", error.c_str(), qw::CommandLineUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(qw::CommandLineUsage(), stdout);
        return 0;
    }
    const qw::SceneInstaller install = ChooseScenes(options);
#ifdef __EMSCRIPTEN__
    // In the browser build this return ends main, so options.headless has no say here.
    return qw::RunWeb(options, install);
#endif
    return options.headless ? qw::RunHeadless(options, install) : qw::RunDesktop(options, install);
}
