#pragma once
// Limits the download and upload bandwidth of the connections that the
// NetFilter back-end lets pass directly. It owns one flow-control context
// carrying both limits; the connection handlers attach each direct
// connection to it unless its process is excepted. Switching, changing a
// limit or a temporary period only rewrites the context's two limits, which
// are 0 while shaping is not active. With only-on-slow-proxy, shaping holds
// for ten seconds after each high round-trip time of a proxied connection.
//
// Threads: setters and enable_temporarily on the GUI thread; the timer's
// completion on the core I/O thread; init/reset on the diversion thread's
// start and stop; shape_connection and disable_shaping on NetFilter's
// threads. Flags and limits are atomics; the exception set and the timer
// have their own locks. Held by shared pointers only.

#include <QObject>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>

#include "client/app/app_services.h"
#include "client/app/divert_driver.h"
#include "compat/netfilter/nfapi.h"

namespace corvane {

class DiskStorage;

// True for status 0; otherwise logs "Nfsdk <operation> (#<id>) failed: <name>".
bool check_nf_status(nfapi::NF_STATUS status, const char* operation, std::uint64_t id);
const char* nf_status_name(nfapi::NF_STATUS status);

class TrafficShaper final : public QObject,
                            public TrafficShaperService,
                            public std::enable_shared_from_this<TrafficShaper> {
    Q_OBJECT
public:
    using DriverQuery = std::function<std::optional<DivertDriver>()>;
    static constexpr std::chrono::seconds kTemporaryPeriod{10};
    static constexpr std::uint32_t kFlowControlFlag = 512;

    // Reads the stored switch, mode and limits. `driver` answers which
    // packet-diversion driver is in use; `io_owner` (the client base) is
    // kept so that the timer never outlives its I/O context. Make it with
    // make_shared.
    TrafficShaper(boost::asio::io_context& io, DiskStorage& storage, DriverQuery driver,
                  std::shared_ptr<void> io_owner = nullptr);
    ~TrafficShaper() override;

    bool is_enabled() const override { return enabled_.load(); }
    bool is_only_on_slow_proxy() const override { return only_on_slow_proxy_.load(); }
    // Direction 1: upstream; any other: downstream. Bytes per second.
    std::uint32_t speed_limit(std::int32_t direction) const;
    bool is_shaping_active() const;

    // False, and nothing changes, under the packet-filter driver.
    bool set_enabled(bool value);
    void set_only_on_slow_proxy(bool value);
    void set_speed_limit(std::int32_t direction, std::uint32_t bytes_per_second);
    // Process names; compared without regard to letter case.
    void set_exceptions(std::unordered_set<std::wstring> names);

    void enable_temporarily() override;

    bool init_flow_control();
    void reset_flow_control();
    void update_flow_control();

    bool shape_connection(std::uint64_t endpoint_id, bool tcp, const std::wstring& process_name);
    bool disable_shaping(std::uint64_t endpoint_id, bool tcp);

    // Tests only: the length of a temporary period.
    void set_temporary_period_for_tests(std::chrono::steady_clock::duration period) { period_ = period; }

private:
    nfapi::NF_FLOWCTL_DATA flow_control_data() const;
    void on_temporary_timeout();
    void cancel_timer();

    std::atomic<bool> enabled_{false};
    std::atomic<bool> only_on_slow_proxy_{false};
    std::atomic<std::uint32_t> upstream_limit_{0};
    std::atomic<std::uint32_t> downstream_limit_{0};
    std::mutex exceptions_mutex_;
    std::unordered_set<std::wstring> exceptions_;
    std::mutex timer_mutex_;
    std::shared_ptr<void> io_owner_;
    boost::asio::steady_timer timer_;
    std::uint64_t timer_generation_ = 0;
    std::chrono::steady_clock::duration period_ = kTemporaryPeriod;
    std::atomic<bool> temporarily_enabled_{false};
    std::atomic<nfapi::FLOWCTL_HANDLE> handle_{0};
    DiskStorage& storage_;
    DriverQuery driver_;
};

}  // namespace corvane
