#pragma once
// Why a web-service request failed, as far as the library can tell. The
// completion callbacks still see error 1 for any failed request; while a
// completion runs, delivered_request_failure() names the cause, so that a
// failure the user sees can say whether the service was out of reach or
// answered badly.

#include <cstdint>

namespace libcorvane {

enum class RequestFailure : std::uint8_t {
    kNone,
    kCannotConnect,         // no connection, or it ended before any reply
    kUntrustedCertificate,  // the service's certificate chain is not trusted
    kNoAnswerInTime,        // the connection or the reply timed out
    kDamagedReply,          // a reply came, but cut off or malformed
    kCertificateNameMismatch,  // a trusted certificate, but for another name
    kCertificateExpired,       // a trusted certificate past its end
};

// "Cannot connect to the service" and the like; empty for kNone.
const char* request_failure_text(RequestFailure failure) noexcept;

// The cause of the failed request whose completion runs on this thread;
// kNone outside a completion or when the cause is unknown.
RequestFailure delivered_request_failure() noexcept;

// Names the cause for the completions run while it lives (host thread).
class DeliveringRequestFailure {
public:
    explicit DeliveringRequestFailure(RequestFailure failure) noexcept;
    ~DeliveringRequestFailure();
    DeliveringRequestFailure(const DeliveringRequestFailure&) = delete;
    DeliveringRequestFailure& operator=(const DeliveringRequestFailure&) = delete;

private:
    RequestFailure previous_;
};

// The text of `code` with the cause added, "<text> (<cause>)", for a
// code 1 (the failure of a request) while a completion names a cause;
// otherwise the text of `code` alone. Never null; the text lives until the
// next call on this thread.
const char* failed_request_text(int code) noexcept;
// The text of code 1 with `failure` added, as above.
const char* failed_request_text(int code, RequestFailure failure) noexcept;

}  // namespace libcorvane
