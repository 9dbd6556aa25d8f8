#pragma once
// A base that counts the living instances of its derived class T and logs
// each construction and destruction with the instance's number and the count,
// so that a leak shows in the log.
//
// Threads: the counters are atomic; instances may be made and destroyed on
// any thread.

#include <boost/core/demangle.hpp>
#include <boost/format.hpp>

#include <atomic>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "client/log/log.h"

namespace corvane {

template <typename T, typename Counter = std::uint64_t>
class Countable {
public:
    Countable() : instance(next_instance++) {
        const Counter total = ++live;
        if (Log::enabled()) {
            name = boost::core::demangle(typeid(T).name()) + " #" + std::to_string(instance);
            Log::debug(boost::format("Constructed %1% (total: %2%)") % name % total);
        }
    }
    Countable(const Countable&) = delete;
    Countable& operator=(const Countable&) = delete;

    virtual ~Countable() {
        const Counter total = --live;
        if (Log::enabled() && !name.empty()) {
            Log::debug(boost::format("Destructed %1% (total: %2%)") % name % total);
        }
    }

    static Counter live_count() noexcept { return live.load(); }

    const Counter instance;
    // Empty when the object was made while no log existed.
    std::string name;

private:
    static inline std::atomic<Counter> next_instance{0};
    static inline std::atomic<Counter> live{0};
};

}  // namespace corvane
