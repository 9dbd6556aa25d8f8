#pragma once
// A tunnel message under construction (layout in tunnel_format.h), written
// field by field. Every operation returns an error code of errors.h, 0 on
// success, and never throws.
//
// A growable buffer owns heap storage and grows it on demand. A wrapped buffer
// writes into storage someone else owns (the reserved body of an outgoing
// packet) and fails with kNoBufferSpace rather than exceed its capacity.
//
// The first field added to an empty buffer writes the 4-byte header; each
// field adds its size to the header's body length. On a failure the buffer is
// left as it was, except that add_field_header has already counted the value
// its caller meant to append. Callers discard a message whose writing failed.
//
// Not thread-safe: one owner at a time.

#include <cstddef>
#include <cstdint>
#include <span>

namespace libcorvane {

class MessageBuffer {
public:
    // Growable and empty; storage comes with the first write or reserve().
    MessageBuffer() noexcept = default;
    // Not growable: writes into data[0..capacity), of which `size` bytes are
    // already used. The storage must outlive the buffer.
    static MessageBuffer wrap(std::uint8_t* data, std::size_t capacity, std::size_t size = 0) noexcept;

    MessageBuffer(MessageBuffer&& other) noexcept;
    MessageBuffer& operator=(MessageBuffer&& other) noexcept;
    MessageBuffer(const MessageBuffer&) = delete;
    MessageBuffer& operator=(const MessageBuffer&) = delete;
    ~MessageBuffer();

    // Raises the capacity to at least `capacity`: kNoMemory when the
    // allocation fails, kNoBufferSpace for a wrapped buffer that is too small.
    [[nodiscard]] int reserve(std::size_t capacity) noexcept;
    // Sets the used size. Bytes exposed by growing read as zero.
    [[nodiscard]] int resize(std::size_t new_size) noexcept;
    void clear() noexcept { size_ = 0; }

    // Writes the descriptor, ID and length of a field whose `value_length`
    // bytes the caller appends next (by resize() and data()), and counts the
    // whole field in the body length. kInvalidArgument for an ID above
    // 0xFFFFFF; kMessageTooLong for a value or a body longer than 0xFFFFFF.
    [[nodiscard]] int add_field_header(std::uint32_t id, std::size_t value_length) noexcept;
    [[nodiscard]] int add_field(std::uint32_t id, const void* value, std::size_t length) noexcept;
    [[nodiscard]] int add_field(std::uint32_t id, std::span<const std::uint8_t> value) noexcept {
        return add_field(id, value.data(), value.size());
    }
    // Minimal little-endian form; 0 is an empty value.
    [[nodiscard]] int add_uint32(std::uint32_t id, std::uint32_t value) noexcept;
    [[nodiscard]] int add_uint64(std::uint32_t id, std::uint64_t value) noexcept;

    std::uint8_t* data() noexcept { return data_; }
    const std::uint8_t* data() const noexcept { return data_; }
    std::size_t size() const noexcept { return size_; }
    std::size_t capacity() const noexcept { return capacity_; }
    bool growable() const noexcept { return growable_; }
    std::span<const std::uint8_t> bytes() const noexcept { return {data_, size_}; }

private:
    // Checks the field and makes room for its header and `room_for_value`
    // bytes, then writes the header. Nothing is written on failure.
    [[nodiscard]] int write_field_header(std::uint32_t id, std::size_t value_length,
                                         std::size_t room_for_value) noexcept;
    [[nodiscard]] int ensure_capacity(std::size_t needed) noexcept;
    void release() noexcept;

    std::uint8_t* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    bool growable_ = true;
};

}  // namespace libcorvane
