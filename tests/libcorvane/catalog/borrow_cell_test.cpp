#include "libcorvane/catalog/borrow_cell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace libcorvane {
namespace {

constexpr const char* kTaken = "Mutable reference has been already taken.";
constexpr const char* kShared = "Not allowed to take mutable reference when there is an immutable one.";

template <typename F>
std::string logic_error_of(F&& f) {
    try {
        f();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "no exception";
}

TEST(BorrowCell, SharedBorrowsCoexistAndBlockTheExclusiveOne) {
    BorrowCell<int> cell(5);
    {
        auto a = cell.shared();
        auto b = cell.shared();
        EXPECT_EQ(*a + *b, 10);
        EXPECT_EQ(logic_error_of([&] { cell.exclusive(); }), kShared);
        // The failed attempt must not leave the cell marked as taken.
        auto c = cell.shared();
        EXPECT_EQ(*c, 5);
    }
    auto writer = cell.exclusive();
    *writer = 6;
}

TEST(BorrowCell, ExclusiveBorrowBlocksEveryOther) {
    BorrowCell<std::string> cell;
    {
        auto writer = cell.exclusive();
        writer->assign("value");
        EXPECT_EQ(logic_error_of([&] { cell.shared(); }), kTaken);
        EXPECT_EQ(logic_error_of([&] { cell.exclusive(); }), kTaken);
    }
    EXPECT_EQ(*cell.shared(), "value");
    EXPECT_EQ(logic_error_of([&] { cell.exclusive(); }), "no exception");
}

TEST(BorrowCell, BorrowsAreReleasedOnEveryWayOut) {
    BorrowCell<int> cell;
    EXPECT_THROW(
        {
            auto writer = cell.exclusive();
            throw std::runtime_error("leaving");
        },
        std::runtime_error);
    EXPECT_NO_THROW(cell.shared());

    // A moved borrow is released once, by its new owner.
    {
        auto first = cell.shared();
        auto second = std::move(first);
        EXPECT_EQ(logic_error_of([&] { cell.exclusive(); }), kShared);
    }
    EXPECT_NO_THROW(cell.exclusive());
}

// Readers and a writer on two threads never hold the value at once.
TEST(BorrowCell, ConflictsAcrossThreadsAreCaughtNotMissed) {
    BorrowCell<int> cell;
    std::atomic<bool> writer_inside{false};
    std::atomic<bool> overlap{false};
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop.load()) {
            try {
                auto r = cell.shared();
                if (writer_inside.load()) {
                    overlap = true;
                }
            } catch (const std::logic_error&) {
            }
        }
    });
    for (int i = 0; i < 100000; ++i) {
        try {
            auto w = cell.exclusive();
            writer_inside = true;
            ++*w;
            writer_inside = false;
        } catch (const std::logic_error&) {
        }
    }
    stop = true;
    reader.join();
    EXPECT_FALSE(overlap.load());
}

}  // namespace
}  // namespace libcorvane
