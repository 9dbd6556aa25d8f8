// Fuzz target of the DNS answer rewrite, in both modes: no crash and no read
// outside the message; copy mode never writes the caller's buffer; in place,
// a message that gets no verdict is left exactly as it came; a modified
// message keeps its size and a replacement ends after its question.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "client/apps/app.h"
#include "client/divert/dns_redirector.h"
#include "tests/client/apps/test_datacenters.h"
#include "tests/fuzz/dns_answer_fuzz_setup.h"

using namespace corvane;

namespace {

DnsRedirector& redirector() {
    static DnsRedirector* made = [] {
        dns_fuzz::set_up_process();
        AppInfo info;
        info.id = libcorvane::AppID{5};
        info.name = "Game";
        info.allowed_fs_ids = {7};
        auto* app = new App(info, make_datacenters({}), nullptr);
        app->set_static_fs(7);
        app->enable();
        auto* r = new DnsRedirector;
        std::vector<DnsRedirection> rules;
        std::uint32_t address = 0x0A0B0C0D;
        for (const char* name : dns_fuzz::kTemplates) {
            rules.push_back({name, address++});
        }
        r->add_app_rules(app, rules);
        return r;
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& r = redirector();
    std::vector<std::uint8_t> replacement;

    const dns_fuzz::ExactCopy copy_mode(data, size);
    std::uint8_t* changed = nullptr;
    const auto copied = r.rewrite_answer(copy_mode.bytes, size, replacement, &changed);
    if (std::memcmp(copy_mode.bytes, data, size) != 0) {
        std::abort();
    }
    if (copied == UdpPacketVerdict::modified && (changed == nullptr || changed == copy_mode.bytes)) {
        std::abort();
    }
    const std::vector<std::uint8_t> from_copy =
        copied == UdpPacketVerdict::modified ? std::vector<std::uint8_t>(changed, changed + size)
                                             : std::vector<std::uint8_t>();
    const auto copy_replacement = replacement;

    const dns_fuzz::ExactCopy in_place(data, size);
    replacement.clear();
    const auto verdict = r.rewrite_answer(in_place.bytes, size, replacement, nullptr);
    if (verdict != copied) {
        std::abort();
    }
    if (!verdict && std::memcmp(in_place.bytes, data, size) != 0) {
        std::abort();  // nothing reported, so nothing may have changed
    }
    if (verdict == UdpPacketVerdict::modified && std::memcmp(in_place.bytes, from_copy.data(), size) != 0) {
        std::abort();
    }
    if (verdict == UdpPacketVerdict::replaced && (replacement != copy_replacement || replacement.size() < 12)) {
        std::abort();
    }
    return 0;
}
