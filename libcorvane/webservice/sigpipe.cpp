#include "libcorvane/webservice/sigpipe.h"

#include <pthread.h>
#include <signal.h>

namespace libcorvane {

void block_sigpipe_on_this_thread() noexcept {
    thread_local bool blocked = false;
    if (blocked) {
        return;
    }
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    blocked = pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0;
}

}  // namespace libcorvane
