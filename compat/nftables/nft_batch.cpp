#include "compat/nftables/nft_batch.h"

#include <arpa/inet.h>
#include <endian.h>
#include <netinet/in.h>

#include <linux/netfilter/nf_tables.h>
#include <linux/netfilter/nf_tables_compat.h>
#include <linux/netfilter/nfnetlink.h>

#include <libmnl/libmnl.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace corvane::nftables {
namespace {

// No request of ours comes near this: a rule of a dozen expressions takes
// about a kilobyte. Each request starts only where this much is left.
constexpr std::size_t kRequestRoom = 8192;
constexpr std::uint32_t kLoopbackIndex = 1;

nlmsghdr* put_header(char* at, std::uint16_t type, std::uint8_t family, std::uint16_t flags, std::uint16_t resource) {
    nlmsghdr* nlh = mnl_nlmsg_put_header(at);
    nlh->nlmsg_type = type;
    nlh->nlmsg_flags = NLM_F_REQUEST | flags;
    auto* nfg = static_cast<nfgenmsg*>(mnl_nlmsg_put_extra_header(nlh, sizeof(nfgenmsg)));
    nfg->nfgen_family = family;
    nfg->version = NFNETLINK_V0;
    nfg->res_id = htons(resource);
    return nlh;
}

void put_value(nlmsghdr* nlh, std::uint16_t type, const Bytes& value) {
    nlattr* nest = mnl_attr_nest_start(nlh, type);
    mnl_attr_put(nlh, NFTA_DATA_VALUE, value.size(), value.data());
    mnl_attr_nest_end(nlh, nest);
}

void put_be32(nlmsghdr* nlh, std::uint16_t type, std::uint32_t value) { mnl_attr_put_u32(nlh, type, htonl(value)); }
void put_be16(nlmsghdr* nlh, std::uint16_t type, std::uint16_t value) { mnl_attr_put_u16(nlh, type, htons(value)); }

void put_element(nlmsghdr* nlh, const std::string& table, const Element& e, bool adding) {
    mnl_attr_put_strz(nlh, NFTA_SET_ELEM_LIST_TABLE, table.c_str());
    mnl_attr_put_strz(nlh, NFTA_SET_ELEM_LIST_SET, e.set.c_str());
    nlattr* elements = mnl_attr_nest_start(nlh, NFTA_SET_ELEM_LIST_ELEMENTS);
    nlattr* element = mnl_attr_nest_start(nlh, NFTA_LIST_ELEM);
    put_value(nlh, NFTA_SET_ELEM_KEY, e.key);
    if (adding && !e.data.empty()) put_value(nlh, NFTA_SET_ELEM_DATA, e.data);
    if (adding && e.timeout_ms != 0) mnl_attr_put_u64(nlh, NFTA_SET_ELEM_TIMEOUT, htobe64(e.timeout_ms));
    mnl_attr_nest_end(nlh, element);
    mnl_attr_nest_end(nlh, elements);
}

}  // namespace

Bytes u8(std::uint8_t value) { return Bytes{value}; }

Bytes host32(std::uint32_t value) {
    Bytes bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

std::uint32_t concatenation(const std::vector<std::uint32_t>& types) {
    std::uint32_t packed = 0;
    for (const std::uint32_t type : types) packed = packed << 6 | type;
    return packed;
}

// --- rules ---------------------------------------------------------------------

RuleWriter::RuleWriter(NftBatch& batch, nlmsghdr* message, std::size_t index)
    : batch_(&batch), message_(message), index_(index) {
    expressions_ = mnl_attr_nest_start(message_, NFTA_RULE_EXPRESSIONS);
}

RuleWriter::RuleWriter(RuleWriter&& other) noexcept
    : batch_(std::exchange(other.batch_, nullptr)),
      message_(other.message_),
      expressions_(other.expressions_),
      index_(other.index_) {}

void RuleWriter::done() {
    if (batch_ == nullptr) return;
    mnl_attr_nest_end(message_, expressions_);
    // A request longer than the room each one starts with would have
    // written past the batch.
    if (message_->nlmsg_len > kRequestRoom) std::abort();
    batch_ = nullptr;
}

RuleWriter::Open RuleWriter::begin(const char* name) {
    Open open;
    open.element = mnl_attr_nest_start(message_, NFTA_LIST_ELEM);
    mnl_attr_put_strz(message_, NFTA_EXPR_NAME, name);
    open.data = mnl_attr_nest_start(message_, NFTA_EXPR_DATA);
    return open;
}

void RuleWriter::end(const Open& open) {
    mnl_attr_nest_end(message_, open.data);
    mnl_attr_nest_end(message_, open.element);
}

RuleWriter& RuleWriter::meta(std::uint32_t key, std::uint32_t reg) {
    const Open e = begin("meta");
    put_be32(message_, NFTA_META_KEY, key);
    put_be32(message_, NFTA_META_DREG, reg);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::ct(std::uint32_t key, std::uint32_t reg) {
    const Open e = begin("ct");
    put_be32(message_, NFTA_CT_KEY, key);
    put_be32(message_, NFTA_CT_DREG, reg);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::payload(std::uint32_t base, std::uint32_t offset, std::uint32_t length, std::uint32_t reg) {
    const Open e = begin("payload");
    put_be32(message_, NFTA_PAYLOAD_DREG, reg);
    put_be32(message_, NFTA_PAYLOAD_BASE, base);
    put_be32(message_, NFTA_PAYLOAD_OFFSET, offset);
    put_be32(message_, NFTA_PAYLOAD_LEN, length);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::bitwise(std::uint32_t reg, const Bytes& mask, const Bytes& xor_value) {
    const Open e = begin("bitwise");
    put_be32(message_, NFTA_BITWISE_SREG, reg);
    put_be32(message_, NFTA_BITWISE_DREG, reg);
    put_be32(message_, NFTA_BITWISE_LEN, static_cast<std::uint32_t>(mask.size()));
    put_value(message_, NFTA_BITWISE_MASK, mask);
    put_value(message_, NFTA_BITWISE_XOR, xor_value);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::cmp(std::uint32_t reg, std::uint32_t op, const Bytes& value) {
    const Open e = begin("cmp");
    put_be32(message_, NFTA_CMP_SREG, reg);
    put_be32(message_, NFTA_CMP_OP, op);
    put_value(message_, NFTA_CMP_DATA, value);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::lookup(const std::string& set, std::uint32_t set_id, std::uint32_t sreg, std::uint32_t dreg) {
    const Open e = begin("lookup");
    mnl_attr_put_strz(message_, NFTA_LOOKUP_SET, set.c_str());
    if (set_id != 0) put_be32(message_, NFTA_LOOKUP_SET_ID, set_id);
    put_be32(message_, NFTA_LOOKUP_SREG, sreg);
    if (dreg != 0) put_be32(message_, NFTA_LOOKUP_DREG, dreg);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::dnat(std::uint8_t family, std::uint32_t address_reg, std::uint32_t port_reg) {
    const Open e = begin("nat");
    put_be32(message_, NFTA_NAT_TYPE, NFT_NAT_DNAT);
    put_be32(message_, NFTA_NAT_FAMILY, family);
    put_be32(message_, NFTA_NAT_REG_ADDR_MIN, address_reg);
    put_be32(message_, NFTA_NAT_REG_PROTO_MIN, port_reg);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::reject_with_tcp_reset() {
    const Open e = begin("reject");
    put_be32(message_, NFTA_REJECT_TYPE, NFT_REJECT_TCP_RST);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::queue(std::uint16_t first, std::uint16_t total, bool bypass) {
    const Open e = begin("queue");
    put_be16(message_, NFTA_QUEUE_NUM, first);
    put_be16(message_, NFTA_QUEUE_TOTAL, total);
    if (bypass) put_be16(message_, NFTA_QUEUE_FLAGS, NFT_QUEUE_FLAG_BYPASS);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::log(std::uint16_t group) {
    const Open e = begin("log");
    put_be16(message_, NFTA_LOG_GROUP, group);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::target(const std::string& name, std::uint32_t revision, const void* info, std::size_t size) {
    if (size > 1024) std::abort();  // no target of ours has a record near that
    const Open e = begin("target");
    mnl_attr_put_strz(message_, NFTA_TARGET_NAME, name.c_str());
    put_be32(message_, NFTA_TARGET_REV, revision);
    mnl_attr_put(message_, NFTA_TARGET_INFO, size, info);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::verdict(int code, const std::string& chain) {
    const Open e = begin("immediate");
    put_be32(message_, NFTA_IMMEDIATE_DREG, NFT_REG_VERDICT);
    nlattr* data = mnl_attr_nest_start(message_, NFTA_IMMEDIATE_DATA);
    nlattr* verdict = mnl_attr_nest_start(message_, NFTA_DATA_VERDICT);
    put_be32(message_, NFTA_VERDICT_CODE, static_cast<std::uint32_t>(code));
    if (!chain.empty()) mnl_attr_put_strz(message_, NFTA_VERDICT_CHAIN, chain.c_str());
    mnl_attr_nest_end(message_, verdict);
    mnl_attr_nest_end(message_, data);
    end(e);
    return *this;
}

RuleWriter& RuleWriter::l4proto_is(std::uint8_t protocol, bool equal) {
    return meta(NFT_META_L4PROTO, NFT_REG_1).cmp(NFT_REG_1, equal ? NFT_CMP_EQ : NFT_CMP_NEQ, u8(protocol));
}

RuleWriter& RuleWriter::nfproto_is(std::uint8_t family) {
    return meta(NFT_META_NFPROTO, NFT_REG_1).cmp(NFT_REG_1, NFT_CMP_EQ, u8(family));
}

RuleWriter& RuleWriter::leaves_by_loopback() {
    return meta(NFT_META_OIF, NFT_REG_1).cmp(NFT_REG_1, NFT_CMP_EQ, host32(kLoopbackIndex));
}

RuleWriter& RuleWriter::arrives_by_loopback() {
    return meta(NFT_META_IIF, NFT_REG_1).cmp(NFT_REG_1, NFT_CMP_EQ, host32(kLoopbackIndex));
}

RuleWriter& RuleWriter::jump(const std::string& chain) { return verdict(NFT_JUMP, chain); }
RuleWriter& RuleWriter::go_to(const std::string& chain) { return verdict(NFT_GOTO, chain); }

// --- the batch -------------------------------------------------------------------

NftBatch::NftBatch(std::size_t capacity) : buffer_(capacity + kRequestRoom) {
    put_header(buffer_.data(), NFNL_MSG_BATCH_BEGIN, AF_UNSPEC, 0, NFNL_SUBSYS_NFTABLES);
    used_ = NLMSG_ALIGN(reinterpret_cast<nlmsghdr*>(buffer_.data())->nlmsg_len);
}

bool NftBatch::room(std::size_t bytes) {
    if (!overflowed_ && used_ + bytes <= buffer_.size()) return true;
    overflowed_ = true;
    return false;
}

nlmsghdr* NftBatch::request(std::uint16_t type, std::uint8_t family, std::uint16_t flags) {
    if (open_ != nullptr) used_ += NLMSG_ALIGN(open_->nlmsg_len);
    open_ = nullptr;
    // Past the room, a request is written where it goes nowhere: the
    // batch is overflowed and never sent.
    char* at = room(kRequestRoom) ? buffer_.data() + used_ : buffer_.data() + buffer_.size() - kRequestRoom;
    nlmsghdr* nlh = put_header(at, (NFNL_SUBSYS_NFTABLES << 8) | type, family, flags | NLM_F_ACK, 0);
    if (!overflowed_) open_ = nlh;
    ++requests_;
    return nlh;
}

std::size_t NftBatch::add_table(std::uint8_t family, const std::string& name, std::uint32_t flags) {
    nlmsghdr* nlh = request(NFT_MSG_NEWTABLE, family, NLM_F_CREATE);
    mnl_attr_put_strz(nlh, NFTA_TABLE_NAME, name.c_str());
    put_be32(nlh, NFTA_TABLE_FLAGS, flags);
    return requests_ - 1;
}

std::size_t NftBatch::delete_table(std::uint8_t family, const std::string& name) {
    nlmsghdr* nlh = request(NFT_MSG_DELTABLE, family, 0);
    mnl_attr_put_strz(nlh, NFTA_TABLE_NAME, name.c_str());
    return requests_ - 1;
}

std::size_t NftBatch::add_chain(std::uint8_t family, const std::string& table, const std::string& name) {
    nlmsghdr* nlh = request(NFT_MSG_NEWCHAIN, family, NLM_F_CREATE);
    mnl_attr_put_strz(nlh, NFTA_CHAIN_TABLE, table.c_str());
    mnl_attr_put_strz(nlh, NFTA_CHAIN_NAME, name.c_str());
    return requests_ - 1;
}

std::size_t NftBatch::add_base_chain(std::uint8_t family, const std::string& table, const std::string& name,
                                     std::uint32_t hook, int priority, const char* type) {
    nlmsghdr* nlh = request(NFT_MSG_NEWCHAIN, family, NLM_F_CREATE);
    mnl_attr_put_strz(nlh, NFTA_CHAIN_TABLE, table.c_str());
    mnl_attr_put_strz(nlh, NFTA_CHAIN_NAME, name.c_str());
    nlattr* nest = mnl_attr_nest_start(nlh, NFTA_CHAIN_HOOK);
    put_be32(nlh, NFTA_HOOK_HOOKNUM, hook);
    put_be32(nlh, NFTA_HOOK_PRIORITY, static_cast<std::uint32_t>(priority));
    mnl_attr_nest_end(nlh, nest);
    put_be32(nlh, NFTA_CHAIN_POLICY, NF_ACCEPT);
    mnl_attr_put_strz(nlh, NFTA_CHAIN_TYPE, type);
    return requests_ - 1;
}

std::size_t NftBatch::flush_chain(std::uint8_t family, const std::string& table, const std::string& chain) {
    nlmsghdr* nlh = request(NFT_MSG_DELRULE, family, 0);
    mnl_attr_put_strz(nlh, NFTA_RULE_TABLE, table.c_str());
    mnl_attr_put_strz(nlh, NFTA_RULE_CHAIN, chain.c_str());
    return requests_ - 1;
}

std::size_t NftBatch::add_set(std::uint8_t family, const std::string& table, const SetSpec& set) {
    nlmsghdr* nlh = request(NFT_MSG_NEWSET, family, NLM_F_CREATE);
    mnl_attr_put_strz(nlh, NFTA_SET_TABLE, table.c_str());
    mnl_attr_put_strz(nlh, NFTA_SET_NAME, set.name.c_str());
    put_be32(nlh, NFTA_SET_FLAGS, set.flags);
    put_be32(nlh, NFTA_SET_KEY_TYPE, set.key_type);
    put_be32(nlh, NFTA_SET_KEY_LEN, set.key_length);
    if ((set.flags & NFT_SET_MAP) != 0) {
        put_be32(nlh, NFTA_SET_DATA_TYPE, set.data_type);
        put_be32(nlh, NFTA_SET_DATA_LEN, set.data_length);
    }
    put_be32(nlh, NFTA_SET_ID, set.id);
    if (set.host_order_key) {
        // nft's own note on a set: its key's byte order (type 0, four
        // bytes), host order being 1.
        const std::uint32_t host_order = 1;
        unsigned char note[6] = {0, 4};
        std::memcpy(note + 2, &host_order, 4);
        mnl_attr_put(nlh, NFTA_SET_USERDATA, sizeof note, note);
    }
    if (set.timeout_ms != 0) mnl_attr_put_u64(nlh, NFTA_SET_TIMEOUT, htobe64(set.timeout_ms));
    return requests_ - 1;
}

std::size_t NftBatch::flush_set(std::uint8_t family, const std::string& table, const std::string& set) {
    // Removing elements without naming any removes them all.
    nlmsghdr* nlh = request(NFT_MSG_DELSETELEM, family, 0);
    mnl_attr_put_strz(nlh, NFTA_SET_ELEM_LIST_TABLE, table.c_str());
    mnl_attr_put_strz(nlh, NFTA_SET_ELEM_LIST_SET, set.c_str());
    return requests_ - 1;
}

std::size_t NftBatch::add_element(std::uint8_t family, const std::string& table, const Element& element) {
    put_element(request(NFT_MSG_NEWSETELEM, family, NLM_F_CREATE), table, element, true);
    return requests_ - 1;
}

std::size_t NftBatch::delete_element(std::uint8_t family, const std::string& table, const Element& element) {
    put_element(request(NFT_MSG_DELSETELEM, family, 0), table, element, false);
    return requests_ - 1;
}

RuleWriter NftBatch::add_rule(std::uint8_t family, const std::string& table, const std::string& chain) {
    nlmsghdr* nlh = request(NFT_MSG_NEWRULE, family, NLM_F_CREATE | NLM_F_APPEND);
    mnl_attr_put_strz(nlh, NFTA_RULE_TABLE, table.c_str());
    mnl_attr_put_strz(nlh, NFTA_RULE_CHAIN, chain.c_str());
    return RuleWriter(*this, nlh, requests_ - 1);
}

std::vector<char>& NftBatch::finish(std::uint32_t first) {
    if (!finished_) {
        if (open_ != nullptr) used_ += NLMSG_ALIGN(open_->nlmsg_len);
        open_ = nullptr;
        if (room(kRequestRoom)) {
            nlmsghdr* end = put_header(buffer_.data() + used_, NFNL_MSG_BATCH_END, AF_UNSPEC, 0, NFNL_SUBSYS_NFTABLES);
            used_ += NLMSG_ALIGN(end->nlmsg_len);
        }
        buffer_.resize(overflowed_ ? 0 : used_);
        finished_ = true;
    }
    std::uint32_t sequence = first;
    int length = static_cast<int>(buffer_.size());
    for (auto* h = reinterpret_cast<nlmsghdr*>(buffer_.data()); mnl_nlmsg_ok(h, length); h = mnl_nlmsg_next(h, &length)) {
        h->nlmsg_seq = sequence++;
    }
    return buffer_;
}

}  // namespace corvane::nftables
