#include "libcorvane/webservice/event.h"

#include <exception>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"

namespace libcorvane {

int Event::set() noexcept {
    try {
        {
            std::lock_guard lock(mutex_);
            signalled_ = true;
        }
        condition_.notify_one();
        return kSuccess;
    } catch (const std::exception& e) {
        log_error("Cannot lock mutex: %s", e.what());
        return kMutexLock;
    }
}

int Event::wait() noexcept {
    try {
        std::unique_lock lock(mutex_);
        condition_.wait(lock, [this] { return signalled_; });
        signalled_ = false;
        return kSuccess;
    } catch (const std::exception& e) {
        log_error("Cannot wait event: %s", e.what());
        return kEventWait;
    }
}

}  // namespace libcorvane
