#include "client/platform/base/win_api_error.h"

#include "client/platform/base/last_error.h"

namespace corvane {

WinApiError::WinApiError(std::string message) : WinApiError(last_error(), std::move(message)) {}

WinApiError::WinApiError(std::uint32_t code, std::string message)
    : std::runtime_error(message.append(" (error ").append(std::to_string(code)).append(")")),
      code_(code) {}

}  // namespace corvane
