#include "client/divert/game_redirector.h"

#include <cstring>

namespace corvane {

GameRedirector::GameRedirector(std::string app_name, std::string source_domain, std::string target_domain)
    : app_name(std::move(app_name)), source_domain(std::move(source_domain)), target_domain(std::move(target_domain)) {}

void GameRedirector::start(const std::shared_ptr<DomainNameService>& dns) {
    if (started_.exchange(true) || !dns) {
        return;
    }
    auto source = dns->watch_domain(source_domain);
    if (!source) {
        return;
    }
    {
        std::lock_guard lock(source_mutex_);
        source_record_.swap(source);
    }
    auto target = dns->resolve_domain(target_domain);
    {
        std::lock_guard lock(target_mutex_);
        target_record_.swap(target);
    }
}

void GameRedirector::stop() {
    started_.exchange(false);
}

bool GameRedirector::redirect_outbound(std::uint32_t destination, std::uint32_t& new_address) const {
    bool sniffed = false;
    {
        std::lock_guard lock(source_mutex_);
        if (!source_record_) {
            return false;
        }
        std::uint8_t bytes[4];
        std::memcpy(bytes, &destination, 4);
        const boost::asio::ip::address_v4 address({bytes[0], bytes[1], bytes[2], bytes[3]});
        std::shared_lock read(source_record_->ipv4_lock);
        sniffed = source_record_->ipv4_addresses.count(address) != 0;
    }
    if (!sniffed) {
        return false;
    }
    std::optional<domain_name_server::SimpleRecord::Resolution> resolved;
    {
        std::lock_guard lock(target_mutex_);
        if (target_record_) {
            std::lock_guard record_lock(target_record_->mutex);
            resolved = target_record_->resolved;
        }
    }
    if (!resolved) {
        return false;
    }
    new_address = resolved->address;
    return true;
}

void GameRedirector::remember(std::uint32_t requested, std::uint16_t local_port, std::uint32_t new_address) {
    replies_[new_address][local_port] = requested;
}

bool GameRedirector::restore_inbound(std::uint32_t source, std::uint16_t local_port, std::uint32_t& requested) const {
    const auto by_address = replies_.find(source);
    if (by_address == replies_.end()) {
        return false;
    }
    const auto by_port = by_address->second.find(local_port);
    if (by_port == by_address->second.end()) {
        return false;
    }
    requested = by_port->second;
    return true;
}

}  // namespace corvane
