#include "engine/core/worker_threads.hpp"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace qw {

void LowerThisThreadsPriority() {
#if defined(__linux__)
    // On Linux a thread has a nice value of its own: this one alone is lowered.
    const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, thread, 10);
#endif
}

}  // namespace qw
