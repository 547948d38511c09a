/*
 * Runs an automation script against the engine without a window and turns the outcome into an exit
 * status. The script is read before the host is created, so a bad path fails early, but it is
 * parsed only after the host has started, because parsing uses the automation registry that the
 * installer can extend. The runner then drives the session, with JSON going to stdout and error
 * messages to stderr.
 */
#include "platform/headless/headless_app.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.hpp"
#include "platform/headless/headless_session.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_runner.hpp"
#include "platform/host/engine_host.hpp"
#include "platform/host/frame_log.hpp"

namespace qw {
namespace {

// The whole of a regular file; false with the reason otherwise.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    struct stat st {};
    // Checked before opening, since fopen can succeed on a folder and would wait on a named pipe.
    if (::stat(path.c_str(), &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    char buffer[16384];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    // Saved at once because fclose may overwrite errno.
    const int readError = errno;
    std::fclose(file);
    if (failed) error = std::strerror(readError);
    return !failed;
}

}  // namespace

int RunHeadless(const CommandLine& options, const SceneInstaller& install) {
    // setenv without overwrite keeps drivers chosen by the caller.
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::string text;
    std::string readError;
    if (!ReadFile(options.script, text, readError)) {
        std::fprintf(stderr, "%s: cannot read the script (%s)\n", options.script.c_str(),
                     readError.c_str());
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

    // Declared before the session, which holds a plain pointer to it, so that it is destroyed
    // after the session. It stays null when no log was asked for.
    std::unique_ptr<FrameLog> frameLog;
    if (!options.frameLog.empty()) {
        std::string error;
        frameLog = FrameLog::Open(options.frameLog, error);
        if (!frameLog) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    HeadlessSession session(host, static_cast<float>(1.0 / options.fps), options.drawEveryFrame,
                            frameLog.get());
    if (!host.Start(install)) return 1;

    const Script script = ParseScript(text, options.script, &host.automation());
    if (!script.ok()) {
        // All problems are listed, and no command has run yet, so a faulty script stops before it
        // has any effect.
        for (const ScriptProblem& p : script.problems)
            std::fprintf(stderr, "%s\n", script.Describe(p.line, p.message).c_str());
        return 1;
    }

    ScriptRunner runner(session, [](const std::string& json) {
        // Flushed after each line, so a program reading through a pipe gets every dump as soon as
        // it is made.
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
