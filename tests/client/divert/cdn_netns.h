#pragma once
// The CDN case of the diversion's namespace tests: a "[cdn] redirect
// cdn.example to mirror.example" rule of the app "Game 1". The DNS
// component learns cdn.example's address (192.168.77.5, where nothing
// serves) from the game's own lookup and resolves mirror.example (the echo
// servers' 192.168.77.2) through the system resolver, which the test points
// at the DNS stand-in (resolver_netns.h).

#include <QTest>

#include <boost/asio/ip/address_v4.hpp>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "client/apps/app.h"
#include "client/divert/domain_name_server.h"
#include "client/divert/game_redirector.h"
#include "client/divert/winpkf_thread.h"
#include "tests/standins/dns/dns_server.h"

namespace corvane::divert_test {

inline constexpr const char* kCdnAddress = "192.168.77.5";
inline constexpr const char* kMirrorAddress = "192.168.77.2";

// The stand-in's answers for both names.
inline void add_cdn_names(dns_standin::DnsServer& dns) {
    dns_standin::Entry cdn;
    cdn.answers = {dns_standin::a("", kCdnAddress)};
    dns.set("cdn.example", dns_standin::kA, cdn);
    dns_standin::Entry mirror;
    mirror.answers = {dns_standin::a("", kMirrorAddress)};
    dns.set("mirror.example", dns_standin::kA, mirror);
}

class CdnRedirect {
public:
    // Before the diversion starts: the redirector joins the app's, the DNS
    // component the diversion's packet filters.
    void attach(App& app, WinpkFilterThread::Environment& env) {
        dns = std::make_shared<DomainNameServer>();
        redirector = std::make_shared<GameRedirector>("Game 1", "cdn.example", "mirror.example");
        redirector->start(dns);
        app.cdn_redirectors.push_back(redirector);
        env.udp_packet_filters = {dns};
    }
    // After the diversion stopped.
    void detach() {
        if (redirector) redirector->stop();
        if (dns) dns->stop_resolver();
    }

    // Where a connect to the CDN's address goes now: empty while nothing is redirected.
    std::string target() const {
        const auto asked = boost::asio::ip::make_address_v4(kCdnAddress).to_bytes();
        std::uint32_t requested = 0;
        std::memcpy(&requested, asked.data(), 4);
        std::uint32_t moved = 0;
        if (!redirector->redirect_outbound(requested, moved)) return {};
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), &moved, 4);
        return boost::asio::ip::address_v4(bytes).to_string();
    }
    // The target once the DNS component's thread has resolved it, running
    // this thread's events meanwhile; empty after ten seconds without.
    std::string wait_for_target() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (target().empty() && std::chrono::steady_clock::now() < deadline) QTest::qWait(20);
        return target();
    }

    std::shared_ptr<DomainNameServer> dns;
    std::shared_ptr<GameRedirector> redirector;
};

// A namespace test's fixture with the CDN rule: `Base` has the app `app`
// and calls before_start with the diversion's environment.
template <typename Base>
class WithCdnRedirect : public Base {
protected:
    void before_start(WinpkFilterThread::Environment& env) override { cdn.attach(*this->app, env); }
    void TearDown() override {
        Base::TearDown();
        cdn.detach();
    }
    CdnRedirect cdn;
};

}  // namespace corvane::divert_test
