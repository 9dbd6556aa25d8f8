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

// Every code the library returns, with its fixed English text: one list, so
// that no code can be returned without a text. Codes 52, 61, 64, 66 and 71
// are unused and read as the default text, as do codes outside 0..116.
// Codes 32 to 70 mirror the usual socket and system errors.
#define CORVANE_ERROR_CODES(X) \
    X(kSuccess, 0, "Operation is completed successfully") \
    X(kException, 1, "Low-level function generated an exception.") \
    X(kBufferTooSmall, 2, "Provided buffer is too small, increase the buffer and repeat.") \
    X(kNotInitialized, 3, "The library has not been initialized") \
    X(kBadInput, 4, "The function did not recognize one or more input values") \
    X(kBadRemoteData, 5, "Data or message recevied from remote side is invalid.") \
    X(kNotAvailable, 6, "Resource or feature is not available.") \
    X(kNoBuffer, 7, "Requested buffer was not provided.") \
    X(kBadIpRange, 8, "IP-range(s) is not parsed due to bad format.") \
    X(kUnderlyingLibrary, 9, "Underline library generated an error") \
    X(kRejected, 10, "Operation or request was rejected.") \
    X(kNoMemory, 11, "Cannot allocate memory.") \
    X(kOutOfRange, 12, "Out of range") \
    X(kTimeout, 13, "Timeout") \
    X(kAlreadyInitialized, 14, "Object has been already initialized") \
    X(kNotEnoughData, 15, "Not enough data to complete operation") \
    X(kNotFound, 16, "Entry was not found") \
    X(kNotStarted, 17, "Object or service has not been started") \
    X(kBadWireType, 18, "Bad wire type") \
    X(kUserDataUndefined, 19, "User or/and related meta data is undefined") \
    X(kCallbackUndefined, 20, "Required callback is not defined") \
    X(kNotSupported, 21, "Not supported") \
    X(kMessageTooLong, 22, "Message is too long") \
    X(kUninitializedError, 23, "Uninitialized error variable") \
    X(kBadHttpResponse, 24, "Bad HTTP response") \
    X(kBadPublicKey, 25, "Bad public key") \
    X(kBadEncryptedSize, 26, "Bad encrypted data size") \
    X(kNumericOverflow, 27, "Numeric overflow") \
    X(kLifetimeExceeded, 28, "Estimated lifetime exceeded") \
    X(kSequenceNotFollowed, 29, "Number sequence not followed") \
    X(kCoroutineSuspended, 30, "Coroutine suspended, resume later") \
    X(kRegionNotAllowed, 31, "Region is not allowed for the application") \
    X(kAddressFamilyNotSupported, 32, "Address family not supported by protocol.") \
    X(kAddressInUse, 33, "Address already in use.") \
    X(kAlreadyConnected, 34, "Already connected.") \
    X(kAlreadyInProgress, 35, "Operation already in progress.") \
    X(kBrokenPipe, 36, "Broken pipe.") \
    X(kConnectionAborted, 37, "A connection has been aborted.") \
    X(kConnectionRefused, 38, "Connection refused.") \
    X(kConnectionReset, 39, "Connection reset by peer.") \
    X(kBadDescriptor, 40, "Bad descriptor") \
    X(kBadAddress, 41, "Bad address.") \
    X(kHostUnreachable, 42, "No route to host.") \
    X(kInProgress, 43, "Operation now in progress.") \
    X(kInterrupted, 44, "Interrupted call.") \
    X(kInvalidArgument, 45, "Invalid argument.") \
    X(kNameTooLong, 46, "The name was too long.") \
    X(kNetworkDown, 47, "Network is down.") \
    X(kNetworkReset, 48, "Network dropped connection on reset.") \
    X(kNetworkUnreachable, 49, "Network is unreachable.") \
    X(kTooManyFiles, 50, "Too many open files.") \
    X(kNoBufferSpace, 51, "No buffer space available.") \
    X(kNotPermitted, 53, "Operation not permitted.") \
    X(kProtocolNotAvailable, 54, "Protocol not available.") \
    X(kNoSuchDevice, 55, "No such device.") \
    X(kNotConnected, 56, "Not connected.") \
    X(kNotSocket, 57, "Socket operation on non-socket.") \
    X(kOperationCancelled, 58, "Operation cancelled.") \
    X(kOperationNotSupported, 59, "Operation not supported.") \
    X(kShutdown, 60, "Cannot send after transport endpoint shutdown.") \
    X(kWouldBlock, 62, "The resource is marked non-blocking and the requested operation would block.") \
    X(kHostNotFound, 63, "Host not found") \
    X(kNoData, 65, "No data") \
    X(kServiceNotSupported, 67, "The service is not supported for the given object type.") \
    X(kSocketTypeNotSupported, 68, "The socket type is not supported.") \
    X(kAlreadyOpen, 69, "Already open.") \
    X(kEndOfStream, 70, "End of file or stream.") \
    X(kBadFormat, 72, "Bad format") \
    X(kPathUndefined, 73, "Path is undefined") \
    X(kSerializationError, 74, "Serialization error") \
    X(kUserspaceNotCreated, 75, "Userspace object not created") \
    X(kUserspaceNotDefined, 76, "Userspace object not defined") \
    X(kClosed, 77, "Closed") \
    X(kNotImplemented, 78, "Not implemented") \
    X(kNullPointer, 79, "Null pointer") \
    X(kSocketCreation, 80, "Socket creation error") \
    X(kIncompletePacket, 81, "Incomplete packet") \
    X(kCorruptedPacket, 82, "Corrupted packet") \
    X(kAssertionFailed, 83, "Assertion failed") \
    X(kNeedReadMore, 84, "Need to read more data") \
    X(kNeedWriteMore, 85, "Need to write more data") \
    X(kBadIpVersion, 86, "Bad IP version") \
    X(kBadProtocol, 87, "Bad protocol") \
    X(kAlreadyUsed, 88, "Already used") \
    X(kAlreadyAdded, 89, "Already added") \
    X(kNoSocket, 90, "No bridge socket available") \
    X(kNewReturnedNull, 91, "C++ operator `new` returned nullptr") \
    X(kUnexpectedEnd, 92, "Unexpected end") \
    X(kBadArrayLength, 93, "Bad array length") \
    X(kSkipField, 94, "Skip Protocol Buffers field") \
    X(kParsePackedUint32, 95, "Parse as repeated packed uint32") \
    X(kParsePackedInt32, 96, "Parse as repeated packed int32 or enumeration") \
    X(kNotSorted, 97, "Not sorted") \
    X(kMismatchArrayLengths, 98, "Mismatch array lengths") \
    X(kRequiredFieldMissing, 99, "Required field not specified") \
    X(kZlibNotInitialized, 100, "zlib is not initialized") \
    X(kZlibInflateError, 101, "zlib's inflate() returned error") \
    X(kNoBytesDecompressed, 102, "No bytes decompressed (logic error?)") \
    X(kExpectedStreamEnd, 103, "Expected zstream end (logic error?)") \
    X(kSslStartup, 104, "SSL startup error") \
    X(kSslHandshake, 105, "SSL handshake error") \
    X(kMutexLock, 106, "Mutex lock error") \
    X(kEventWait, 107, "Event wait error") \
    X(kBufferOverrun, 108, "Buffer overrun on writing") \
    X(kSmallArena, 109, "Small arena") \
    X(kNoArenaMemory, 110, "No arena memory") \
    X(kBadIpMaskLength, 111, "Bad IP mask length") \
    X(kBadNarrowing, 112, "Bad narrowing conversion") \
    X(kBadEnumValue, 113, "Bad enumeration value") \
    X(kTooManyBridgePools, 114, "Too many bridge pools") \
    X(kAppHasNoRegions, 115, "App does not have regions") \
    X(kInitialRoutesNotFound, 116, "Initial routes not found.")

enum ErrorCode : int {
#define CORVANE_ERROR_CODE_ENUMERATOR(name, code, text) name = code,
    CORVANE_ERROR_CODES(CORVANE_ERROR_CODE_ENUMERATOR)
#undef CORVANE_ERROR_CODE_ENUMERATOR
};

// The codes above, in ascending order.
inline constexpr ErrorCode kErrorCodes[] = {
#define CORVANE_ERROR_CODE_ITEM(name, code, text) name,
    CORVANE_ERROR_CODES(CORVANE_ERROR_CODE_ITEM)
#undef CORVANE_ERROR_CODE_ITEM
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
