#include "compat/netfilter/nft_script.h"

#include <nftables/libnftables.h>

#include <cerrno>
#include <cstring>

#include "compat/netfilter/netfilter_socket.h"

namespace nfapi::model {

bool NftScript::open(std::string& error) {
    close();
    // The library ends the process when it cannot open its socket: one of
    // our own first, so that a namespace without one is an error instead.
    unsigned port = 0;
    mnl_socket* probe = open_netfilter_socket(port);
    if (probe == nullptr) {
        error = std::string("nf_tables: ") + std::strerror(errno);
        return false;
    }
    mnl_socket_close(probe);
    ctx_ = nft_ctx_new(NFT_CTX_DEFAULT);
    if (ctx_ == nullptr) {
        error = "nf_tables: the nftables library could not start";
        return false;
    }
    nft_ctx_buffer_output(ctx_);
    nft_ctx_buffer_error(ctx_);
    return true;
}

void NftScript::close() {
    if (ctx_ != nullptr) nft_ctx_free(ctx_);
    ctx_ = nullptr;
}

bool NftScript::run(const std::string& script, std::string& error) {
    if (ctx_ == nullptr) {
        error = "nf_tables: not open";
        return false;
    }
    const bool done = nft_run_cmd_from_buffer(ctx_, script.c_str()) == 0;
    // Reading a buffer empties it for the next script.
    nft_ctx_get_output_buffer(ctx_);
    const std::string text = nft_ctx_get_error_buffer(ctx_);
    if (done) return true;
    // The library's message, then the script's line it is about and a
    // marker under it: one line of the first two.
    error.clear();
    std::size_t at = 0;
    for (int line = 0; line < 2 && at < text.size(); ++line) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(at, end - at);
        const std::size_t first = part.find_first_not_of(' ');
        part = first == std::string::npos ? "" : part.substr(first);
        if (!part.empty()) error += (error.empty() ? "" : ": ") + part;
        at = end + 1;
    }
    if (error.empty()) error = "nf_tables: the script failed";
    return false;
}

}  // namespace nfapi::model
