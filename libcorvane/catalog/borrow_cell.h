#pragma once
// A value with run-time checked borrowing: any number of shared borrows or
// one exclusive borrow. A conflicting borrow throws std::logic_error instead
// of waiting, so re-entrant use (a reader walking a table that a callback
// replaces) is caught rather than corrupting it. Not a lock: nothing blocks.
// The flags are atomic, so the check also holds across threads.

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace libcorvane {

template <typename T>
class BorrowCell {
public:
    // A scoped shared borrow; released when it goes out of scope.
    class Shared {
    public:
        explicit Shared(const BorrowCell& cell) : cell_(&cell) { cell.take_shared(); }
        Shared(Shared&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;
        Shared& operator=(Shared&&) = delete;
        ~Shared() {
            if (cell_ != nullptr) {
                cell_->release_shared();
            }
        }
        const T& operator*() const noexcept { return cell_->value_; }
        const T* operator->() const noexcept { return &cell_->value_; }

    private:
        const BorrowCell* cell_;
    };

    // A scoped exclusive borrow; released when it goes out of scope.
    class Exclusive {
    public:
        explicit Exclusive(BorrowCell& cell) : cell_(&cell) { cell.take_exclusive(); }
        Exclusive(Exclusive&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
        Exclusive(const Exclusive&) = delete;
        Exclusive& operator=(const Exclusive&) = delete;
        Exclusive& operator=(Exclusive&&) = delete;
        ~Exclusive() {
            if (cell_ != nullptr) {
                cell_->release_exclusive();
            }
        }
        T& operator*() const noexcept { return cell_->value_; }
        T* operator->() const noexcept { return &cell_->value_; }

    private:
        BorrowCell* cell_;
    };

    BorrowCell() = default;
    explicit BorrowCell(T value) : value_(std::move(value)) {}
    BorrowCell(const BorrowCell&) = delete;
    BorrowCell& operator=(const BorrowCell&) = delete;

    Shared shared() const { return Shared(*this); }
    Exclusive exclusive() { return Exclusive(*this); }

    void take_shared() const {
        if (exclusive_.load() == 1) {
            throw std::logic_error("Mutable reference has been already taken.");
        }
        shared_count_.fetch_add(1);
        // Checked again after counting: an exclusive borrow taken between the
        // first check and the increment has not seen this reader.
        if (exclusive_.load() == 1) {
            shared_count_.fetch_sub(1);
            throw std::logic_error("Mutable reference has been already taken.");
        }
    }
    void release_shared() const noexcept { shared_count_.fetch_sub(1); }

    void take_exclusive() {
        if (exclusive_.exchange(1) == 1) {
            throw std::logic_error("Mutable reference has been already taken.");
        }
        if (shared_count_.load() != 0) {
            exclusive_.store(0);
            throw std::logic_error("Not allowed to take mutable reference when there is an immutable one.");
        }
    }
    void release_exclusive() noexcept { exclusive_.store(0); }

private:
    mutable std::atomic<std::int64_t> shared_count_{0};
    std::atomic<std::uint8_t> exclusive_{0};
    T value_{};
};

}  // namespace libcorvane
