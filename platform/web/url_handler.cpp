// The browser runs no programs. The one program the game starts is the URL handler (the
// setting "urlHandler", started with the URL as its one argument, after the engine checked the
// URL: http, https or mailto only). In the browser the handler named kWebUrlHandler opens the
// URL in a new tab (mailto: in the mail program); any other program cannot be started.
#include <spawn.h>

#include <cerrno>
#include <cstring>

#include "platform/web/web_app.hpp"

extern "C" void qw_page_open_url(const char* url);

extern "C" int posix_spawnp(pid_t* pid, const char* file, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const argv[], char* const[]) {
    if (!file || std::strcmp(file, qw::kWebUrlHandler) != 0 || !argv || !argv[0] || !argv[1])
        return ENOSYS;
    qw_page_open_url(argv[1]);
    // No process: waiting for it finds no child, which the launcher takes as finished.
    if (pid) *pid = 0;
    return 0;
}
