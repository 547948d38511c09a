#include "platform/headless/headless_app.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "platform/headless/headless_session.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_runner.hpp"
#include "platform/host/engine_host.hpp"

namespace qw {
namespace {

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return !in.bad();
}

}  // namespace

int RunHeadless(const CommandLine& options, const SceneInstaller& install) {
    // setenv without overwrite keeps drivers chosen by the caller.
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::string text;
    if (!ReadFile(options.script, text)) {
        std::fprintf(stderr, "%s: cannot read the script\n", options.script.c_str());
        return 1;
    }

    HostOptions hostOptions;
    hostOptions.headless = true;
    hostOptions.assetRoots = options.assetRoots;
    hostOptions.dataDir = options.dataDir;
    hostOptions.settingOverrides = options.settings;
    EngineHost host(hostOptions);
    host.SetScreenSize(options.width, options.height);
    host.SetRenderer(SdlRenderer::CreateHeadless(options.width, options.height));
    if (!host.renderer()) return 1;

    HeadlessSession session(host, static_cast<float>(1.0 / options.fps), options.drawEveryFrame);
    if (!host.Start(install)) return 1;

    const Script script = ParseScript(text, options.script, &host.automation());
    if (!script.ok()) {
        for (const ScriptProblem& p : script.problems)
            std::fprintf(stderr, "%s\n", script.Describe(p.line, p.message).c_str());
        return 1;
    }

    ScriptRunner runner(session, [](const std::string& json) {
        std::fwrite(json.data(), 1, json.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    if (std::string error = runner.Run(script); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace qw
