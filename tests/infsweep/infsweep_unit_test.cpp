// The cleaner's parts on their own: the scope guard and the recognition of
// the product's driver names in a file's bytes.

#include "inf_fixture.h"
#include "tools/infsweep/destructor.h"
#include "tools/infsweep/driver_names.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Corvane::Destructor;

TEST(Destructor, RunsOnceWhenItsBlockIsLeft) {
    int calls = 0;
    {
        Destructor guard([&calls] { ++calls; });
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(calls, 1);
}

TEST(Destructor, RunsWhenAnExceptionLeavesTheBlock) {
    int calls = 0;
    EXPECT_THROW(
        {
            Destructor guard([&calls] { ++calls; });
            throw std::runtime_error("leaving");
        },
        std::runtime_error);
    EXPECT_EQ(calls, 1);
}

TEST(Destructor, DoesNothingOnceReleased) {
    int calls = 0;
    {
        Destructor guard([&calls] { ++calls; });
        guard.released = true;
    }
    EXPECT_EQ(calls, 0);
}

TEST(Destructor, DropsWhatItsCleanUpThrows) {
    int after = 0;
    EXPECT_NO_THROW({
        Destructor throwing([] { throw std::runtime_error("clean-up failed"); });
        Destructor empty(nullptr);
        Destructor other([&after] { ++after; });
    });
    EXPECT_EQ(after, 1);
    // Also while an exception is already on its way out (no termination).
    EXPECT_THROW(
        {
            Destructor throwing([] { throw std::logic_error("clean-up failed"); });
            throw std::runtime_error("leaving");
        },
        std::runtime_error);
}

TEST(Destructor, IsPolymorphicAndDestroysItsFunction) {
    static_assert(std::has_virtual_destructor_v<Destructor>);
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    {
        Destructor guard([token] {});
        token.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

struct NameCase {
    const char* what;
    std::string bytes;
    bool ours;
};

std::span<const std::byte> as_bytes(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

TEST(DriverNames, AreFoundAsExactBytesAndUtf16AtEvenOffsets) {
    const std::string booster(kBooster);
    const std::string ndis(kNdisFilter);
    const NameCase cases[] = {
        {"8-bit, alone", booster, true},
        {"8-bit, at the very end", "xyz" + ndis, true},
        {"UTF-16 at offset 0", utf16le(booster), true},
        {"UTF-16 ending on the last even byte of an odd-sized file", "ab" + utf16le(ndis) + "c", true},
        {"UTF-16 at an odd offset", "a" + utf16le(booster), false},
        {"UTF-16 at an odd offset, then at an even one", "a" + utf16le(booster) + "b" + utf16le(ndis), true},
        {"UTF-16 big-endian", std::string("\0", 1) + utf16le(booster).substr(0, 39), false},
        {"other letter case", "corvane game booster", false},
        {"a name cut short", booster.substr(0, 19), false},
        {"the two halves apart", "Corvane NDIS " + std::string(4096, ' ') + "LightWeight Filter", false},
        {"nothing", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corvane::holds_driver_name(as_bytes(c.bytes)), c.ours) << c.what;
    }
}

// The search takes the bytes in blocks: a name is found wherever it starts
// and however close to the end it lies, and a near miss nowhere.
TEST(DriverNames, AreFoundAtEveryOffsetAndUpToTheLastByte) {
    const std::string filler = "Class = Corvane\r\nCopy Files Version\r\n";
    auto padding = [&](std::size_t length) {
        std::string text;
        while (text.size() < length) {
            text += filler;
        }
        return text.substr(0, length);
    };
    const std::string near_miss = "Corvane Game Boostex";
    for (std::size_t offset = 0; offset < 40; ++offset) {
        for (std::size_t after : {0, 1, 6, 7, 17}) {
            const auto around = [&](const std::string& name) { return padding(offset) + name + padding(after); };
            const auto where = "at " + std::to_string(offset) + ", " + std::to_string(after) + " after";
            EXPECT_TRUE(Corvane::holds_driver_name(as_bytes(around(std::string(kBooster))))) << where;
            EXPECT_TRUE(Corvane::holds_driver_name(as_bytes(around(std::string(kNdisFilter))))) << where;
            EXPECT_EQ(Corvane::holds_driver_name(as_bytes(around(utf16le(kNdisFilter)))), offset % 2 == 0) << where;
            EXPECT_FALSE(Corvane::holds_driver_name(as_bytes(around(near_miss)))) << where;
            EXPECT_FALSE(Corvane::holds_driver_name(as_bytes(around(utf16le(near_miss))))) << where;
        }
    }
}

}  // namespace
