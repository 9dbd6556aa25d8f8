#include "client/platform/system/system_parameters.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"

#include <boost/format.hpp>

#include <cstring>
#include <map>
#include <mutex>

namespace corvane {

namespace {

struct Session {
    std::mutex mutex;
    FilterKeys filter_keys = default_filter_keys();
    std::map<std::uint32_t, std::uint32_t> failures;
};

Session& session() {
    static Session instance;
    return instance;
}

}  // namespace

FilterKeys default_filter_keys() {
    // Available, with its hot key, confirmation, sound and indicator.
    return FilterKeys{24, 0x7E, 1000, 1000, 500, 0};
}

bool system_parameters_info(std::uint32_t action, std::uint32_t param, void* data, std::uint32_t) {
    auto& s = session();
    FilterKeys changed;
    {
        std::lock_guard lock(s.mutex);
        if (const auto it = s.failures.find(action); it != s.failures.end() && it->second != 0) {
            set_last_error(it->second);
            return false;
        }
        if (data == nullptr || (action != kSpiGetFilterKeys && action != kSpiSetFilterKeys)) {
            set_last_error(win::kErrorInvalidParameter);
            return false;
        }
        FilterKeys record;
        std::memcpy(&record.cbSize, data, sizeof record.cbSize);
        if (record.cbSize != sizeof(FilterKeys) || (action == kSpiGetFilterKeys && param != sizeof(FilterKeys))) {
            set_last_error(win::kErrorInvalidParameter);
            return false;
        }
        if (action == kSpiGetFilterKeys) {
            std::memcpy(data, &s.filter_keys, sizeof(FilterKeys));
            return true;
        }
        std::memcpy(&record, data, sizeof(FilterKeys));
        s.filter_keys = record;
        changed = record;
    }
    SystemModel::journal().record(
        (boost::format("FilterKeys set: flags %1%, wait %2%, delay %3%, repeat %4%, bounce %5%") % changed.dwFlags %
         changed.iWaitMSec % changed.iDelayMSec % changed.iRepeatMSec % changed.iBounceMSec)
            .str());
    return true;
}

FilterKeys session_filter_keys() {
    auto& s = session();
    std::lock_guard lock(s.mutex);
    return s.filter_keys;
}

void reset_session_filter_keys() {
    auto& s = session();
    std::lock_guard lock(s.mutex);
    s.filter_keys = default_filter_keys();
    s.failures.clear();
}

void fail_system_parameters_for_tests(std::uint32_t action, std::uint32_t error) {
    auto& s = session();
    std::lock_guard lock(s.mutex);
    s.failures[action] = error;
}

}  // namespace corvane
