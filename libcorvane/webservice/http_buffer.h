#pragma once
// The one heap block a connection reuses for the request header, the
// response header and the response body. Grows in place (realloc) and is
// kept between requests; after a request it holds the body at its start.

#include <cstddef>

namespace libcorvane {

class HttpBuffer {
public:
    HttpBuffer() = default;
    HttpBuffer(const HttpBuffer&) = delete;
    HttpBuffer& operator=(const HttpBuffer&) = delete;
    ~HttpBuffer();

    char* data() noexcept { return data_; }
    const char* data() const noexcept { return data_; }
    std::size_t size() const noexcept { return size_; }
    std::size_t capacity() const noexcept { return capacity_; }
    std::size_t free_space() const noexcept { return capacity_ - size_; }
    char* free_begin() noexcept { return data_ + size_; }

    // Grows the block to at least `capacity` bytes; false when memory runs out
    // (the block is then unchanged).
    bool reserve(std::size_t capacity) noexcept;
    void set_size(std::size_t size) noexcept { size_ = size; }
    void grow_size(std::size_t added) noexcept { size_ += added; }
    // Drops the first `count` bytes, moving the rest to the start.
    void consume_front(std::size_t count) noexcept;

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace libcorvane
