#include "client/apps/sdp.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace corvane {

namespace {

constexpr std::string_view kBreaks = " \r\n";

std::string_view token_at(std::string_view text, std::size_t from) {
    if (from >= text.size()) {
        return {};
    }
    const auto rest = text.substr(from);
    return rest.substr(0, rest.find_first_of(kBreaks));
}

}  // namespace

std::string_view sdp_line(std::string_view body, char letter) {
    std::size_t at = 0;
    while (at < body.size()) {
        auto end = body.find("\r\n", at);
        const auto line = body.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (!line.empty() && line.front() == letter) {
            if (line.size() < 2) {
                throw std::out_of_range("SDP line too short");
            }
            auto value = line.substr(2);
            const auto last = value.find_last_not_of(kBreaks);
            return last == std::string_view::npos ? std::string_view() : value.substr(0, last + 1);
        }
        if (end == std::string_view::npos) {
            break;
        }
        at = end + 2;
    }
    return {};
}

SdpConnection parse_sdp_connection(std::string_view value) {
    if (value.empty()) {
        throw std::runtime_error("No net type found");
    }
    SdpConnection connection;
    connection.net_type = token_at(value, 0);
    const auto first = value.find(' ');
    if (first == std::string_view::npos) {
        throw std::runtime_error("No address type found");
    }
    connection.address_type = token_at(value, first + 1);
    const auto second = value.find(' ', first + 1);
    if (second == std::string_view::npos) {
        throw std::runtime_error("No connection address found");
    }
    connection.address = token_at(value, second + 1);
    return connection;
}

std::string_view parse_sdp_media(std::string_view value) {
    if (value.empty()) {
        throw std::runtime_error("No media description found");
    }
    const auto first = value.find(' ');
    if (first == std::string_view::npos) {
        throw std::runtime_error("No port found");
    }
    return token_at(value, first + 1);
}

std::uint16_t parse_sdp_port(std::string_view token) {
    // A port comes from the network: read it without any sign or wrap. The
    // "<port>/<number of ports>" form (RFC 4566) names its first port.
    const auto bad = [token] {
        return std::invalid_argument("Bad media port: \"" + std::string(token.substr(0, 16)) + "\"");
    };
    const auto slash = token.find('/');
    const auto port = token.substr(0, slash);
    unsigned value = 0;
    const auto [stop, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || error != std::errc() || stop != port.data() + port.size() || value > 65535) {
        throw bad();
    }
    if (slash != std::string_view::npos) {
        const auto count_text = token.substr(slash + 1);
        unsigned count = 0;
        const auto [end, count_error] =
            std::from_chars(count_text.data(), count_text.data() + count_text.size(), count);
        if (count_text.empty() || count_error != std::errc() || end != count_text.data() + count_text.size() ||
            count == 0) {
            throw bad();
        }
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace corvane
