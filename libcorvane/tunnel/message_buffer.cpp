#include "libcorvane/tunnel/message_buffer.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "libcorvane/api/errors.h"
#include "libcorvane/tunnel/field_encoding.h"

namespace libcorvane {

namespace enc = field_encoding;

MessageBuffer MessageBuffer::wrap(std::uint8_t* data, std::size_t capacity, std::size_t size) noexcept {
    MessageBuffer buffer;
    buffer.data_ = data;
    buffer.capacity_ = capacity;
    buffer.size_ = size <= capacity ? size : capacity;
    buffer.growable_ = false;
    return buffer;
}

MessageBuffer::MessageBuffer(MessageBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      size_(std::exchange(other.size_, 0)),
      growable_(std::exchange(other.growable_, true)) {}

MessageBuffer& MessageBuffer::operator=(MessageBuffer&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        size_ = std::exchange(other.size_, 0);
        growable_ = std::exchange(other.growable_, true);
    }
    return *this;
}

MessageBuffer::~MessageBuffer() {
    release();
}

void MessageBuffer::release() noexcept {
    if (growable_) {
        std::free(data_);
    }
    data_ = nullptr;
    capacity_ = 0;
    size_ = 0;
}

int MessageBuffer::ensure_capacity(std::size_t needed) noexcept {
    if (needed <= capacity_) {
        return kSuccess;
    }
    if (!growable_) {
        return kNoBufferSpace;
    }
    // Doubling keeps a message built field by field at a few allocations.
    std::size_t next = capacity_ < 32 ? 64 : capacity_;
    while (next < needed) {
        if (next > std::numeric_limits<std::size_t>::max() / 2) {
            next = needed;
            break;
        }
        next *= 2;
    }
    void* grown = std::realloc(data_, next);
    if (grown == nullptr) {
        return kNoMemory;
    }
    data_ = static_cast<std::uint8_t*>(grown);
    capacity_ = next;
    return kSuccess;
}

int MessageBuffer::reserve(std::size_t capacity) noexcept {
    return ensure_capacity(capacity);
}

int MessageBuffer::resize(std::size_t new_size) noexcept {
    if (new_size > size_) {
        if (const int rc = ensure_capacity(new_size); rc != kSuccess) {
            return rc;
        }
        // Never let stale heap bytes reach the wire.
        std::memset(data_ + size_, 0, new_size - size_);
    }
    size_ = new_size;
    return kSuccess;
}

int MessageBuffer::write_field_header(std::uint32_t id, std::size_t value_length,
                                      std::size_t room_for_value) noexcept {
    if (id > kMaxFieldId) {
        return kInvalidArgument;
    }
    if (value_length > kMaxValueLength) {
        return kMessageTooLong;
    }
    if (size_ != 0 && size_ < kTunnelHeaderSize) {
        // Some bytes, but not even a header: this is not a message.
        return kBadFormat;
    }
    const enc::FieldHeader header = enc::encode_field_header(id, value_length);
    const std::size_t field_size = header.size + value_length;
    const std::size_t body_length = size_ == 0 ? 0 : enc::read_body_length(data_);
    if (field_size > kMaxBodyLength - body_length) {
        return kMessageTooLong;
    }

    const std::size_t header_bytes = size_ == 0 ? kTunnelHeaderSize : 0;
    const std::size_t max = std::numeric_limits<std::size_t>::max();
    const std::size_t written = header_bytes + header.size;
    if (written > max - size_ || room_for_value > max - size_ - written) {
        return kNumericOverflow;
    }
    if (const int rc = ensure_capacity(size_ + written + room_for_value); rc != kSuccess) {
        return rc;
    }

    if (header_bytes != 0) {
        enc::write_empty_header(data_);
        size_ = kTunnelHeaderSize;
    }
    std::memcpy(data_ + size_, header.bytes, header.size);
    size_ += header.size;
    enc::write_body_length(data_, body_length + field_size);
    return kSuccess;
}

int MessageBuffer::add_field_header(std::uint32_t id, std::size_t value_length) noexcept {
    return write_field_header(id, value_length, 0);
}

int MessageBuffer::add_field(std::uint32_t id, const void* value, std::size_t length) noexcept {
    if (length != 0 && value == nullptr) {
        return kNullPointer;
    }
    if (const int rc = write_field_header(id, length, length); rc != kSuccess) {
        return rc;
    }
    if (length != 0) {
        std::memcpy(data_ + size_, value, length);
        size_ += length;
    }
    return kSuccess;
}

int MessageBuffer::add_uint32(std::uint32_t id, std::uint32_t value) noexcept {
    return add_uint64(id, value);
}

int MessageBuffer::add_uint64(std::uint32_t id, std::uint64_t value) noexcept {
    const enc::UintValue v = enc::encode_uint(value);
    return add_field(id, v.bytes, v.size);
}

}  // namespace libcorvane
