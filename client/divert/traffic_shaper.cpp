#include "client/divert/traffic_shaper.h"

#include <boost/format.hpp>

#include <QString>

#include "client/core/disk_storage.h"
#include "client/log/log.h"

namespace corvane {

namespace {

std::wstring folded(const std::wstring& name) {
    return QString::fromStdWString(name).toLower().toStdWString();
}

}  // namespace

const char* nf_status_name(nfapi::NF_STATUS status) {
    switch (status) {
    case nfapi::NF_STATUS_SUCCESS:
        return "SUCCESS";
    case nfapi::NF_STATUS_FAIL:
        return "FAIL";
    case nfapi::NF_STATUS_INVALID_ENDPOINT_ID:
        return "INVALID_ENDPOINT_ID";
    case nfapi::NF_STATUS_NOT_INITIALIZED:
        return "NOT_INITIALIZED";
    case nfapi::NF_STATUS_IO_ERROR:
        return "IO_ERROR";
    case nfapi::NF_STATUS_REBOOT_REQUIRED:
        return "REBOOT_REQUIRED";
    default:
        return "UNKNOWN";
    }
}

bool check_nf_status(nfapi::NF_STATUS status, const char* operation, std::uint64_t id) {
    if (status == nfapi::NF_STATUS_SUCCESS) {
        return true;
    }
    if (Log::enabled()) {
        Log::error(boost::format("Nfsdk %1% (#%2%) failed: %3%") % operation % id % nf_status_name(status));
    }
    return false;
}

TrafficShaper::TrafficShaper(boost::asio::io_context& io, DiskStorage& storage, DriverQuery driver,
                             std::shared_ptr<void> io_owner)
    : io_owner_(std::move(io_owner)), timer_(io), storage_(storage), driver_(std::move(driver)) {
    only_on_slow_proxy_ = storage_.traffic_shaper_allowed_enable_temporary.value().toBool();
    enabled_ = storage_.traffic_shaper_enabled.value().toBool();
    upstream_limit_ = storage_.traffic_shaper_upstream_limit.value().toUInt();
    downstream_limit_ = storage_.traffic_shaper_downstream_limit.value().toUInt();
}

TrafficShaper::~TrafficShaper() {
    cancel_timer();
}

std::uint32_t TrafficShaper::speed_limit(std::int32_t direction) const {
    return direction == 1 ? upstream_limit_.load() : downstream_limit_.load();
}

bool TrafficShaper::is_shaping_active() const {
    return enabled_.load() && (upstream_limit_.load() != 0 || downstream_limit_.load() != 0) &&
           (!only_on_slow_proxy_.load() || temporarily_enabled_.load());
}

nfapi::NF_FLOWCTL_DATA TrafficShaper::flow_control_data() const {
    if (!is_shaping_active()) {
        return {0, 0};
    }
    return {downstream_limit_.load(), upstream_limit_.load()};
}

bool TrafficShaper::set_enabled(bool value) {
    if (driver_ && driver_() == DivertDriver::winpkf) {
        Log::debug("TrafficShaper is disabled for Legacy NDIS driver");
        return false;
    }
    if (enabled_.exchange(value) == value) {
        return value;
    }
    storage_.traffic_shaper_enabled.set_value(value);
    Log::info(std::string("[TrafficShaper] ") + (value ? "Enabled" : "Disabled"));
    update_flow_control();
    return value;
}

void TrafficShaper::set_only_on_slow_proxy(bool value) {
    if (only_on_slow_proxy_.exchange(value) == value) {
        return;
    }
    storage_.traffic_shaper_allowed_enable_temporary.set_value(value);
    Log::info(std::string("[TrafficShaper] only shape on slow proxy ") + (value ? "1" : "0"));
    update_flow_control();
}

void TrafficShaper::set_speed_limit(std::int32_t direction, std::uint32_t bytes_per_second) {
    const bool upstream = direction == 1;
    auto& limit = upstream ? upstream_limit_ : downstream_limit_;
    if (limit.exchange(bytes_per_second) != bytes_per_second) {
        auto& setting = upstream ? storage_.traffic_shaper_upstream_limit : storage_.traffic_shaper_downstream_limit;
        setting.set_value(QVariant::fromValue<uint>(bytes_per_second));
    }
    update_flow_control();
    if (Log::enabled()) {
        Log::info(boost::format("[TrafficShaper] %1% speed limit: %2% KB/s") % (upstream ? "Upstream" : "Downstream") %
                  (bytes_per_second / 1024));
    }
}

void TrafficShaper::set_exceptions(std::unordered_set<std::wstring> names) {
    const std::size_t count = names.size();
    std::unordered_set<std::wstring> lowered;
    for (const auto& name : names) {
        lowered.insert(folded(name));
    }
    {
        std::lock_guard lock(exceptions_mutex_);
        exceptions_.swap(lowered);
    }
    if (Log::enabled()) {
        Log::info(boost::format("[TrafficShaper] %1% exceptions applied") % count);
    }
}

void TrafficShaper::cancel_timer() {
    std::lock_guard lock(timer_mutex_);
    ++timer_generation_;
    timer_.cancel();
}

void TrafficShaper::enable_temporarily() {
    if (!only_on_slow_proxy_.load()) {
        return;
    }
    {
        std::lock_guard lock(timer_mutex_);
        const auto generation = ++timer_generation_;
        timer_.cancel();
        timer_.expires_after(period_);
        // The completion may come after the shaper is gone, or after a later
        // arm or a reset: it checks both before it acts.
        timer_.async_wait([weak = weak_from_this(), generation](const boost::system::error_code& error) {
            if (error) {
                return;
            }
            if (auto self = weak.lock()) {
                {
                    std::lock_guard lock(self->timer_mutex_);
                    if (self->timer_generation_ != generation) {
                        return;
                    }
                }
                self->on_temporary_timeout();
            }
        });
    }
    temporarily_enabled_ = true;
    update_flow_control();
    Log::debug("[TrafficShaper] Enabled temporary");
}

void TrafficShaper::on_temporary_timeout() {
    temporarily_enabled_ = false;
    update_flow_control();
    Log::debug("[TrafficShaper] Disabled temporary");
}

bool TrafficShaper::init_flow_control() {
    reset_flow_control();
    const auto data = flow_control_data();
    nfapi::FLOWCTL_HANDLE handle = 0;
    if (!check_nf_status(nfapi::nf_addFlowCtl(&data, &handle), "init flow control", 0)) {
        return false;
    }
    handle_ = handle;
    return true;
}

void TrafficShaper::reset_flow_control() {
    cancel_timer();
    temporarily_enabled_ = false;
    // The context this shaper made, so that none is left behind per run.
    const auto handle = handle_.exchange(0);
    if (handle != 0) {
        nfapi::nf_deleteFlowCtl(handle);
    }
}

void TrafficShaper::update_flow_control() {
    const auto handle = handle_.load();
    if (handle == 0) {
        return;
    }
    Log::debug("[TrafficShaper] Update limits");
    const auto data = flow_control_data();
    check_nf_status(nfapi::nf_modifyFlowCtl(handle, &data), "update flow control", 0);
}

bool TrafficShaper::shape_connection(std::uint64_t endpoint_id, bool tcp, const std::wstring& process_name) {
    const auto handle = handle_.load();
    if (handle == 0) {
        return false;
    }
    {
        const auto name = folded(process_name);
        std::lock_guard lock(exceptions_mutex_);
        if (exceptions_.count(name) != 0) {
            return false;
        }
    }
    return tcp ? check_nf_status(nfapi::nf_setTCPFlowCtl(endpoint_id, handle), "set TCP flow control", endpoint_id)
               : check_nf_status(nfapi::nf_setUDPFlowCtl(endpoint_id, handle), "set UDP flow control", endpoint_id);
}

bool TrafficShaper::disable_shaping(std::uint64_t endpoint_id, bool tcp) {
    return tcp ? check_nf_status(nfapi::nf_setTCPFlowCtl(endpoint_id, 0), "set TCP flow control", endpoint_id)
               : check_nf_status(nfapi::nf_setUDPFlowCtl(endpoint_id, 0), "set UDP flow control", endpoint_id);
}

}  // namespace corvane
