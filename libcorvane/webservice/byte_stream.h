#pragma once
// A blocking byte stream under one HTTP exchange: the TLS stream of a
// connection, or bytes in memory in tests.

namespace libcorvane {

class ByteStream {
public:
    virtual ~ByteStream() = default;
    // Reads up to `size` bytes. Returns the count (> 0), or a value <= 0 with
    // `error` set to the stream's error code (OpenSSL's SSL_get_error value).
    virtual int read(void* data, int size, int& error) noexcept = 0;
    // Writes all `size` bytes. Returns `size`, or a value <= 0 with `error` set.
    virtual int write(const void* data, int size, int& error) noexcept = 0;
};

}  // namespace libcorvane
