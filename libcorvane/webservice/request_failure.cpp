/*
 * Puts failure causes into words and carries the cause of a failed request to the code run by its
 * completion. The cause sits in a thread-local variable for as long as a DeliveringRequestFailure
 * lives, so callbacks need no extra parameter; failed_request_text reads it from there.
 */
#include "libcorvane/webservice/request_failure.h"

#include <exception>
#include <string>

#include "libcorvane/api/errors.h"

namespace libcorvane {
namespace {

thread_local RequestFailure t_delivered = RequestFailure::kNone;

}  // namespace

const char* request_failure_text(RequestFailure failure) noexcept {
    switch (failure) {
    case RequestFailure::kNone: return "";
    case RequestFailure::kCannotConnect: return "Cannot connect to the service";
    case RequestFailure::kUntrustedCertificate: return "The service's certificate is not trusted";
    case RequestFailure::kNoAnswerInTime: return "The service did not answer in time";
    case RequestFailure::kDamagedReply: return "The service's reply is damaged";
    case RequestFailure::kCertificateNameMismatch: return "The service's certificate is for another name";
    case RequestFailure::kCertificateExpired: return "The service's certificate has expired";
    }
    return "";
}

RequestFailure delivered_request_failure() noexcept {
    return t_delivered;
}

// The old cause is kept, so these objects nest: when an inner one ends, the outer one's cause is
// back. Each must end on the thread that made it.
DeliveringRequestFailure::DeliveringRequestFailure(RequestFailure failure) noexcept : previous_(t_delivered) {
    t_delivered = failure;
}

DeliveringRequestFailure::~DeliveringRequestFailure() {
    t_delivered = previous_;
}

const char* failed_request_text(int code) noexcept {
    return failed_request_text(code, delivered_request_failure());
}

const char* failed_request_text(int code, RequestFailure failure) noexcept {
    if (code != kException || failure == RequestFailure::kNone) {
        return error_text(code);
    }
    thread_local std::string text;
    // Building the text may run out of memory. An exception leaving this noexcept function would
    // end the process, so the plain text is returned instead.
    try {
        text = std::string(error_text(code)) + " (" + request_failure_text(failure) + ")";
    } catch (const std::exception&) {
        return error_text(code);
    }
    return text.c_str();
}

}  // namespace libcorvane
