#include "client/divert/dns_redirector.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/format.hpp>

#include <cstdlib>
#include <cstring>

#include "client/apps/app.h"
#include "client/divert/dns_wire.h"
#include "client/log/log.h"

namespace corvane {

namespace {

using namespace dns_wire;

std::string dotted(std::uint32_t network_order) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &network_order, 4);
    return boost::asio::ip::address_v4({bytes[0], bytes[1], bytes[2], bytes[3]}).to_string();
}

// The copy of the message up to the end of the question, with fresh counts.
void start_replacement(const std::uint8_t* message, std::size_t question_end, std::uint8_t rcode,
                       std::uint16_t answers, std::vector<std::uint8_t>& out) {
    out.assign(message, message + question_end);
    out[3] = static_cast<std::uint8_t>((out[3] & 0xF0) | rcode);
    write16(&out[6], answers);
    write16(&out[8], 0);
    write16(&out[10], 0);
}

}  // namespace

DnsRedirector::DnsRedirector() : root_(std::make_unique<DomainNameTree<Redirection>>()) {}

DnsRedirector::~DnsRedirector() {
    std::free(scratch_);
}

void DnsRedirector::clear() {
    root_ = std::make_unique<DomainNameTree<Redirection>>();
}

void DnsRedirector::add_app_rules(const App* app, const std::vector<DnsRedirection>& rules) {
    if (app == nullptr) {
        return;
    }
    for (const auto& rule : rules) {
        if (auto payload = root_->add(rule.domain)) {
            payload->app = app;
            payload->address = rule.address;
        }
    }
}

std::optional<UdpPacketVerdict> DnsRedirector::rewrite_answer(std::uint8_t* message, std::size_t size,
                                                              std::vector<std::uint8_t>& replacement,
                                                              std::uint8_t** copy) {
    if (size <= kHeaderSize || (message[2] & 0x80) == 0) {
        return std::nullopt;
    }
    const std::size_t z = question_name_end(message, size);
    if (z == size || z + 5 > size) {
        return std::nullopt;
    }
    Labels labels;
    if (!read_question_labels(message, size, labels)) {
        return std::nullopt;
    }
    const auto redirection = root_->find(labels.begin(), labels.end());
    if (!redirection || redirection->app == nullptr || !redirection->app->is_enabled()) {
        return std::nullopt;
    }
    const std::size_t question_end = z + 5;

    if (read16(message + z + 1) == kTypeAaaa) {
        start_replacement(message, question_end, 3, 0, replacement);
        if (Log::enabled()) {
            Log::debug(boost::format("Create fake DNS-answer \"No such name\" for IPv6 for \"%1%\"") %
                       join_labels(labels));
        }
        return UdpPacketVerdict::replaced;
    }

    // Every record is checked before the first write, so that a record
    // running past the end leaves the message as it came.
    const std::uint16_t answer_count = read16(message + 6);
    bool cname_seen = false;
    bool writable_seen = false;
    std::size_t at = question_end;
    for (std::uint16_t i = 0; i < answer_count; ++i) {
        if (at + 12 > size) {
            return std::nullopt;
        }
        const std::size_t next = at + 12 + read16(message + at + 10);
        if (next > size) {
            return std::nullopt;
        }
        if (read16(message + at + 4) == kClassIn) {
            const std::uint16_t type = read16(message + at + 2);
            if (type == kTypeCname) {
                cname_seen = true;
            } else if (type == kTypeA && read16(message + at + 10) == 4) {
                writable_seen = true;
            }
        }
        at = next;
    }

    if (answer_count != 0 && writable_seen) {
        std::uint8_t* target = message;
        if (copy != nullptr) {
            if (scratch_capacity_ < size) {
                auto* grown = static_cast<std::uint8_t*>(std::realloc(scratch_, size));
                if (grown == nullptr) {
                    Log::error("Cannot allocate mutable buffer of incoming UDP packet");
                    return std::nullopt;
                }
                scratch_ = grown;
                scratch_capacity_ = size;
            }
            std::memcpy(scratch_, message, size);
            *copy = scratch_;
            target = scratch_;
        }
        at = question_end;
        for (std::uint16_t i = 0; i < answer_count; ++i) {
            const std::uint16_t rdlength = read16(target + at + 10);
            if (read16(target + at + 4) == kClassIn && read16(target + at + 2) == kTypeA && rdlength == 4) {
                if (Log::enabled()) {
                    std::uint32_t old_address = 0;
                    std::memcpy(&old_address, target + at + 12, 4);
                    Log::debug(boost::format("Overwrite address in DNS-answer for %1%: %2% -> %3%") %
                               join_labels(labels) % dotted(old_address) % dotted(redirection->address));
                }
                std::memcpy(target + at + 12, &redirection->address, 4);
            }
            at += 12 + rdlength;
        }
        return UdpPacketVerdict::modified;
    }
    if (answer_count != 0 && !cname_seen) {
        return std::nullopt;
    }

    start_replacement(message, question_end, 0, 1, replacement);
    const std::uint8_t record[12] = {0xC0, 0x0C, 0, kTypeA, 0, kClassIn, 0, 0, 0x03, 0x84, 0, 4};
    replacement.insert(replacement.end(), record, record + sizeof record);
    const auto* address = reinterpret_cast<const std::uint8_t*>(&redirection->address);
    replacement.insert(replacement.end(), address, address + 4);
    if (Log::enabled()) {
        Log::debug(boost::format("Created fake DNS-answer instead of non-existing: %1% -> %2%") % join_labels(labels) %
                   dotted(redirection->address));
    }
    return UdpPacketVerdict::replaced;
}

}  // namespace corvane
