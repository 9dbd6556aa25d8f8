#include "client/apps/sip_message.h"

#include <array>
#include <utility>

namespace corvane {

namespace {

constexpr std::array<std::pair<std::string_view, SipMethod>, 14> kMethods{{
    {"INVITE", SipMethod::INVITE},
    {"ACK", SipMethod::ACK},
    {"BYE", SipMethod::BYE},
    {"CANCEL", SipMethod::CANCEL},
    {"REGISTER", SipMethod::REGISTER},
    {"OPTIONS", SipMethod::OPTIONS},
    {"PRACK", SipMethod::PRACK},
    {"SUBSCRIBE", SipMethod::SUBSCRIBE},
    {"NOTIFY", SipMethod::NOTIFY},
    {"PUBLISH", SipMethod::PUBLISH},
    {"INFO", SipMethod::INFO},
    {"REFER", SipMethod::REFER},
    {"MESSAGE", SipMethod::MESSAGE},
    {"UPDATE", SipMethod::UPDATE},
}};

constexpr std::string_view kBreaks = " \r\n";
constexpr std::string_view kBlanks = " \r\n";

// From `from` up to the next space, CR or LF.
std::string_view token_at(std::string_view text, std::size_t from) noexcept {
    if (from >= text.size()) {
        return {};
    }
    const auto rest = text.substr(from);
    return rest.substr(0, rest.find_first_of(kBreaks));
}

std::string_view trim(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool starts_with_at(std::string_view text, std::size_t from, std::string_view prefix) noexcept {
    return from <= text.size() && text.substr(from).starts_with(prefix);
}

}  // namespace

SipMessage::SipMessage(std::string_view bytes) noexcept : payload(bytes) {
    const auto first = token_at(payload, 0);
    for (const auto& [text, value] : kMethods) {
        if (first != text) {
            continue;
        }
        // "<METHOD> sip:<uri> SIP/<version>"; the spaces may lie anywhere.
        const auto space = payload.find(' ');
        if (space == std::string_view::npos || !starts_with_at(payload, space + 1, "sip:")) {
            return;
        }
        const auto next = payload.find(' ', space + 1);
        if (next == std::string_view::npos || !starts_with_at(payload, next + 1, "SIP/")) {
            return;
        }
        method = value;
        method_token = first;
        return;
    }
    if (!payload.starts_with("SIP/")) {
        return;
    }
    const auto space = payload.find(' ');
    if (space == std::string_view::npos) {
        return;
    }
    const auto code = token_at(payload, space + 1);
    if (code.empty()) {
        return;
    }
    std::uint32_t value = 0;
    for (const char c : code) {
        if (c < '0' || c > '9') {
            return;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        if (value > 0xFFFF) {
            return;
        }
    }
    status = static_cast<std::uint16_t>(value);
}

std::string_view SipMessage::header(std::string_view name) const noexcept {
    auto at = payload.find("\r\n");
    if (at == std::string_view::npos) {
        return {};
    }
    at += 2;
    while (true) {
        const auto end = payload.find("\r\n", at);
        if (end == std::string_view::npos || end == at) {
            return {};
        }
        const auto line = payload.substr(at, end - at);
        if (line.starts_with(name)) {
            const auto colon = line.find(':');
            if (trim(line.substr(0, colon)) == name) {
                return colon == std::string_view::npos ? std::string_view() : trim(line.substr(colon + 1));
            }
        }
        at = end + 2;
    }
}

std::string_view SipMessage::first_line() const noexcept {
    return payload.substr(0, payload.find("\r\n"));
}

std::string_view SipMessage::body() const noexcept {
    const auto end = payload.find("\r\n\r\n");
    return end == std::string_view::npos ? std::string_view() : payload.substr(end + 4);
}

}  // namespace corvane
