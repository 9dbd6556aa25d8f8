#pragma once
// The client's record of one final server, as the initial data carries it.
// The client network map builds on it.

#include <QString>

#include <cstdint>
#include <string>

namespace corvane {

struct FinalServer {
    std::int32_t id = 0;
    QString name;
    std::string alias;
    std::string group_alias;
    std::string country_code;
    std::uint8_t continent = 0;
    bool can_proxify_ipv6 = false;
};

}  // namespace corvane
