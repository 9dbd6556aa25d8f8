// The masking routine (vector path against the byte loop), the per-thread
// holders with their wipe at thread exit, and the process-wide holder under
// a race for its first use. The literals come from the build's generator,
// run here on known test values.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "client/core/xor_unmask.h"
#include "test_literals.h"

using namespace corvane;

namespace {

constexpr std::uint64_t kKey = 0x0123456789ABCDEFULL;

std::vector<unsigned char> pattern(std::size_t n) {
    std::vector<unsigned char> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return bytes;
}

}  // namespace

TEST(XorUnmask, VectorPathAndByteLoopAgree) {
    if (!vector_unmask_available()) {
        GTEST_SKIP() << "no AVX2 on this processor";
    }
    std::mt19937 random(7);
    std::vector<std::size_t> lengths{7, 8, 9, 16, 31, 32, 33, 3256};
    for (int i = 0; i < 40; ++i) lengths.push_back(random() % 4000);
    for (const std::size_t n : lengths) {
        auto by_loop = pattern(n);
        auto by_vector = by_loop;
        const std::uint64_t key = (std::uint64_t(random()) << 32) | random();
        EXPECT_EQ(xor_unmask_bytes(by_loop.data(), n, key), n);
        EXPECT_EQ(xor_unmask_vector(by_vector.data(), n, key), n);
        EXPECT_EQ(by_loop, by_vector) << "length " << n;
        // The dispatching entry point takes one of the two.
        auto dispatched = pattern(n);
        xor_unmask(dispatched.data(), n, key);
        EXPECT_EQ(dispatched, by_loop) << "length " << n;
    }
}

TEST(XorUnmask, KeyBytesAreTakenLeastSignificantFirst) {
    unsigned char bytes[10] = {};
    xor_unmask(bytes, sizeof bytes, kKey);
    const unsigned char expected[10] = {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01, 0xEF, 0xCD};
    EXPECT_EQ(0, std::memcmp(bytes, expected, sizeof bytes));
}

TEST(XorUnmask, OnlyTheLowestKeyByteTouchesEveryEighthPosition) {
    auto bytes = pattern(40);
    const auto before = bytes;
    xor_unmask(bytes.data(), bytes.size(), 0x5A);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_EQ(bytes[i], i % 8 == 0 ? static_cast<unsigned char>(before[i] ^ 0x5A) : before[i]) << i;
    }
}

TEST(XorUnmask, EmptyBufferAndRoundTrip) {
    unsigned char untouched = 0x11;
    EXPECT_EQ(xor_unmask(&untouched, 0, kKey), 0u);
    EXPECT_EQ(untouched, 0x11);

    auto bytes = pattern(100);
    const auto plain = bytes;
    xor_unmask(bytes.data(), bytes.size(), kKey);
    EXPECT_NE(bytes, plain);
    xor_unmask(bytes.data(), bytes.size(), kKey);
    EXPECT_EQ(bytes, plain);
}

TEST(MaskedLiterals, TheImageHoldsOnlyMaskedBytesAndTheAccessorTheText) {
    const std::string plain = "https://example.invalid/some/path?x=1";
    const auto& image = masked::image::test_url;
    ASSERT_EQ(sizeof image, plain.size() + 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image), plain.size()).find("example"), std::string::npos);
    EXPECT_EQ(std::string(masked::test_url()), plain);
    // Texts of every length the generator meets, the terminator included.
    EXPECT_EQ(std::string(masked::test_short()), "abc");
    EXPECT_EQ(std::string(masked::test_empty()), "");
    EXPECT_EQ(std::string(masked::test_list()), std::string(3255, 'x'));
}

namespace {

std::mutex g_wiped_mutex;
std::vector<std::vector<unsigned char>> g_wiped;

void record_wipe(const void* bytes, std::size_t length) {
    const auto* b = static_cast<const unsigned char*>(bytes);
    std::lock_guard lock(g_wiped_mutex);
    g_wiped.emplace_back(b, b + length);
}

}  // namespace

TEST(MaskedLiterals, EachThreadHasItsOwnHolderWipedWhenItEnds) {
    masking::set_wipe_observer(&record_wipe);
    const char* main_copy = masked::test_url();
    const std::string plain = main_copy;

    const char* other_copy = nullptr;
    std::string seen_there;
    std::thread([&] {
        other_copy = masked::test_url();
        seen_there = other_copy;
        // A second use in the same thread gives the same holder.
        EXPECT_EQ(masked::test_url(), other_copy);
    }).join();
    masking::set_wipe_observer(nullptr);

    EXPECT_EQ(seen_there, plain);
    EXPECT_NE(other_copy, main_copy);
    std::lock_guard lock(g_wiped_mutex);
    ASSERT_EQ(g_wiped.size(), 1u);
    EXPECT_EQ(g_wiped[0].size(), plain.size() + 1);
    EXPECT_TRUE(std::all_of(g_wiped[0].begin(), g_wiped[0].end(), [](unsigned char c) { return c == 0; }));
    // The main thread keeps its plain copy.
    EXPECT_EQ(std::string(main_copy), plain);
}

TEST(MaskedLiterals, TheSharedHolderIsUnmaskedOnceWhenThreadsRaceForIt) {
    using Shared = SharedMaskedLiteral<masked::image::test_shared, masked::kMaskKey>;
    ASSERT_TRUE(Shared::masked());
    std::atomic<bool> go{false};
    std::vector<std::string> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            seen[i] = masked::test_shared();
        });
    }
    go = true;
    for (auto& t : threads) t.join();
    for (const auto& text : seen) EXPECT_EQ(text, "systemd\nXorg\nCorvane");
    EXPECT_FALSE(Shared::masked());
    EXPECT_EQ(masked::test_shared(), masked::test_shared());
}
