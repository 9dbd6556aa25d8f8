#pragma once
// A callback-driven reader of the Protocol Buffers wire format. It walks a
// buffer once, in place, and hands each field to the handler for its wire
// type; handlers fill the record that `context` points at and answer with a
// library error code. Besides 0 three codes steer the reader:
//   kSkipField          skip the field (varint or payload);
//   kParsePackedUint32  read the payload as packed varints into on_packed32;
//   kParsePackedInt32   read the payload as packed 64-bit varints and pass
//                       their low 32 bits, signed, to on_packed64.
// Any other code stops the walk and becomes its result. Fixed-width fields
// (wire types 1 and 5) are always skipped; groups are not supported.
//
// A reader and its handlers hold no shared state: one walk per call, on the
// caller's thread. Nested messages are read by a second reader from within a
// bytes handler.

#include <cstddef>
#include <cstdint>
#include <string>

namespace libcorvane {

class ProtobufReader {
public:
    // Called with the cursor on the varint's first byte. Answer 0 after
    // advancing the cursor past the value, or kSkipField to have the reader
    // skip the varint from where the cursor stands.
    using VarintHandler = int (*)(ProtobufReader& reader, std::uint32_t field,
                                  const std::uint8_t*& cursor, const std::uint8_t* end);
    // Called with a length-delimited payload; 0 and kSkipField skip it.
    using BytesHandler = int (*)(ProtobufReader& reader, std::uint32_t field,
                                 const std::uint8_t* data, std::size_t size);
    // One element of a payload read as packed int32 or enumeration values.
    using Packed64Handler = int (*)(ProtobufReader& reader, std::uint32_t field, std::int32_t value);
    // One element of a payload read as packed uint32 values.
    using Packed32Handler = int (*)(ProtobufReader& reader, std::uint32_t field, std::uint32_t value);

    void* context = nullptr;
    VarintHandler on_varint = nullptr;
    BytesHandler on_bytes = nullptr;
    Packed64Handler on_packed64 = nullptr;
    Packed32Handler on_packed32 = nullptr;

    template <typename T>
    T& context_as() const noexcept {
        return *static_cast<T*>(context);
    }

    // 0 once the whole buffer is read, else the first failure: kUnexpectedEnd
    // (a tag, value or length runs past the end), kBadWireType (6, 7),
    // kNotSupported (groups), kBadArrayLength (negative or too long length),
    // kCallbackUndefined (packed reading asked for without its handler),
    // kBadFormat (a tag longer than five bytes), or a handler's code.
    [[nodiscard]] int parse(const std::uint8_t* data, std::size_t size);
    [[nodiscard]] int parse(const void* data, std::size_t size) {
        return parse(static_cast<const std::uint8_t*>(data), size);
    }
};

// Varint helpers for handlers: 7 bits per byte, low group first, up to the
// first byte without the high bit. Bits beyond the result's width are
// dropped (a negative int32 sent in ten bytes keeps its low 32 bits). On
// success the cursor is past the varint; kUnexpectedEnd leaves it alone.
[[nodiscard]] int read_varint32(const std::uint8_t*& cursor, const std::uint8_t* end, std::uint32_t& value) noexcept;
[[nodiscard]] int read_varint64(const std::uint8_t*& cursor, const std::uint8_t* end, std::uint64_t& value) noexcept;

// Copies a payload into a text: 0, or kNoMemory when allocation fails.
[[nodiscard]] int assign_text(std::string& text, const std::uint8_t* data, std::size_t size) noexcept;

}  // namespace libcorvane
