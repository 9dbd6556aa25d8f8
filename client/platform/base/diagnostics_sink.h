#pragma once
// Where this layer's diagnostics-link messages go. The start-up code connects
// it to the diagnostics link once that exists; until then messages are
// dropped, as they are whenever no link exists.

#include <functional>
#include <string>

namespace corvane {

class DiagnosticsSink {
public:
    using Sender = std::function<void(const char* type, const std::string& payload)>;

    // Start-up and tests only; an empty sender drops messages again.
    static void install(Sender sender);
    // Never throws.
    static void send(const char* type, const std::string& payload) noexcept;
};

}  // namespace corvane
