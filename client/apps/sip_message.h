#pragma once
// A view of one UDP payload read as a SIP message: a request with its method,
// or a response with its status code. Works on views of the payload without
// copying it; the payload must outlive the view.

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

enum class SipMethod : std::uint8_t {
    INVITE,
    ACK,
    BYE,
    CANCEL,
    REGISTER,
    OPTIONS,
    PRACK,
    SUBSCRIBE,
    NOTIFY,
    PUBLISH,
    INFO,
    REFER,
    MESSAGE,
    UPDATE,
};

class SipMessage {
public:
    explicit SipMessage(std::string_view payload) noexcept;

    // A request, a response, or neither (then not SIP).
    bool is_sip() const noexcept { return method.has_value() || status.has_value(); }
    bool is_request() const noexcept { return method.has_value(); }
    bool is_response() const noexcept { return status.has_value(); }

    // The value of the first header line named exactly `name` (surrounding
    // blanks trimmed); empty when there is none.
    std::string_view header(std::string_view name) const noexcept;
    // The text up to the first CR LF, or the whole payload.
    std::string_view first_line() const noexcept;
    // What follows the first empty line (CR LF CR LF); empty when none.
    std::string_view body() const noexcept;

    std::string_view payload;
    std::optional<SipMethod> method;
    std::string_view method_token;
    std::optional<std::uint16_t> status;
};

}  // namespace corvane
