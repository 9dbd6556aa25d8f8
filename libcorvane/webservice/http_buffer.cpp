#include "libcorvane/webservice/http_buffer.h"

#include <cstdlib>
#include <cstring>

namespace libcorvane {

HttpBuffer::~HttpBuffer() {
    std::free(data_);
}

bool HttpBuffer::reserve(std::size_t capacity) noexcept {
    if (capacity <= capacity_) {
        return true;
    }
    void* grown = std::realloc(data_, capacity);
    if (grown == nullptr) {
        return false;
    }
    data_ = static_cast<char*>(grown);
    capacity_ = capacity;
    return true;
}

void HttpBuffer::consume_front(std::size_t count) noexcept {
    if (count >= size_) {
        size_ = 0;
        return;
    }
    std::memmove(data_, data_ + count, size_ - count);
    size_ -= count;
}

}  // namespace libcorvane
