#pragma once
// One nf_tables transaction, written as the kernel reads it: a batch of
// netlink requests between a begin and an end message, each asking for an
// acknowledgement. Tables, chains, sets, their elements and rules; a rule's
// expressions are written one by one (RuleWriter), as nft would compile
// them. Nothing is sent here: NftSession commits a batch.
//
// Threads: a batch belongs to the thread that writes it.

#include <netinet/in.h>

#include <linux/netfilter.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct nlmsghdr;
struct nlattr;

namespace corvane::nftables {

using Bytes = std::vector<unsigned char>;

// Register contents, as the kernel compares them.
Bytes u8(std::uint8_t value);
Bytes host32(std::uint32_t value);

// nft's type numbers for what a set holds (its listing shows the elements
// by them); a concatenation packs its fields' numbers, the first highest.
inline constexpr std::uint32_t kTypeIpv4 = 7, kTypeIpv6 = 8, kTypeService = 13, kTypeMark = 19;
std::uint32_t concatenation(const std::vector<std::uint32_t>& types);

struct SetSpec {
    std::string name;
    std::uint32_t id = 0;      // unique in the batch
    std::uint32_t flags = 0;   // NFT_SET_*
    std::uint32_t key_type = 0, key_length = 0;
    std::uint32_t data_type = 0, data_length = 0;  // a map's values
    std::uint64_t timeout_ms = 0;                  // the elements' default (NFT_SET_TIMEOUT)
    // A key in the machine's byte order (a mark): nft's listing reads the
    // set's keys that way only when told so.
    bool host_order_key = false;
};

// An element of a set (no data) or of a map, in the set's byte layout
// (each field of a concatenation rounded up to four bytes).
struct Element {
    std::string set;
    Bytes key;
    Bytes data;
    std::uint64_t timeout_ms = 0;  // 0: the set's own
};

class NftBatch;

// The expressions of one rule, appended in the order they run; the rule is
// complete once the writer is gone (or done() was called).
class RuleWriter {
public:
    RuleWriter(const RuleWriter&) = delete;
    RuleWriter& operator=(const RuleWriter&) = delete;
    RuleWriter(RuleWriter&& other) noexcept;
    RuleWriter& operator=(RuleWriter&&) = delete;
    ~RuleWriter() { done(); }

    // The rule's request in its batch.
    std::size_t index() const { return index_; }
    void done();

    RuleWriter& meta(std::uint32_t key, std::uint32_t reg);
    RuleWriter& ct(std::uint32_t key, std::uint32_t reg);
    RuleWriter& payload(std::uint32_t base, std::uint32_t offset, std::uint32_t length, std::uint32_t reg);
    // reg = (reg & mask) ^ xor_value, over the mask's length.
    RuleWriter& bitwise(std::uint32_t reg, const Bytes& mask, const Bytes& xor_value);
    RuleWriter& cmp(std::uint32_t reg, std::uint32_t op, const Bytes& value);
    // A lookup in a set (`set_id` its id in this batch, 0 for one made
    // earlier); with `dreg` in a map, whose value goes there.
    RuleWriter& lookup(const std::string& set, std::uint32_t set_id, std::uint32_t sreg, std::uint32_t dreg = 0);
    RuleWriter& dnat(std::uint8_t family, std::uint32_t address_reg, std::uint32_t port_reg);
    RuleWriter& reject_with_tcp_reset();
    RuleWriter& queue(std::uint16_t first, std::uint16_t total, bool bypass);
    RuleWriter& log(std::uint16_t group);
    // An xtables target through nft_compat, with its info record.
    RuleWriter& target(const std::string& name, std::uint32_t revision, const void* info, std::size_t size);
    RuleWriter& verdict(int code, const std::string& chain = {});

    // What nft writes for `meta l4proto <p>`, `meta nfproto <f>`, `oif
    // "lo"` and `iif "lo"` (loopback is interface 1 in every namespace).
    RuleWriter& l4proto_is(std::uint8_t protocol, bool equal = true);
    RuleWriter& nfproto_is(std::uint8_t family);
    RuleWriter& leaves_by_loopback();
    RuleWriter& arrives_by_loopback();
    RuleWriter& accept() { return verdict(NF_ACCEPT); }
    RuleWriter& jump(const std::string& chain);
    RuleWriter& go_to(const std::string& chain);

private:
    friend class NftBatch;
    RuleWriter(NftBatch& batch, nlmsghdr* message, std::size_t index);
    struct Open {
        nlattr* element;
        nlattr* data;
    };
    Open begin(const char* name);
    void end(const Open& open);

    NftBatch* batch_;
    nlmsghdr* message_;
    nlattr* expressions_ = nullptr;
    std::size_t index_;
};

class NftBatch {
public:
    // Room for the whole transaction: a request that does not fit leaves
    // the batch overflowed, which its commit refuses.
    explicit NftBatch(std::size_t capacity = 64 * 1024);
    NftBatch(const NftBatch&) = delete;
    NftBatch& operator=(const NftBatch&) = delete;

    // Each request's index among the batch's requests (for its answer).
    std::size_t add_table(std::uint8_t family, const std::string& name, std::uint32_t flags = 0);
    std::size_t delete_table(std::uint8_t family, const std::string& name);
    std::size_t add_chain(std::uint8_t family, const std::string& table, const std::string& name);
    // A base chain at a hook (NF_INET_*), policy accept; `type` "filter" or "nat".
    std::size_t add_base_chain(std::uint8_t family, const std::string& table, const std::string& name,
                               std::uint32_t hook, int priority, const char* type = "filter");
    std::size_t flush_chain(std::uint8_t family, const std::string& table, const std::string& chain);
    std::size_t add_set(std::uint8_t family, const std::string& table, const SetSpec& set);
    std::size_t flush_set(std::uint8_t family, const std::string& table, const std::string& set);
    std::size_t add_element(std::uint8_t family, const std::string& table, const Element& element);
    std::size_t delete_element(std::uint8_t family, const std::string& table, const Element& element);
    RuleWriter add_rule(std::uint8_t family, const std::string& table, const std::string& chain);

    std::size_t requests() const { return requests_; }
    bool overflowed() const { return overflowed_; }
    // The batch as it goes to the kernel, every message's sequence number
    // from `first` on (the begin message's first); closes it.
    std::vector<char>& finish(std::uint32_t first);

private:
    friend class RuleWriter;
    nlmsghdr* request(std::uint16_t type, std::uint8_t family, std::uint16_t flags);
    bool room(std::size_t bytes);

    std::vector<char> buffer_;
    std::size_t used_ = 0;
    std::size_t requests_ = 0;
    bool overflowed_ = false;
    bool finished_ = false;
    nlmsghdr* open_ = nullptr;  // the request being written
};

}  // namespace corvane::nftables
