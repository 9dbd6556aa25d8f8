#pragma once
// Numbered error codes of the library, their fixed English texts, and the
// Error value returned by the exports with namespaced signatures.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "libcorvane/api/export.h"

CORVANE_C_API const char* corvane_error_to_string(int code);
CORVANE_C_API const char* corvane_get_error_string(int code);

namespace libcorvane {

// Codes 0..116; the gaps (31, 52, 61, 64, 66, 71, 90) have no meaning.
enum ErrorCode : int {
    kSuccess = 0,
    kException = 1,
    kBufferTooSmall = 2,
    kNotInitialized = 3,
    kBadInput = 4,
    kBadRemoteData = 5,
    kNotAvailable = 6,
    kNoBuffer = 7,
    kBadIpRange = 8,
    kUnderlyingLibrary = 9,
    kRejected = 10,
    kNoMemory = 11,
    kOutOfRange = 12,
    kTimeout = 13,
    kAlreadyInitialized = 14,
    kNotEnoughData = 15,
    kNotFound = 16,
    kNotStarted = 17,
    kBadWireType = 18,
    kUserDataUndefined = 19,
    kCallbackUndefined = 20,
    kNotSupported = 21,
    kMessageTooLong = 22,
    kUninitializedError = 23,
    kBadHttpResponse = 24,
    kBadPublicKey = 25,
    kBadEncryptedSize = 26,
    kNumericOverflow = 27,
    kLifetimeExceeded = 28,
    kSequenceNotFollowed = 29,
    kCoroutineSuspended = 30,
    kAddressFamilyNotSupported = 32,
    kAddressInUse = 33,
    kAlreadyConnected = 34,
    kAlreadyInProgress = 35,
    kBrokenPipe = 36,
    kConnectionAborted = 37,
    kConnectionRefused = 38,
    kConnectionReset = 39,
    kBadDescriptor = 40,
    kBadAddress = 41,
    kHostUnreachable = 42,
    kInProgress = 43,
    kInterrupted = 44,
    kInvalidArgument = 45,
    kNameTooLong = 46,
    kNetworkDown = 47,
    kNetworkReset = 48,
    kNetworkUnreachable = 49,
    kTooManyFiles = 50,
    kNoBufferSpace = 51,
    kNotPermitted = 53,
    kProtocolNotAvailable = 54,
    kNoSuchDevice = 55,
    kNotConnected = 56,
    kNotSocket = 57,
    kOperationCancelled = 58,
    kOperationNotSupported = 59,
    kShutdown = 60,
    kWouldBlock = 62,
    kHostNotFound = 63,
    kNoData = 65,
    kServiceNotSupported = 67,
    kSocketTypeNotSupported = 68,
    kAlreadyOpen = 69,
    kEndOfStream = 70,
    kBadFormat = 72,
    kPathUndefined = 73,
    kSerializationError = 74,
    kUserspaceNotCreated = 75,
    kUserspaceNotDefined = 76,
    kClosed = 77,
    kNotImplemented = 78,
    kNullPointer = 79,
    kSocketCreation = 80,
    kIncompletePacket = 81,
    kCorruptedPacket = 82,
    kAssertionFailed = 83,
    kNeedReadMore = 84,
    kNeedWriteMore = 85,
    kBadIpVersion = 86,
    kBadProtocol = 87,
    kAlreadyUsed = 88,
    kAlreadyAdded = 89,
    kNewReturnedNull = 91,
    kUnexpectedEnd = 92,
    kBadArrayLength = 93,
    kSkipField = 94,
    kParsePackedUint32 = 95,
    kParsePackedInt32 = 96,
    kNotSorted = 97,
    kMismatchArrayLengths = 98,
    kRequiredFieldMissing = 99,
    kZlibNotInitialized = 100,
    kZlibInflateError = 101,
    kNoBytesDecompressed = 102,
    kExpectedStreamEnd = 103,
    kSslStartup = 104,
    kSslHandshake = 105,
    kMutexLock = 106,
    kEventWait = 107,
    kBufferOverrun = 108,
    kSmallArena = 109,
    kNoArenaMemory = 110,
    kBadIpMaskLength = 111,
    kBadNarrowing = 112,
    kBadEnumValue = 113,
    kTooManyBridgePools = 114,
    kAppHasNoRegions = 115,
    kInitialRoutesNotFound = 116,
};

inline constexpr int kLastErrorCode = 116;

// The fixed text of a code; unknown codes give the default text. Never null.
const char* error_text(int code) noexcept;

// A failure message, or success when the message is null. The message points
// either at a static text or at the value's own storage. Header-only, so the
// host and the library share one definition without exporting it. A dropped
// Error is a failure nobody saw, so the compiler warns about one.
class [[nodiscard]] Error {
public:
    Error() noexcept = default;
    // A static text: the pointer is kept, nothing is copied.
    explicit Error(const char* static_text) noexcept : message_(static_text) {}
    // An empty text still means failure: it points at a static empty text.
    explicit Error(std::string&& text) noexcept : message_(""), storage_(std::move(text)) {
        repoint();
    }

    Error(const Error& other) : message_(other.message_), storage_(other.storage_) { repoint(); }
    Error(Error&& other) noexcept
        : message_(other.message_), storage_(std::move(other.storage_)) {
        repoint();
        other.message_ = nullptr;
        other.storage_.clear();
    }
    Error& operator=(const Error& other) {
        if (this != &other) {
            storage_ = other.storage_;
            message_ = other.message_;
            repoint();
        }
        return *this;
    }
    Error& operator=(Error&& other) noexcept {
        if (this != &other) {
            storage_ = std::move(other.storage_);
            message_ = other.message_;
            repoint();
            other.message_ = nullptr;
            other.storage_.clear();
        }
        return *this;
    }
    ~Error() = default;

    // Formats a pattern with "{}" placeholders, as std::format would.
    template <typename... Args>
    static Error format(std::string_view pattern, const Args&... args) noexcept {
        try {
            const std::string texts[] = {to_text(args)..., std::string()};
            std::string out;
            out.reserve(pattern.size() + 32);
            std::size_t next = 0;
            for (std::size_t i = 0; i < pattern.size(); ++i) {
                if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
                    if (next >= sizeof...(Args)) {
                        return Error("Cannot format error string due to exception");
                    }
                    out += texts[next++];
                    ++i;
                } else {
                    out += pattern[i];
                }
            }
            return Error(std::move(out));
        } catch (const std::bad_alloc&) {
            return Error("No memory to format error message");
        } catch (...) {
            return Error("Cannot format error string due to exception");
        }
    }

    // "context: text of code".
    static Error from_code(std::string_view context, int code) noexcept {
        return format("{}: {}", context, error_text(code));
    }

    bool ok() const noexcept { return message_ == nullptr; }
    explicit operator bool() const noexcept { return message_ != nullptr; }
    const char* message() const noexcept { return message_; }

private:
    // Keeps the invariant: non-empty storage means the message is its data.
    void repoint() noexcept {
        if (!storage_.empty()) {
            message_ = storage_.c_str();
        }
    }

    static std::string to_text(std::string_view v) { return std::string(v); }
    static std::string to_text(const char* v) { return v ? std::string(v) : std::string(); }
    static std::string to_text(const std::string& v) { return v; }
    template <typename T>
    static std::string to_text(const T& v) {
        static_assert(std::is_arithmetic_v<T>, "Error::format takes numbers and texts");
        return std::to_string(v);
    }

    const char* message_ = nullptr;
    std::string storage_;
};

}  // namespace libcorvane
