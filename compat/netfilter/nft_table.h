#pragma once
// Requests to the nf_tables subsystem for the queue driver's own table:
// what the nft tool cannot write (a rule whose only statement is an
// xtables target, such as NFQUEUE through nft_compat) and the elements of
// its sets, written while a connect is judged, without starting a program.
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
    bool add_target_rule(const std::string& chain, const std::string& target, std::uint32_t revision,
                         const void* info, std::size_t size, std::string& error);
    // Takes elements out (one that is not there is fine) and puts others in,
    // as one transaction.
    bool update(const std::vector<Element>& remove, const std::vector<Element>& add, std::string& error);

private:
    bool commit(std::vector<char>& buffer, std::size_t messages, std::string& error);

    mnl_socket* nl_ = nullptr;
    unsigned port_ = 0;
    std::uint32_t sequence_ = 0;
    std::string table_;
    std::uint8_t family_ = 0;
};

}  // namespace nfapi::model
