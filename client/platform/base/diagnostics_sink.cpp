#include "client/platform/base/diagnostics_sink.h"

#include <memory>

namespace corvane {

namespace {

std::shared_ptr<DiagnosticsSink::Sender>& installed() {
    static std::shared_ptr<DiagnosticsSink::Sender> sender;
    return sender;
}

}  // namespace

void DiagnosticsSink::install(Sender sender) {
    std::shared_ptr<Sender> next;
    if (sender) {
        next = std::make_shared<Sender>(std::move(sender));
    }
    std::atomic_store(&installed(), std::move(next));
}

void DiagnosticsSink::send(const char* type, const std::string& payload) noexcept {
    const auto sender = std::atomic_load(&installed());
    if (!sender) {
        return;
    }
    try {
        (*sender)(type, payload);
    } catch (...) {
        // A failing link loses this message only.
    }
}

}  // namespace corvane
