#include "client/platform/win_api_error.h"

#include "client/platform/last_error.h"

WinApiError::WinApiError(std::string message) : WinApiError(last_error(), std::move(message)) {}

WinApiError::WinApiError(std::uint32_t code, std::string message)
    : std::runtime_error(message.append(" (error ").append(std::to_string(code)).append(")")),
      code_(code) {}
