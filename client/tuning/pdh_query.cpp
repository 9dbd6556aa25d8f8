#include "client/tuning/pdh_query.h"

#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/base/wide_text.h"

#include <cstdlib>
#include <new>
#include <optional>
#include <string>

namespace corvane {

namespace {

std::string status_text(const char* format, PdhStatus status) {
    return (make_log_format(format) % static_cast<std::uint32_t>(status)).str();
}

}  // namespace

PdhQuery::~PdhQuery() {
    for (const auto& [path, counter] : counters_) {
        pdh_remove_counter(counter);
    }
    counters_.clear();
    if (query_ != nullptr) {
        pdh_close_query(query_);
    }
}

PdhCounterHandle PdhQuery::add_counter(const wchar_t* path) {
    std::string failure;
    if (query_ == nullptr) {
        const auto status = pdh_open_query(nullptr, 0, &query_);
        if (status != pdh::kOk) {
            query_ = nullptr;
            failure = "PdhOpenQuery failed with " + std::to_string(status);
        }
    }
    if (failure.empty()) {
        if (const auto it = counters_.find(path); it != counters_.end()) {
            return it->second;
        }
        PdhCounterHandle counter = nullptr;
        auto status = pdh_add_english_counter(query_, path, 0, &counter);
        if (status != pdh::kOk) {
            failure = status_text("PdhAddCounter failed with 0x%1$#x", status);
        } else if ((status = pdh_collect_query_data(query_)) != pdh::kOk) {
            // Rate counters need a first sample before their first read.
            pdh_remove_counter(counter);
            failure = status_text("PdhCollectQueryData failed with 0x%1$#x", status);
        } else {
            counters_[path] = counter;
            return counter;
        }
    }
    if (Log::enabled()) {
        Log::error("Can't open Windows Performance counter " + low_bytes(path) + " with error: " + failure);
    }
    return nullptr;
}

std::vector<double> PdhQuery::counter_values(PdhCounterHandle counter, std::uint32_t format) {
    std::vector<double> values;
    if (counter == nullptr) {
        return values;
    }
    std::string failure;
    PdhFormattedItem* items = nullptr;
    std::uint32_t size = 0;
    std::uint32_t count = 0;
    auto status = pdh_collect_query_data(query_);
    if (status != pdh::kOk) {
        failure = status_text("PdhCollectQueryData failed with 0x%1$#x", status);
    } else if ((status = pdh_get_formatted_counter_array(counter, format, &size, &count, nullptr)) != pdh::kMoreData) {
        failure = status_text("PdhGetFormattedCounterArray failed with 0x%1$#x", status);
    } else if ((items = static_cast<PdhFormattedItem*>(std::malloc(size))) == nullptr) {
        failure = "malloc for PdhGetFormattedCounterArray failed";
    } else if ((status = pdh_get_formatted_counter_array(counter, format, &size, &count, items)) != pdh::kOk) {
        failure = status_text("Second PdhGetFormattedCounterArray call failed with 0x%1$#x", status);
    } else {
        for (std::uint32_t i = 0; i < count; ++i) {
            values.push_back(items[i].value.double_value);
        }
    }
    std::free(items);
    if (!failure.empty()) {
        values.clear();
        if (Log::enabled()) {
            Log::error("Can't get Windows Performance counter values with error: " + failure);
        }
    }
    return values;
}

bool PdhQuery::remove_counter(PdhCounterHandle counter) {
    if (query_ == nullptr || counter == nullptr) {
        return false;
    }
    for (auto it = counters_.begin(); it != counters_.end(); ++it) {
        if (it->second == counter) {
            pdh_remove_counter(counter);
            counters_.erase(it);
            if (counters_.empty()) {
                pdh_close_query(query_);
                query_ = nullptr;
            }
            return true;
        }
    }
    return false;
}

}  // namespace corvane
