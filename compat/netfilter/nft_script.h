#pragma once
// Scripts in the nft tool's language, run by the library the tool is made
// of (libnftables): no program to find or start, and the library's own
// error text. The script goes to the network namespace the object was
// opened in, whichever thread runs it.
//
// Threads: one thread at a time.

#include <string>

struct nft_ctx;

namespace nfapi::model {

class NftScript {
public:
    NftScript() = default;
    NftScript(const NftScript&) = delete;
    NftScript& operator=(const NftScript&) = delete;
    ~NftScript() { close(); }

    // In the calling thread's network namespace. False with `error` when
    // no netfilter socket can be had there.
    bool open(std::string& error);
    void close();
    bool is_open() const { return ctx_ != nullptr; }

    // One script as one transaction. False with the library's message
    // (its last line names what failed) in `error`.
    bool run(const std::string& script, std::string& error);

private:
    nft_ctx* ctx_ = nullptr;
};

}  // namespace nfapi::model
