// Reading fields out of received tunnel messages, which come from the network
// and may be anything.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/tunnel/field_reader.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "tests/libcorvane/tunnel/test_bytes.h"

namespace libcorvane {
namespace {

using test::Bytes;
using test::hex;
using test::to_hex;

constexpr const char* kAbsent = "absent";

std::string describe(const FieldView& v) {
    return v.present() ? "[" + to_hex(v.bytes()) + "]" : kAbsent;
}

TEST(FindField, Messages) {
    struct Case {
        const char* name;
        const char* message;
        std::uint32_t id;
        const char* expected;  // "[value bytes]" or "absent"
    } cases[] = {
        {"the one-field example", "01 04 00 00 05 01 01 05", 1, "[05]"},
        {"an ID not in the message", "01 04 00 00 05 01 01 05", 2, kAbsent},
        {"nothing at all", "", 1, kAbsent},
        {"three bytes", "01 04 00", 1, kAbsent},
        {"an empty body", "01 00 00 00", 0, kAbsent},
        {"version 2", "02 04 00 00 05 01 01 05", 1, kAbsent},
        {"version 0", "00 04 00 00 05 01 01 05", 1, kAbsent},
        {"body announced longer than the bytes", "01 05 00 00 05 01 01 05", 1, kAbsent},
        {"body length in the high byte", "01 04 00 01 05 01 01 05", 1, kAbsent},
        {"bytes after the body are ignored", "01 04 00 00 05 01 01 05 ff 05 02 01 07", 1, "[05]"},
        {"a field after the body is not seen", "01 04 00 00 05 01 01 05 05 02 01 07", 2, kAbsent},
        {"an empty value is present", "01 02 00 00 01 01", 1, "[]"},
        {"ID 0 has no ID bytes", "01 02 00 00 04 00", 0, "[]"},
        {"the first duplicate wins", "01 08 00 00 05 01 01 05 05 01 01 06", 1, "[05]"},
        {"needless zero bytes in ID and length", "01 07 00 00 0a 01 00 02 00 05 06", 1, "[05 06]"},
        {"descriptor high bits are ignored", "01 04 00 00 f5 01 01 05", 1, "[05]"},
        {"three ID bytes", "01 07 00 00 07 21 43 65 01 09 ff", 0x654321, "[09]"},
        {"ID bytes cut by the body end", "01 02 00 00 07 01", 1, kAbsent},
        {"length bytes cut by the body end", "01 03 00 00 0d 01 00", 1, kAbsent},
        {"length bytes cut although the buffer goes on", "01 03 00 00 0d 01 05 00 00", 1, kAbsent},
        {"value running past the body", "01 05 00 00 05 01 05 aa bb", 1, kAbsent},
        {"value running past the body into trailing bytes", "01 04 00 00 05 01 02 aa bb cc", 1, kAbsent},
        // A broken field hides everything after it, even bytes that look like a field.
        {"a field after a broken one is hidden", "01 09 00 00 05 01 09 aa bb 05 02 01 07", 2, kAbsent},
        {"a field before a broken one is found", "01 08 00 00 05 02 01 07 05 01 05 aa", 2, "[07]"},
        {"a descriptor alone at the body end", "01 05 00 00 05 01 01 05 05", 2, kAbsent},
        {"an empty field at the very end", "01 06 00 00 05 01 01 05 01 02", 2, "[]"},
    };
    for (const auto& c : cases) {
        const Bytes message = hex(c.message);
        // An exactly sized heap copy, so that an overread leaves the allocation.
        const std::vector<std::uint8_t> exact(message.begin(), message.end());
        const FieldView v = find_field(exact.data(), exact.size(), c.id);
        EXPECT_EQ(describe(v), c.expected) << c.name;
    }
}

TEST(FindField, PresentEmptyValuePointsIntoTheMessage) {
    const Bytes message = hex("01 02 00 00 01 01");
    const FieldView v = find_field(message, 1);
    ASSERT_TRUE(v.present());
    EXPECT_EQ(v.data, message.data() + message.size());
    EXPECT_EQ(v.size, 0u);
    EXPECT_FALSE(find_field(nullptr, 8, 1).present());
}

TEST(FindField, IntegerReads) {
    struct Case {
        const char* value;
        std::uint64_t as_u16;
        std::uint64_t as_u32;
        std::uint64_t as_u64;
    } cases[] = {
        {"", 0, 0, 0},
        {"05", 5, 5, 5},
        {"39 30 ff", 0x3039, 0xff3039, 0xff3039},
        // Bytes past the integer's width are ignored.
        {"01 02 03 04 05", 0x0201, 0x04030201, 0x0504030201},
        {"ff ff ff ff ff ff ff ff 01", 0xffff, 0xffffffff, ~0ull},
    };
    for (const auto& c : cases) {
        const Bytes value = hex(c.value);
        const FieldView v{value.data(), value.size()};
        EXPECT_EQ(read_uint<std::uint16_t>(v), c.as_u16) << c.value;
        EXPECT_EQ(read_uint<std::uint32_t>(v), c.as_u32) << c.value;
        EXPECT_EQ(read_uint<std::uint64_t>(v), c.as_u64) << c.value;
    }

    const Bytes message = hex("01 0b 00 00 05 01 01 04 01 1a 05 22 02 00 01");
    EXPECT_EQ(find_uint<std::uint32_t>(message, 1), 4u);
    EXPECT_EQ(find_uint<std::uint32_t>(message, 26), 0u);  // present and empty
    EXPECT_EQ(find_uint<std::uint64_t>(message, 34), 0x100u);
    EXPECT_EQ(find_uint<std::uint32_t>(message, 43), std::nullopt);
}

TEST(FindField, ReadsBackWhatTheWriterWrote) {
    MessageBuffer buffer;
    const Bytes payload(300, 0x5A);
    ASSERT_EQ(buffer.add_uint32(1, 9), kSuccess);
    ASSERT_EQ(buffer.add_field(2, "\x02", 1), kSuccess);
    ASSERT_EQ(buffer.add_uint64(34, 0xFEDCBA9876543210ull), kSuccess);
    ASSERT_EQ(buffer.add_field(35, payload), kSuccess);
    ASSERT_EQ(buffer.add_uint32(37, 0), kSuccess);
    ASSERT_EQ(buffer.add_uint32(0xABCDEF, 7), kSuccess);

    const auto m = buffer.bytes();
    EXPECT_EQ(find_uint<std::uint32_t>(m, 1), 9u);
    EXPECT_EQ(find_uint<std::uint64_t>(m, 34), 0xFEDCBA9876543210ull);
    EXPECT_EQ(test::bytes_of(find_field(m, 35).bytes()), payload);
    EXPECT_EQ(describe(find_field(m, 37)), "[]");
    EXPECT_EQ(find_uint<std::uint32_t>(m, 0xABCDEF), 7u);
    EXPECT_FALSE(find_field(m, 3).present());
}

// A second, deliberately plain reading of the format to compare against.
std::optional<std::pair<long long, long long>> reference_find(const Bytes& m, std::uint32_t id) {
    const long long n = static_cast<long long>(m.size());
    if (n < 4 || m[0] != 1) {
        return std::nullopt;
    }
    const long long end = 4 + (m[1] | (m[2] << 8) | (static_cast<long long>(m[3]) << 16));
    if (end > n) {
        return std::nullopt;
    }
    long long at = 4;
    while (at < end) {
        const int d = m[at++];
        long long field_id = 0, length = 0;
        for (int i = 0; i < (d & 3); ++i) {
            if (at >= end) {
                return std::nullopt;
            }
            field_id |= static_cast<long long>(m[at++]) << (8 * i);
        }
        for (int i = 0; i < ((d >> 2) & 3); ++i) {
            if (at >= end) {
                return std::nullopt;
            }
            length |= static_cast<long long>(m[at++]) << (8 * i);
        }
        if (at + length > end) {
            return std::nullopt;
        }
        if (field_id == id) {
            return std::make_pair(at, length);
        }
        at += length;
    }
    return std::nullopt;
}

// Random and mutated messages: find_field must stay inside the message and
// agree with the plain reading above. Fixed seed, bounded, well under a second.
TEST(FindField, RandomAndMutatedMessages) {
    std::mt19937 rng(20240611);
    auto byte = [&] { return static_cast<std::uint8_t>(rng()); };
    auto below = [&](std::uint32_t n) { return static_cast<std::uint32_t>(rng() % n); };

    // Seeds: well-formed messages that the mutations start from.
    std::vector<Bytes> seeds;
    for (int s = 0; s < 64; ++s) {
        MessageBuffer b;
        const int fields = 1 + below(6);
        for (int f = 0; f < fields; ++f) {
            const std::uint32_t id = below(4) == 0 ? below(0x1000000) : below(64);
            if (below(2) == 0) {
                ASSERT_EQ(b.add_uint64(id, (static_cast<std::uint64_t>(rng()) << 32) >> below(64)), kSuccess);
            } else {
                Bytes v(below(below(8) == 0 ? 300 : 12));
                for (auto& x : v) {
                    x = byte();
                }
                ASSERT_EQ(b.add_field(id, v), kSuccess);
            }
        }
        seeds.push_back(test::bytes_of(b.bytes()));
    }

    for (int iteration = 0; iteration < 100000; ++iteration) {
        Bytes m;
        if (below(4) == 0) {
            m.resize(below(40));
            for (auto& x : m) {
                x = byte();
            }
            if (!m.empty() && below(2) == 0) {
                m[0] = 1;
            }
            if (m.size() >= 4 && below(2) == 0) {
                const std::size_t body = below(static_cast<std::uint32_t>(m.size()) + 3);
                m[1] = static_cast<std::uint8_t>(body);
                m[2] = static_cast<std::uint8_t>(body >> 8);
                m[3] = 0;
            }
        } else {
            m = seeds[below(static_cast<std::uint32_t>(seeds.size()))];
            const int edits = 1 + below(3);
            for (int e = 0; e < edits && !m.empty(); ++e) {
                switch (below(4)) {
                case 0:
                    m[below(static_cast<std::uint32_t>(m.size()))] = byte();
                    break;
                case 1:
                    m.resize(below(static_cast<std::uint32_t>(m.size())));
                    break;
                case 2:
                    m.push_back(byte());
                    break;
                default:
                    m[below(static_cast<std::uint32_t>(m.size()))] ^= static_cast<std::uint8_t>(1u << below(8));
                }
            }
        }

        const std::vector<std::uint8_t> exact(m.begin(), m.end());
        std::uint32_t probed[4] = {};
        for (int probe = 0; probe < 4; ++probe) {
            std::uint32_t& id = probed[probe];
            if (probe == 0 || exact.size() < 6) {
                id = below(70);
            } else {
                // IDs that appear in the message are the interesting ones.
                id = exact[4 + below(2)];
            }
            const FieldView v = find_field(exact.data(), exact.size(), id);
            const auto expected = reference_find(m, id);
            ASSERT_EQ(v.present(), expected.has_value()) << "iteration " << iteration << ": " << to_hex(m);
            if (!v.present()) {
                EXPECT_EQ(v.size, 0u);
                continue;
            }
            const long long offset = v.data - exact.data();
            ASSERT_GE(offset, 4);
            ASSERT_LE(offset + static_cast<long long>(v.size), static_cast<long long>(exact.size()));
            ASSERT_EQ(offset, expected->first) << "iteration " << iteration << ": " << to_hex(m);
            ASSERT_EQ(static_cast<long long>(v.size), expected->second) << "iteration " << iteration;
        }
        // Several fields in one walk are each what a walk of its own finds,
        // the same ID asked twice included.
        FieldView together[4];
        find_fields(exact, probed, together);
        for (int probe = 0; probe < 4; ++probe) {
            const FieldView alone = find_field(exact.data(), exact.size(), probed[probe]);
            ASSERT_EQ(together[probe].data, alone.data) << "iteration " << iteration << ": " << to_hex(m);
            ASSERT_EQ(together[probe].size, alone.size) << "iteration " << iteration;
        }
    }
}

}  // namespace
}  // namespace libcorvane
