#pragma once
// One performance-counter query with the counters added to it, keyed by
// their English path. No failure leaves it as an exception: a counter that
// cannot be added is null, values that cannot be read are an empty list,
// and each failure writes one Error line.
//
// Threads: one thread at a time (the system monitor's worker).

#include "client/platform/system/pdh.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace corvane {

class PdhQuery {
public:
    PdhQuery() = default;
    ~PdhQuery();
    PdhQuery(const PdhQuery&) = delete;
    PdhQuery& operator=(const PdhQuery&) = delete;

    // Opens the query on first use; the same path twice gives the same counter.
    PdhCounterHandle add_counter(const wchar_t* path);
    // Samples the whole query, then the counter's value per instance.
    std::vector<double> counter_values(PdhCounterHandle counter, std::uint32_t format);
    // Closes the query with its last counter.
    bool remove_counter(PdhCounterHandle counter);

private:
    PdhQueryHandle query_ = nullptr;
    std::unordered_map<std::wstring, PdhCounterHandle> counters_;
};

}  // namespace corvane
