#pragma once
// Requests to the nf_tables subsystem for the queue driver's own table:
// what the nft language cannot write (a rule whose only statement is an
// xtables target, such as NFQUEUE through nft_compat), the elements of its
// sets, written while a connect is judged, and whether the table is there.
// Each call is one transaction, read to its acknowledgements.
//
// Threads: one object per thread that uses it.

#include <cstdint>
#include <string>
#include <vector>

struct mnl_socket;

namespace nfapi::model {

class NftTable {
public:
    // An element of a set (no data) or of a map, in the set's byte layout
    // (each field of a concatenation rounded up to four bytes).
    struct Element {
        std::string set;
        std::vector<unsigned char> key;
        std::vector<unsigned char> data;
        std::uint64_t timeout_ms = 0;  // 0: the set's own
    };

    NftTable() = default;
    NftTable(const NftTable&) = delete;
    NftTable& operator=(const NftTable&) = delete;
    ~NftTable() { close(); }

    // In the calling thread's network namespace; `family` as nfgenmsg has it.
    bool open(std::string table, std::uint8_t family);
    void close();

    // Appends a rule to `chain` with one xtables target and its info record.
    // The kernel is asked for the target first, as an IPv4 one: xtables
    // names a target's module after the family (ipt_NFQUEUE), which a rule
    // of an inet table does not give, so without that nothing would load a
    // target that is a module.
    bool add_target_rule(const std::string& chain, const std::string& target, std::uint32_t revision,
                         const void* info, std::size_t size, std::string& error);
    // Takes elements out and puts others in, as one transaction. An element
    // to take out that is not there (expired, or taken by another program)
    // is fine: the removal of one that is not there fails the whole
    // transaction, which then goes again without it.
    bool update(const std::vector<Element>& remove, const std::vector<Element>& add, std::string& error);
    // Whether the table is there; false with `error` when that cannot be told.
    bool exists(bool& there, std::string& error);

private:
    // Sends the batch and reads its answers: in `errors` the kernel's error
    // number for each of its `messages` requests (0 done, -1 no answer).
    // False with `error` when the batch went unanswered.
    bool commit(std::vector<char>& buffer, std::size_t messages, std::vector<int>& errors, std::string& error);
    // Sends one request that is not part of a batch and reads its answers to
    // the acknowledgement; the kernel's error number (0: done).
    int ask(char* request, bool* answered = nullptr);

    mnl_socket* nl_ = nullptr;
    unsigned port_ = 0;
    std::uint32_t sequence_ = 0;
    std::string table_;
    std::uint8_t family_ = 0;
};

}  // namespace nfapi::model
