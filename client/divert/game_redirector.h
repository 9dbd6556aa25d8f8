#pragma once
// One "[cdn] redirect <source> to <target>" rule of an app: while started,
// IPv4 TCP connections to addresses that DNS answers gave for the source
// template go to the target name's resolved address instead, and replies
// are handed back with the address the game asked for. The callers (the
// packet paths) do the packet work; this object keeps the records and the
// reply bookkeeping.
//
// Threads: start and stop on the GUI thread; redirect_outbound on the
// packet threads, concurrently with a start; remember and restore_inbound
// on the one packet-filter thread only (the reply table has no lock).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "client/apps/cdn_redirector.h"
#include "client/apps/domain_name_service.h"

namespace corvane {

class GameRedirector final : public CdnRedirector {
public:
    GameRedirector(std::string app_name, std::string source_domain, std::string target_domain);

    // Only the first start after a stop asks the DNS component for both
    // records; a refused source template leaves it started, redirecting nothing.
    void start(const std::shared_ptr<DomainNameService>& dns) override;
    void stop() override;
    bool is_started() const noexcept { return started_.load(); }

    // Addresses and ports in network byte order, as they stand in headers.
    bool redirect_outbound(std::uint32_t destination, std::uint32_t& new_address) const;
    void remember(std::uint32_t requested, std::uint16_t local_port, std::uint32_t new_address);
    bool restore_inbound(std::uint32_t source, std::uint16_t local_port, std::uint32_t& requested) const;

    const std::string app_name;
    const std::string source_domain;
    const std::string target_domain;

private:
    std::atomic<bool> started_{false};
    mutable std::mutex source_mutex_;
    std::shared_ptr<domain_name_server::SniffedRecord> source_record_;
    mutable std::mutex target_mutex_;
    std::shared_ptr<domain_name_server::SimpleRecord> target_record_;
    std::unordered_map<std::uint32_t, std::unordered_map<std::uint16_t, std::uint32_t>> replies_;
};

}  // namespace corvane
