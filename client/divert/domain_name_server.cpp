#include "client/divert/domain_name_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/format.hpp>

#include <arpa/inet.h>

#include <algorithm>
#include <exception>

#include "client/app/diagnostics.h"
#include "client/divert/dns_wire.h"
#include "client/log/log.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/system_api.h"
#include "client/platform/net/proxy_conn.h"

namespace corvane {

using domain_name_server::SimpleRecord;
using domain_name_server::SniffedRecord;

ResolverEnvironment::ResolverEnvironment() {
    wait_until = [](Event& event, TimePoint deadline) {
        std::unique_lock lock(event.mutex);
        if (deadline == TimePoint::max()) {
            event.condition.wait(lock, [&] { return event.signalled; });
        } else {
            event.condition.wait_until(lock, deadline, [&] { return event.signalled; });
        }
    };
}

std::optional<std::uint32_t> resolve_ipv4(const std::string& name) {
    try {
        boost::asio::io_context context;
        boost::asio::ip::udp::resolver resolver(context);
        const auto results = resolver.resolve(boost::asio::ip::udp::v4(), name, "");
        if (results.empty()) {
            return std::nullopt;
        }
        const auto address = results.begin()->endpoint().address();
        if (!address.is_v4()) {
            return std::nullopt;
        }
        return address.to_v4().to_uint();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void flush_windows_dns_cache() {
    try {
        const SystemApi api;
        if (api.DnsFlushResolverCache == nullptr) {
            Log::warning("No function found to flush Windows DNS Cache");
            return;
        }
        if (api.DnsFlushResolverCache()) {
            Log::debug("Windows DNS Cache cleared");
            Diagnostics::send("dns_cache_clear", "");
            return;
        }
        const std::uint32_t code = last_error();
        if (Log::enabled()) {
            Log::error("Cannot flush Windows DNS Cache (error " + std::to_string(code) + ")");
        }
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot flush Windows DNS Cache: ") + e.what());
    }
}

DomainNameServer::DomainNameServer(ResolverEnvironment environment)
    : environment_(std::move(environment)), event_(std::make_shared<Event>()) {
    flush_windows_dns_cache();
}

DomainNameServer::~DomainNameServer() {
    // The resolver thread may hold the last reference and run this very
    // destructor; a thread object still joinable at that point is let go.
    if (resolver_thread_ && resolver_thread_->joinable()) {
        resolver_thread_->detach();
    }
}

std::shared_ptr<SniffedRecord> DomainNameServer::watch_domain(const std::string& domain) {
    std::lock_guard lock(tree_mutex_);
    return templates_.add(domain);
}

std::shared_ptr<SimpleRecord> DomainNameServer::resolve_domain(const std::string& name) {
    // Checked before the once-call: an exception out of it would unwind
    // through pthread_once.
    auto self = weak_from_this().lock();
    if (!self) {
        throw std::bad_weak_ptr();
    }
    std::call_once(resolver_once_, [this, &self] { resolver_thread_.emplace([self] { self->run_resolver(); }); });
    auto record = std::make_shared<SimpleRecord>();
    record->name = name;
    {
        std::lock_guard lock(records_mutex_);
        simple_records_.push_back(record);
    }
    {
        std::lock_guard lock(event_mutex_);
        event_->notify_one();
    }
    return record;
}

void DomainNameServer::stop_resolver() {
    try {
        if (resolver_stopped_.exchange(true)) {
            return;
        }
        if (!resolver_thread_ || !resolver_thread_->joinable()) {
            return;
        }
        {
            std::lock_guard lock(event_mutex_);
            event_->notify_all();
        }
        resolver_thread_->join();
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot stop DNS-resolver: ") + e.what());
    }
}

void DomainNameServer::run_resolver() {
    Log::debug("DNS-resolver started");
    try {
        while (!resolver_stopped_.load()) {
            try {
                resolver_pass();
            } catch (const std::exception& e) {
                Log::error(std::string("DNS resolver: ") + e.what());
            }
        }
    } catch (...) {
        Log::debug("DNS-resolver finished");
        throw;
    }
    Log::debug("DNS-resolver finished");
}

void DomainNameServer::resolver_pass() {
    using TimePoint = ResolverEnvironment::TimePoint;
    std::size_t count = 0;
    {
        std::lock_guard lock(records_mutex_);
        count = simple_records_.size();
    }
    TimePoint deadline = TimePoint::max();
    std::shared_ptr<SimpleRecord> chosen;
    for (std::size_t i = 0; i < count && !chosen; ++i) {
        std::shared_ptr<SimpleRecord> record;
        {
            std::lock_guard lock(records_mutex_);
            if (simple_records_.empty()) {
                break;
            }
            record = simple_records_.front().lock();
            if (!record) {
                simple_records_.pop_front();
                continue;
            }
            simple_records_.splice(simple_records_.end(), simple_records_, simple_records_.begin());
        }
        std::optional<SimpleRecord::Resolution> resolved;
        {
            std::lock_guard lock(record->mutex);
            resolved = record->resolved;
        }
        if (!resolved || resolved->refresh_at < environment_.now()) {
            chosen = std::move(record);
        } else {
            deadline = std::min(deadline, resolved->refresh_at);
        }
    }

    if (chosen) {
        const auto address = environment_.lookup(chosen->name);
        if (!address) {
            environment_.pause(kRetryAfter);
            return;
        }
        const auto now = environment_.now();
        {
            std::lock_guard lock(chosen->mutex);
            chosen->resolved = SimpleRecord::Resolution{htonl(*address),
                                                        now + kRefreshAfter};
        }
        if (Log::enabled()) {
            Log::debug(boost::format("[DNS] Resolved: %1% -> %2%") % chosen->name %
                       boost::asio::ip::address_v4(*address).to_string());
        }
        return;
    }

    const auto event = event_;  // only this thread replaces it
    environment_.wait_until(*event, deadline);
    std::lock_guard lock(event_mutex_);
    event_ = std::make_shared<Event>();
}

std::optional<UdpPacketVerdict> DomainNameServer::filter_inbound(const ProxyConn& flow,
                                                                 std::span<const std::uint8_t> payload) {
    using namespace dns_wire;
    if (flow.dst_port != 53) {
        return std::nullopt;
    }
    const std::uint8_t* message = payload.data();
    const std::size_t size = payload.size();
    if (size <= kHeaderSize || (message[2] & 0x80) == 0) {
        return std::nullopt;
    }
    const std::size_t z = question_name_end(message, size);
    if (z == size || z + 5 >= size) {
        return std::nullopt;
    }
    const std::uint16_t answer_count = read16(message + 6);
    std::shared_ptr<SniffedRecord> record;
    Labels labels;
    std::size_t at = z + 5;
    for (std::uint16_t i = 0; i < answer_count; ++i) {
        if (at + 12 > size) {
            break;
        }
        const std::uint16_t type = read16(message + at + 2);
        const std::uint16_t klass = read16(message + at + 4);
        const std::uint16_t rdlength = read16(message + at + 10);
        const std::size_t next = at + 12 + rdlength;
        if (next > size) {
            break;
        }
        const bool a = type == kTypeA && rdlength == 4;
        const bool aaaa = type == kTypeAaaa && rdlength == 16;
        if (klass == kClassIn && (a || aaaa)) {
            if (!record) {
                if (!read_question_labels(message, size, labels)) {
                    break;
                }
                {
                    std::lock_guard lock(tree_mutex_);
                    record = templates_.find(labels.begin(), labels.end());
                }
                if (!record) {
                    break;
                }
            }
            const std::uint8_t* data = message + at + 12;
            if (a) {
                const boost::asio::ip::address_v4 address({data[0], data[1], data[2], data[3]});
                if (Log::enabled()) {
                    Log::debug("[DNS] Sniffed IPv4: " + join_labels(labels) + " -> " + address.to_string());
                }
                std::unique_lock lock(record->ipv4_lock);
                record->ipv4_addresses.insert(address);
            } else {
                boost::asio::ip::address_v6::bytes_type bytes;
                std::copy(data, data + 16, bytes.begin());
                const boost::asio::ip::address_v6 address(bytes);
                if (Log::enabled()) {
                    Log::debug("[DNS] Sniffed IPv6: " + join_labels(labels) + " -> " + address.to_string());
                }
                std::unique_lock lock(record->ipv6_lock);
                record->ipv6_addresses.insert(address);
            }
        }
        at = next;
    }
    return std::nullopt;
}

}  // namespace corvane
