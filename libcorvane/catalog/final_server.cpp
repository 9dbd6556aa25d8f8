#include "libcorvane/catalog/final_server.h"

#include <boost/numeric/conversion/cast.hpp>

#include <stdexcept>

#include "libcorvane/catalog/country_table.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {

FinalServer::FinalServer(const void* bytes, std::size_t count) {
    Corvane_WebService_Protocol_L2::FinalServer message;
    if (!message.ParseFromArray(bytes, boost::numeric_cast<int>(count))) {
        throw std::runtime_error("Cannot deserialize final server");
    }
    id = FinalServerID{static_cast<std::uint32_t>(message.id())};
    alias = message.alias();
    name = message.name();
    country_code = message.country_code();
    group_alias = message.group_alias();
    can_proxify_ipv6 = message.can_proxify_ipv6();
    git_branch = message.git_branch();
    continent = country_code_to_continent(country_code);
    if (continent == 0) {
        throw std::runtime_error("Bad continent");
    }
}

}  // namespace libcorvane
