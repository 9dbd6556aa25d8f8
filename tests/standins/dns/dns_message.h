#pragma once
// The DNS wire format as the stand-in speaks it, written here on its own so
// that a fault in the client's reading is not mirrored: header, questions,
// the three record sections, name compression both ways. Knobs for odd
// messages: a record's RDLENGTH may be forced, its owner name written in
// full instead of as a pointer, and encode() may cut the result short.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dns_standin {

constexpr std::uint16_t kA = 1;
constexpr std::uint16_t kNs = 2;
constexpr std::uint16_t kCname = 5;
constexpr std::uint16_t kSoa = 6;
constexpr std::uint16_t kPtr = 12;
constexpr std::uint16_t kAaaa = 28;
constexpr std::uint16_t kIn = 1;
constexpr std::uint16_t kCh = 3;

constexpr std::uint8_t kNoError = 0;
constexpr std::uint8_t kServFail = 2;
constexpr std::uint8_t kNxDomain = 3;

struct Question {
    std::string name{};
    std::uint16_t type = kA;
    std::uint16_t klass = kIn;
    bool operator==(const Question&) const = default;
};

struct Record {
    std::string name;
    std::uint16_t type = kA;
    std::uint16_t klass = kIn;
    std::uint32_t ttl = 300;
    std::vector<std::uint8_t> rdata{};  // for CNAME, NS and PTR: see `target`
    std::string target{};               // CNAME/NS/PTR: the name the record points at
    // Knobs, encode only.
    std::optional<std::uint16_t> rdlength{};  // written in place of the real length
    bool compress_owner = true;
    bool operator==(const Record& other) const {
        return name == other.name && type == other.type && klass == other.klass && ttl == other.ttl &&
               rdata == other.rdata && target == other.target;
    }
};

struct Message {
    std::uint16_t id = 0;
    bool response = false;
    std::uint8_t opcode = 0;
    bool authoritative = false;
    bool truncated = false;
    bool recursion_desired = true;
    bool recursion_available = false;
    std::uint8_t rcode = kNoError;
    std::vector<Question> questions;
    std::vector<Record> answers;
    std::vector<Record> authority;
    std::vector<Record> additional;
};

Record a(const std::string& name, const std::string& address, std::uint32_t ttl = 300);
Record aaaa(const std::string& name, const std::string& address, std::uint32_t ttl = 300);
Record cname(const std::string& name, const std::string& target, std::uint32_t ttl = 300);
Record soa(const std::string& zone);
// The name of an address: a PTR record for its reverse name.
Record ptr(const std::string& address, const std::string& target, std::uint32_t ttl = 300);
// "4.3.2.1.in-addr.arpa" for "1.2.3.4"; the nibble form under "ip6.arpa" for IPv6.
std::string reverse_name(const std::string& address);

Message query(std::uint16_t id, const std::string& name, std::uint16_t type = kA);
// A response to `q` (same id and question) with the given answers; an
// answer without an owner name gets the question's name.
Message response_to(const Message& q, std::vector<Record> answers, std::uint8_t rcode = kNoError);

std::vector<std::uint8_t> encode(const Message& message);
// Empty on anything malformed (out of bounds, pointer loops, bad lengths).
std::optional<Message> decode(std::span<const std::uint8_t> bytes);

// "1.2.3.4" of an A record's data, "" when it is not four bytes.
std::string ipv4_text(const std::vector<std::uint8_t>& rdata);

}  // namespace dns_standin
