#pragma once
// A fixed list of at most five candidate routes, kept on the stack by the
// route search: a full list keeps a newcomer only in place of its largest
// (first of equal largest) entry, and only when the newcomer is cheaper.

#include <algorithm>
#include <array>
#include <cstddef>

#include "libcorvane/routing/initial_route.h"

namespace libcorvane {

class RouteCandidates {
public:
    static constexpr std::size_t kCapacity = 5;

    void add(const InitialRoute& route) noexcept {
        if (size_ < kCapacity) {
            routes_[size_++] = route;
            return;
        }
        InitialRoute* largest = &routes_[0];
        for (std::size_t i = 1; i < size_; ++i) {
            if (routes_[i].ping > largest->ping) {
                largest = &routes_[i];
            }
        }
        if (route.ping < largest->ping) {
            *largest = route;
        }
    }

    // Ascending ping; equal pings keep their order. Insertion sort: five
    // entries at most, and no temporary buffer.
    void sort() noexcept {
        for (std::size_t i = 1; i < size_; ++i) {
            const InitialRoute route = routes_[i];
            std::size_t j = i;
            for (; j > 0 && routes_[j - 1].ping > route.ping; --j) {
                routes_[j] = routes_[j - 1];
            }
            routes_[j] = route;
        }
    }

    // Removes the entries for which `pred` holds, keeping the others' order.
    template <typename Pred>
    void remove_if(Pred pred) noexcept {
        size_ = static_cast<std::size_t>(std::remove_if(begin(), end(), pred) - begin());
    }

    void erase_first() noexcept { remove_at(0); }
    void remove_at(std::size_t index) noexcept {
        std::move(begin() + index + 1, end(), begin() + index);
        --size_;
    }

    bool contains_bridge(BridgeServerID bridge) const noexcept {
        return std::any_of(begin(), end(), [&](const InitialRoute& r) { return r.first_bridge == bridge; });
    }

    bool empty() const noexcept { return size_ == 0; }
    bool full() const noexcept { return size_ == kCapacity; }
    std::size_t size() const noexcept { return size_; }
    const InitialRoute& operator[](std::size_t i) const noexcept { return routes_[i]; }
    InitialRoute* begin() noexcept { return routes_.data(); }
    InitialRoute* end() noexcept { return routes_.data() + size_; }
    const InitialRoute* begin() const noexcept { return routes_.data(); }
    const InitialRoute* end() const noexcept { return routes_.data() + size_; }

private:
    std::array<InitialRoute, kCapacity> routes_{};
    std::size_t size_ = 0;
};

}  // namespace libcorvane
