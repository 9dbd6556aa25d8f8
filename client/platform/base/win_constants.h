#pragma once
// Numeric codes of the Windows facilities this layer stands in for. Callers
// and the in-process model speak these values, so they keep Windows' numbers.

#include <cstdint>

namespace corvane {

using HResult = std::int32_t;
using NtStatus = std::int32_t;

namespace win {

// System error codes (the thread's last-error value).
inline constexpr std::uint32_t kErrorSuccess = 0;
inline constexpr std::uint32_t kErrorInvalidFunction = 1;
inline constexpr std::uint32_t kErrorFileNotFound = 2;
inline constexpr std::uint32_t kErrorPathNotFound = 3;
inline constexpr std::uint32_t kErrorAccessDenied = 5;
inline constexpr std::uint32_t kErrorInvalidHandle = 6;
inline constexpr std::uint32_t kErrorInvalidParameter = 87;
inline constexpr std::uint32_t kErrorInsufficientBuffer = 122;
inline constexpr std::uint32_t kErrorBadPathname = 161;
inline constexpr std::uint32_t kErrorAlreadyExists = 183;
inline constexpr std::uint32_t kErrorMoreData = 234;
inline constexpr std::uint32_t kErrorKeyDeleted = 1018;
inline constexpr std::uint32_t kErrorServiceAlreadyRunning = 1056;
inline constexpr std::uint32_t kErrorServiceDisabled = 1058;
inline constexpr std::uint32_t kErrorServiceDoesNotExist = 1060;
inline constexpr std::uint32_t kErrorServiceNotActive = 1062;
inline constexpr std::uint32_t kErrorNoAssociation = 1155;
inline constexpr std::uint32_t kErrorCancelled = 1223;
inline constexpr std::uint32_t kErrorNotAllAssigned = 1300;
inline constexpr std::uint32_t kErrorNoSuchPrivilege = 1313;
inline constexpr std::uint32_t kErrorHotkeyAlreadyRegistered = 1409;
inline constexpr std::uint32_t kErrorHotkeyNotRegistered = 1419;
inline constexpr std::uint32_t kErrorResourceTypeNotFound = 1813;

// File-system error codes (what Linux file calls map to).
inline constexpr std::uint32_t kErrorTooManyOpenFiles = 4;
inline constexpr std::uint32_t kErrorNotEnoughMemory = 8;
inline constexpr std::uint32_t kErrorNoMoreFiles = 18;
inline constexpr std::uint32_t kErrorWriteProtect = 19;
inline constexpr std::uint32_t kErrorGenFailure = 31;
inline constexpr std::uint32_t kErrorSharingViolation = 32;
inline constexpr std::uint32_t kErrorDiskFull = 112;
inline constexpr std::uint32_t kErrorInvalidName = 123;
inline constexpr std::uint32_t kErrorDirNotEmpty = 145;
inline constexpr std::uint32_t kErrorFilenameExcedRange = 206;
inline constexpr std::uint32_t kErrorIoDevice = 1117;
inline constexpr std::uint32_t kErrorCantResolveFilename = 1921;

// COM and WMI results.
inline constexpr HResult kSOk = 0;
inline constexpr HResult kSFalse = 1;
inline constexpr HResult kRpcEChangedMode = static_cast<HResult>(0x80010106u);
inline constexpr HResult kEInvalidArg = static_cast<HResult>(0x80070057u);
inline constexpr HResult kWbemEFailed = static_cast<HResult>(0x80041001u);
inline constexpr HResult kWbemENotFound = static_cast<HResult>(0x80041002u);
inline constexpr HResult kWbemEInvalidNamespace = static_cast<HResult>(0x8004100Eu);
inline constexpr HResult kWbemEInvalidClass = static_cast<HResult>(0x80041010u);
inline constexpr HResult kWbemEInitializationFailure = static_cast<HResult>(0x80041014u);
inline constexpr HResult kWbemEInvalidQuery = static_cast<HResult>(0x80041017u);
inline constexpr HResult kWbemEInvalidMethod = static_cast<HResult>(0x8004102Eu);
inline constexpr HResult kCoEServerExecFailure = static_cast<HResult>(0x80080005u);

inline constexpr bool failed(HResult result) { return result < 0; }
// A system error code as a COM result (facility WIN32).
inline constexpr HResult hresult_from_error(std::uint32_t code) {
    return code == 0 ? kSOk : static_cast<HResult>((code & 0xFFFFu) | 0x80070000u);
}

// Native status codes.
inline constexpr NtStatus kStatusSuccess = 0;
inline constexpr NtStatus kStatusInvalidInfoClass = static_cast<NtStatus>(0xC0000003u);
inline constexpr NtStatus kStatusInfoLengthMismatch = static_cast<NtStatus>(0xC0000004u);
inline constexpr NtStatus kStatusUnsuccessful = static_cast<NtStatus>(0xC0000001u);
inline constexpr NtStatus kStatusAccessDenied = static_cast<NtStatus>(0xC0000022u);

// Process priority classes.
inline constexpr std::uint32_t kIdlePriorityClass = 0x40;
inline constexpr std::uint32_t kBelowNormalPriorityClass = 0x4000;
inline constexpr std::uint32_t kNormalPriorityClass = 0x20;
inline constexpr std::uint32_t kAboveNormalPriorityClass = 0x8000;
inline constexpr std::uint32_t kHighPriorityClass = 0x80;
inline constexpr std::uint32_t kRealtimePriorityClass = 0x100;

// Process access rights.
inline constexpr std::uint32_t kProcessTerminate = 0x0001;
inline constexpr std::uint32_t kProcessVmRead = 0x0010;
inline constexpr std::uint32_t kProcessSetQuota = 0x0100;
inline constexpr std::uint32_t kProcessSetInformation = 0x0200;
inline constexpr std::uint32_t kProcessQueryInformation = 0x0400;
inline constexpr std::uint32_t kProcessQueryLimitedInformation = 0x1000;

// Hot-key modifiers.
inline constexpr std::uint32_t kModAlt = 0x0001;
inline constexpr std::uint32_t kModControl = 0x0002;
inline constexpr std::uint32_t kModShift = 0x0004;
inline constexpr std::uint32_t kModWin = 0x0008;
inline constexpr std::uint32_t kModNoRepeat = 0x4000;

// Registry value types.
inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;
inline constexpr std::uint32_t kRegQword = 11;

}  // namespace win

}  // namespace corvane
