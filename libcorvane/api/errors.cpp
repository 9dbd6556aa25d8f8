#include "libcorvane/api/errors.h"

#include <array>

namespace libcorvane {
namespace {

constexpr const char* kUndefinedText = "String description of the error is not defined";

struct CodeText {
    int code;
    const char* text;
};

constexpr CodeText kTexts[] = {
    {0, "Operation is completed successfully"},
    {1, "Low-level function generated an exception."},
    {2, "Provided buffer is too small, increase the buffer and repeat."},
    {3, "The library has not been initialized"},
    {4, "The function did not recognize one or more input values"},
    {5, "Data or message recevied from remote side is invalid."},
    {6, "Resource or feature is not available."},
    {7, "Requested buffer was not provided."},
    {8, "IP-range(s) is not parsed due to bad format."},
    {9, "Underline library generated an error"},
    {10, "Operation or request was rejected."},
    {11, "Cannot allocate memory."},
    {12, "Out of range"},
    {13, "Timeout"},
    {14, "Object has been already initialized"},
    {15, "Not enough data to complete operation"},
    {16, "Entry was not found"},
    {17, "Object or service has not been started"},
    {18, "Bad wire type"},
    {19, "User or/and related meta data is undefined"},
    {20, "Required callback is not defined"},
    {21, "Not supported"},
    {22, "Message is too long"},
    {23, "Uninitialized error variable"},
    {24, "Bad HTTP response"},
    {25, "Bad public key"},
    {26, "Bad encrypted data size"},
    {27, "Numeric overflow"},
    {28, "Estimated lifetime exceeded"},
    {29, "Number sequence not followed"},
    {30, "Coroutine suspended, resume later"},
    {32, "Address family not supported by protocol."},
    {33, "Address already in use."},
    {34, "Already connected."},
    {35, "Operation already in progress."},
    {36, "Broken pipe."},
    {37, "A connection has been aborted."},
    {38, "Connection refused."},
    {39, "Connection reset by peer."},
    {40, "Bad descriptor"},
    {41, "Bad address."},
    {42, "No route to host."},
    {43, "Operation now in progress."},
    {44, "Interrupted call."},
    {45, "Invalid argument."},
    {46, "The name was too long."},
    {47, "Network is down."},
    {48, "Network dropped connection on reset."},
    {49, "Network is unreachable."},
    {50, "Too many open files."},
    {51, "No buffer space available."},
    {53, "Operation not permitted."},
    {54, "Protocol not available."},
    {55, "No such device."},
    {56, "Not connected."},
    {57, "Socket operation on non-socket."},
    {58, "Operation cancelled."},
    {59, "Operation not supported."},
    {60, "Cannot send after transport endpoint shutdown."},
    {62, "The resource is marked non-blocking and the requested operation would block."},
    {63, "Host not found"},
    {65, "No data"},
    {67, "The service is not supported for the given object type."},
    {68, "The socket type is not supported."},
    {69, "Already open."},
    {70, "End of file or stream."},
    {72, "Bad format"},
    {73, "Path is undefined"},
    {74, "Serialization error"},
    {75, "Userspace object not created"},
    {76, "Userspace object not defined"},
    {77, "Closed"},
    {78, "Not implemented"},
    {79, "Null pointer"},
    {80, "Socket creation error"},
    {81, "Incomplete packet"},
    {82, "Corrupted packet"},
    {83, "Assertion failed"},
    {84, "Need to read more data"},
    {85, "Need to write more data"},
    {86, "Bad IP version"},
    {87, "Bad protocol"},
    {88, "Already used"},
    {89, "Already added"},
    {91, "C++ operator `new` returned nullptr"},
    {92, "Unexpected end"},
    {93, "Bad array length"},
    {94, "Skip Protocol Buffers field"},
    {95, "Parse as repeated packed uint32"},
    {96, "Parse as repeated packed int32 or enumeration"},
    {97, "Not sorted"},
    {98, "Mismatch array lengths"},
    {99, "Required field not specified"},
    {100, "zlib is not initialized"},
    {101, "zlib's inflate() returned error"},
    {102, "No bytes decompressed (logic error?)"},
    {103, "Expected zstream end (logic error?)"},
    {104, "SSL startup error"},
    {105, "SSL handshake error"},
    {106, "Mutex lock error"},
    {107, "Event wait error"},
    {108, "Buffer overrun on writing"},
    {109, "Small arena"},
    {110, "No arena memory"},
    {111, "Bad IP mask length"},
    {112, "Bad narrowing conversion"},
    {113, "Bad enumeration value"},
    {114, "Too many bridge pools"},
    {115, "App does not have regions"},
    {116, "Initial routes not found."},
};

constexpr std::array<const char*, kLastErrorCode + 1> make_table() {
    std::array<const char*, kLastErrorCode + 1> table{};
    for (auto& t : table) {
        t = kUndefinedText;
    }
    for (const auto& entry : kTexts) {
        table[entry.code] = entry.text;
    }
    return table;
}

constexpr auto kTable = make_table();

}  // namespace

const char* error_text(int code) noexcept {
    if (code < 0 || code > kLastErrorCode) {
        return kUndefinedText;
    }
    return kTable[code];
}

}  // namespace libcorvane

const char* corvane_error_to_string(int code) {
    return libcorvane::error_text(code);
}

const char* corvane_get_error_string(int code) {
    return libcorvane::error_text(code);
}
