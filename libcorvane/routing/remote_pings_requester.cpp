#include "libcorvane/routing/remote_pings_requester.h"

#include <memory>

#include "libcorvane/routing/network_map.h"
#include "libcorvane/webservice/http_request.h"
#include "libcorvane/webservice/web_service.h"
#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {
namespace {

void on_remote_pings(int error, const std::shared_ptr<RemotePings>& pings,
                     const std::shared_ptr<HttpRequestUserData>&) {
    NetworkMap::on_remote_pings_received(error, pings);
}

}  // namespace

int queue_remote_pings_request() {
    auto request = std::make_shared<HttpRequest>(0, webservice_settings().remote_pings_path);
    request->on_remote_pings = &on_remote_pings;
    return WebService::enqueue_request(std::move(request));
}

}  // namespace libcorvane
