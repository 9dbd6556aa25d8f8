#include "client/core/ip_prefix_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace corvane;

namespace {

using boost::asio::ip::make_address;

std::optional<std::uint64_t> lookup(const IpPrefixSet& set, const char* address) {
    std::uint64_t payload = 0;
    if (!set.find(make_address(address), &payload)) {
        return std::nullopt;
    }
    return payload;
}

TEST(IpPrefixSet, EmptySetFindsNothing) {
    IpPrefixSet set;
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(lookup(set, "10.0.0.1"));
    EXPECT_FALSE(lookup(set, "::1"));
    EXPECT_TRUE(set.empty());
}

TEST(IpPrefixSet, LongestPrefixWins) {
    IpPrefixSet set;
    EXPECT_EQ(set.add("10.0.0.0/8", 1, false), IpPrefixSet::Added);
    EXPECT_EQ(set.add("10.1.0.0/16", 2, false), IpPrefixSet::Added);
    EXPECT_EQ(lookup(set, "10.1.2.3"), 2u);
    EXPECT_EQ(lookup(set, "10.2.0.1"), 1u);
    EXPECT_FALSE(lookup(set, "11.0.0.1"));
    // A null payload pointer is allowed.
    EXPECT_TRUE(set.find(make_address("10.1.2.3"), nullptr));
}

TEST(IpPrefixSet, DefaultRouteHoldsEveryAddressOfItsFamilyOnly) {
    IpPrefixSet set;
    ASSERT_EQ(set.add("0.0.0.0/0", 7, false), IpPrefixSet::Added);
    EXPECT_EQ(lookup(set, "0.0.0.0"), 7u);
    EXPECT_EQ(lookup(set, "255.255.255.255"), 7u);
    EXPECT_EQ(lookup(set, "192.0.2.1"), 7u);
    EXPECT_FALSE(lookup(set, "::"));
    EXPECT_FALSE(lookup(set, "2001:db8::1"));
    EXPECT_FALSE(set.empty());
}

TEST(IpPrefixSet, EqualPrefixIsPresentAndOverwriteDecidesThePayload) {
    IpPrefixSet set;
    ASSERT_EQ(set.add("10.0.0.0/8", 1, false), IpPrefixSet::Added);
    // Bits past the length do not count.
    EXPECT_EQ(set.add("10.9.9.9/8", 5, false), IpPrefixSet::AlreadyPresent);
    EXPECT_EQ(lookup(set, "10.200.0.1"), 1u);
    EXPECT_EQ(set.add("10.9.9.9/8", 5, true), IpPrefixSet::AlreadyPresent);
    EXPECT_EQ(lookup(set, "10.200.0.1"), 5u);
}

TEST(IpPrefixSet, TextForms) {
    struct Case {
        const char* text;
        IpPrefixSet::AddResult result;
        const char* inside;   // an address the prefix holds, or null
        const char* outside;  // an address it does not hold, or null
    };
    const Case cases[] = {
        {"10.0.0.0/33", IpPrefixSet::Invalid, nullptr, nullptr},
        {"10.0.0.0/", IpPrefixSet::Invalid, nullptr, nullptr},
        {"10.0.0.0/8/8", IpPrefixSet::Invalid, nullptr, nullptr},
        {"256.0.0.1", IpPrefixSet::Invalid, nullptr, nullptr},
        {"1.2.3.4.5", IpPrefixSet::Invalid, nullptr, nullptr},
        {"1..2", IpPrefixSet::Invalid, nullptr, nullptr},
        {"1.2.", IpPrefixSet::Invalid, nullptr, nullptr},
        {".1.2", IpPrefixSet::Invalid, nullptr, nullptr},
        {" 1.2.3.4", IpPrefixSet::Invalid, nullptr, nullptr},
        {"", IpPrefixSet::Invalid, nullptr, nullptr},
        {"/8", IpPrefixSet::Invalid, nullptr, nullptr},
        {"fe80::/129", IpPrefixSet::Invalid, nullptr, nullptr},
        {"fe80::zz", IpPrefixSet::Invalid, nullptr, nullptr},
        {"10.0.0.0/-1", IpPrefixSet::Invalid, nullptr, nullptr},
        // Not atol: a length that is no number is refused, not read as /0.
        {"10.0.0.0/x", IpPrefixSet::Invalid, nullptr, nullptr},
        {"10.0.0.0/8x", IpPrefixSet::Invalid, nullptr, nullptr},
        {"10", IpPrefixSet::Added, "10.0.0.0", "10.0.0.1"},
        {"172.16/12", IpPrefixSet::Added, "172.31.255.255", "172.32.0.0"},
        {"010.001.0.0/016", IpPrefixSet::Added, "10.1.200.1", "10.2.0.0"},
        {"192.168.1.1", IpPrefixSet::Added, "192.168.1.1", "192.168.1.2"},
        {"fe80::/10", IpPrefixSet::Added, "febf::1", "fec0::1"},
        {"2001:db8::/32", IpPrefixSet::Added, "2001:db8:ffff::1", "2001:db9::"},
        {"::ffff:10.0.0.0/104", IpPrefixSet::Added, "::ffff:10.9.8.7", "10.9.8.7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        IpPrefixSet set;
        EXPECT_EQ(set.add(c.text, 1, false), c.result);
        EXPECT_EQ(set.empty(), c.result != IpPrefixSet::Added);
        if (c.inside) {
            EXPECT_TRUE(lookup(set, c.inside)) << c.inside;
        }
        if (c.outside) {
            EXPECT_FALSE(lookup(set, c.outside)) << c.outside;
        }
    }
}

TEST(IpPrefixSet, OverlongAddressTextIsInvalid) {
    IpPrefixSet set;
    EXPECT_EQ(set.add(std::string(1024, ':'), 1, false), IpPrefixSet::Invalid);
    EXPECT_EQ(set.add(std::string("1.2.3.4\0junk", 12), 1, false), IpPrefixSet::Invalid);
    EXPECT_EQ(set.add(std::string("::1\0", 4), 1, false), IpPrefixSet::Invalid);
}

TEST(IpPrefixSet, MappedAddressesAreIpv6) {
    IpPrefixSet set;
    ASSERT_EQ(set.add("::ffff:127.0.0.1/128", 3, false), IpPrefixSet::Added);
    EXPECT_FALSE(lookup(set, "127.0.0.1"));
    EXPECT_EQ(lookup(set, "::ffff:127.0.0.1"), 3u);
}

TEST(IpPrefixSet, OneFamilyAnswersNothingForTheOther) {
    IpPrefixSet set;
    ASSERT_EQ(set.add("0.0.0.0/0", 1, false), IpPrefixSet::Added);
    EXPECT_FALSE(lookup(set, "::"));
    EXPECT_FALSE(lookup(set, "ffff::1"));
    EXPECT_FALSE(set.empty());
}

TEST(IpPrefixSet, CopyFromOverwritesAndAssignmentEmptiesFirst) {
    IpPrefixSet source;
    source.add("10.0.0.0/8", 10, false);
    source.add("2001:db8::/32", 11, false);

    IpPrefixSet target;
    target.add("10.0.0.0/8", 1, false);
    target.add("192.168.0.0/16", 2, false);
    EXPECT_TRUE(target.copy_from(source));
    EXPECT_EQ(lookup(target, "10.1.1.1"), 10u);
    EXPECT_EQ(lookup(target, "192.168.3.4"), 2u);
    EXPECT_EQ(lookup(target, "2001:db8::5"), 11u);

    target = source;
    EXPECT_FALSE(lookup(target, "192.168.3.4"));
    EXPECT_EQ(lookup(target, "10.1.1.1"), 10u);

    IpPrefixSet copy(source);
    source.clear();
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(lookup(copy, "2001:db8::5"), 11u);

    IpPrefixSet moved(std::move(copy));
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): moved-from state is specified
    EXPECT_EQ(lookup(moved, "10.1.1.1"), 10u);
}

TEST(IpPrefixSet, SelfCopyAndSelfAssignmentChangeNothing) {
    IpPrefixSet set;
    set.add("10.0.0.0/8", 1, false);
    EXPECT_FALSE(set.copy_from(set));
    auto& alias = set;
    set = alias;
    EXPECT_EQ(lookup(set, "10.1.1.1"), 1u);
}

// The trie against a linear scan, for both families: random prefixes, many
// nested or equal, inserted in random order, then lookups in and around them.
template <class Address>
void check_against_linear_scan(std::mt19937& random) {
    using Bytes = typename Address::bytes_type;
    constexpr unsigned kBits = sizeof(Bytes) * 8;
    struct Entry {
        Bytes network;
        unsigned length;
        std::uint64_t payload;
    };
    const auto masked = [](Bytes bytes, unsigned length) {
        for (unsigned bit = length; bit < kBits; ++bit) {
            bytes[bit / 8] &= static_cast<std::uint8_t>(~(0x80u >> (bit % 8)));
        }
        return bytes;
    };
    const auto random_bytes = [&] {
        Bytes bytes{};
        // Few distinct leading bits make prefixes nest and share paths.
        bytes[0] = static_cast<std::uint8_t>(random() % 3 << 6);
        for (std::size_t i = 1; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(random());
        return bytes;
    };

    IpPrefixSet set;
    std::vector<Entry> entries;
    for (int i = 0; i < 300; ++i) {
        // Short lengths are rare but present; most prefixes sit deep.
        const unsigned length = (i % 10 == 0) ? random() % 9 : random() % (kBits + 1);
        const Bytes network = masked(random_bytes(), length);
        const std::uint64_t payload = random();
        const auto text = Address(network).to_string() + "/" + std::to_string(length);
        const auto result = set.add(text, payload, true);
        bool existed = false;
        for (auto& e : entries) {
            if (e.network == network && e.length == length) {
                e.payload = payload;
                existed = true;
            }
        }
        ASSERT_EQ(result, existed ? IpPrefixSet::AlreadyPresent : IpPrefixSet::Added) << text;
        if (!existed) {
            entries.push_back({network, length, payload});
        }
    }
    const IpPrefixSet copy(set);
    for (int i = 0; i < 3000; ++i) {
        Bytes address = random_bytes();
        if (i % 2) {
            // Near a stored prefix: keep its leading bits, randomise a few after them.
            const auto& near = entries[random() % entries.size()];
            address = near.network;
            address[std::min<std::size_t>(near.length / 8 + random() % 2, address.size() - 1)] ^=
                static_cast<std::uint8_t>(random());
        }
        std::optional<std::uint64_t> expected;
        unsigned best = 0;
        for (const auto& e : entries) {
            if (masked(address, e.length) == e.network && (!expected || e.length > best)) {
                expected = e.payload;
                best = e.length;
            }
        }
        for (const IpPrefixSet* probe : {static_cast<const IpPrefixSet*>(&set), &copy}) {
            std::uint64_t payload = 0;
            const bool found = probe->find(Address(address), &payload);
            ASSERT_EQ(found, expected.has_value()) << Address(address).to_string();
            if (found) {
                ASSERT_EQ(payload, *expected) << Address(address).to_string();
            }
        }
    }
}

TEST(IpPrefixSet, AgreesWithLinearScan) {
    std::mt19937 random(12345);
    for (int round = 0; round < 10; ++round) {
        check_against_linear_scan<boost::asio::ip::address_v4>(random);
        check_against_linear_scan<boost::asio::ip::address_v6>(random);
    }
}

}  // namespace
