#pragma once
// Holders of the masked literals. The program image holds each literal only
// XOR-masked (see xor_unmask); a thread unmasks its own copy on first use
// and the copy is wiped when the thread ends. One kind of literal, a long
// list read by one user, has a single process-wide copy instead.
//
// The masked images and the key come from the build (cmake/masked_literals.cmake
// writes one accessor per literal); use sites call the accessor, turn the
// text into what they need at once and never keep the pointer.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "client/core/xor_unmask.h"

namespace corvane {

template <std::size_t N>
struct MaskedLiteral {
    char bytes[N];
    // 1 while `bytes` are masked, 0 once they are plain.
    std::uint8_t is_masked = 0;
};

namespace masking {

// Overwrites the bytes with zeros in a way the compiler keeps.
void wipe(void* bytes, std::size_t length) noexcept;

// Tests only: told about every holder wiped at its thread's exit, after the
// wipe, with the holder's bytes (still allocated at that moment).
using WipeObserver = void (*)(const void* bytes, std::size_t length);
void set_wipe_observer(WipeObserver observer) noexcept;
void notify_wiped(const void* bytes, std::size_t length) noexcept;

}  // namespace masking

// One literal's per-thread holder. `Image` is the masked bytes in the
// read-only image, zero terminator included.
template <const auto& Image, std::uint64_t Key>
class ThreadMaskedLiteral {
public:
    static constexpr std::size_t size = sizeof(Image);

    static const char* get() noexcept {
        thread_local Holder holder;
        if (!holder.filled) {
            holder.filled = true;
            std::memcpy(holder.literal.bytes, Image, size);
            holder.literal.is_masked = 1;
        }
        if (holder.literal.is_masked != 0) {
            xor_unmask(holder.literal.bytes, size, Key);
            holder.literal.is_masked = 0;
        }
        return holder.literal.bytes;
    }

private:
    struct Holder {
        MaskedLiteral<size> literal{};
        bool filled = false;
        ~Holder() {
            if (filled) {
                masking::wipe(literal.bytes, size);
                masking::notify_wiped(literal.bytes, size);
            }
        }
    };
};

// The process-wide holder: filled (masked) at program start, unmasked in
// place on its first use, exactly once even when threads race for it, and
// wiped at process exit.
template <const auto& Image, std::uint64_t Key>
class SharedMaskedLiteral {
public:
    static constexpr std::size_t size = sizeof(Image);

    static const char* get() noexcept {
        (void)filled_at_start_;
        Holder& shared = holder();
        std::call_once(shared.unmasked, [&shared] {
            if (shared.literal.is_masked != 0) {
                xor_unmask(shared.literal.bytes, size, Key);
                shared.literal.is_masked = 0;
            }
        });
        return shared.literal.bytes;
    }

    // Whether the process-wide copy is still masked; for tests.
    static bool masked() noexcept { return holder().literal.is_masked != 0; }

private:
    struct Holder {
        MaskedLiteral<size> literal{};
        std::once_flag unmasked;
        Holder() {
            std::memcpy(literal.bytes, Image, size);
            literal.is_masked = 1;
        }
        ~Holder() { masking::wipe(literal.bytes, size); }
    };

    static Holder& holder() noexcept {
        static Holder shared;
        return shared;
    }

    // Fills the holder during static initialisation, before main runs.
    static inline const bool filled_at_start_ = (holder(), true);
};

}  // namespace corvane
