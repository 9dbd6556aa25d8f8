#include "libcorvane/routing/remote_pings_requester.h"

#include "libcorvane/api/errors.h"

namespace libcorvane {

int queue_remote_pings_request_standin() {
    return kNotInitialized;
}

}  // namespace libcorvane
