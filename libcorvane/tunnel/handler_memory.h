#pragma once
// Storage for the completion handler of one kind of asynchronous operation
// that is never in flight twice at once (a socket's send, its read). Asio
// allocates each operation's state through the handler's associated
// allocator; handing it this storage means a steady stream of sends and
// reads allocates nothing. A request that does not fit, or that comes while
// the storage is taken, falls back to the heap.
//
// Thread: the thread of the operations it serves.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace libcorvane {

class HandlerMemory {
public:
    HandlerMemory() noexcept = default;
    HandlerMemory(const HandlerMemory&) = delete;
    HandlerMemory& operator=(const HandlerMemory&) = delete;

    void* allocate(std::size_t size) {
        if (!in_use_ && size <= sizeof storage_) {
            in_use_ = true;
            return &storage_;
        }
        return ::operator new(size);
    }

    void deallocate(void* pointer) noexcept {
        if (pointer == &storage_) {
            in_use_ = false;
        } else {
            ::operator delete(pointer);
        }
    }

private:
    std::aligned_storage_t<512, alignof(std::max_align_t)> storage_;
    bool in_use_ = false;
};

template <typename T>
class HandlerAllocator {
public:
    using value_type = T;

    explicit HandlerAllocator(HandlerMemory& memory) noexcept : memory_(&memory) {}
    template <typename U>
    HandlerAllocator(const HandlerAllocator<U>& other) noexcept : memory_(other.memory_) {}

    T* allocate(std::size_t n) { return static_cast<T*>(memory_->allocate(sizeof(T) * n)); }
    void deallocate(T* pointer, std::size_t) noexcept { memory_->deallocate(pointer); }

    template <typename U>
    bool operator==(const HandlerAllocator<U>& other) const noexcept {
        return memory_ == other.memory_;
    }
    template <typename U>
    bool operator!=(const HandlerAllocator<U>& other) const noexcept {
        return memory_ != other.memory_;
    }

private:
    template <typename>
    friend class HandlerAllocator;
    HandlerMemory* memory_;
};

// A handler whose operation state lives in `memory`. The memory must
// outlive the operation (keep it in the object the handler holds alive).
template <typename Handler>
class MemoryBoundHandler {
public:
    using allocator_type = HandlerAllocator<Handler>;

    MemoryBoundHandler(HandlerMemory& memory, Handler handler) : memory_(memory), handler_(std::move(handler)) {}

    allocator_type get_allocator() const noexcept { return allocator_type(memory_); }

    template <typename... Args>
    void operator()(Args&&... args) {
        handler_(std::forward<Args>(args)...);
    }

private:
    HandlerMemory& memory_;
    Handler handler_;
};

template <typename Handler>
MemoryBoundHandler<std::decay_t<Handler>> bind_handler_memory(HandlerMemory& memory, Handler&& handler) {
    return MemoryBoundHandler<std::decay_t<Handler>>(memory, std::forward<Handler>(handler));
}

}  // namespace libcorvane
