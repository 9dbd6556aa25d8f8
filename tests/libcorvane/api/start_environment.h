#pragma once
// Scaffolding of the start and lifecycle tests: the library initialized on a
// test io_context with a fast event timer, pointed at three stand-in
// endpoints of different latency that know one account, plus a recorder of
// everything the start hands the host.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>

#include "libcorvane/api/event_timer.h"
#include "libcorvane/api/lifecycle.h"
#include "libcorvane/api/start.h"
#include "libcorvane/api/start_progress.h"
#include "libcorvane/catalog/app.h"
#include "libcorvane/webservice/download_progress.h"
#include "libcorvane/webservice/rsa_public_key.h"
#include "tests/libcorvane/webservice/standin_environment.h"

namespace libcorvane::test_support {

namespace proto = Corvane_WebService_Protocol_L2;

inline constexpr const char* kEmail = "player@example.test";
inline constexpr const char* kPassword = "correct horse battery staple";
inline constexpr const char* kToken = "saved-session-token";
inline constexpr const char* kDiscord = "discord-authorization-code";

// A small but complete catalogue: two cities, a datacenter with a game ping,
// two final servers, two bridges, two applications and the remote pings.
inline proto::InitialData2 sample_initial_data() {
    proto::InitialData2 data;
    auto* berlin = data.add_sorted_cities();
    berlin->set_id(1);
    berlin->set_name("Berlin");
    berlin->set_country_code('D' | ('E' << 8));
    auto* chicago = data.add_sorted_cities();
    chicago->set_id(2);
    chicago->set_name("Chicago");
    chicago->set_country_code('U' | ('S' << 8));

    auto* dc = data.add_sorted_datacenters();
    dc->set_id(100);
    dc->set_city_id(1);
    dc->add_ranges__subnet(0x0A000000);  // 10.0.0.0/8
    dc->add_ranges__mask(8);
    dc->set_ipv4(0x0A000001);
    dc->set_protocol(proto::INTERNET_PROTOCOL_UDP);
    dc->set_port(27015);
    dc->set_payload("ping");
    dc->set_alias("fra");

    for (int id : {10, 11}) {
        auto* fs = data.add_sorted_finals();
        fs->set_id(id);
        fs->set_name("fs-" + std::to_string(id));
        fs->set_country_code("DE");
    }
    for (int id : {20, 21}) {
        auto* bs = data.add_sorted_bridges();
        bs->set_id(id);
        bs->set_name("bs-" + std::to_string(id));
        bs->set_ipv4("192.0.2." + std::to_string(id));
        bs->set_tcp_port(443);
        bs->set_udp_port(4500);
        bs->set_country_code("DE");
    }
    for (int id : {1, 2}) {
        auto* app = data.add_sorted_apps();
        app->set_id(id);
        app->set_name("Game " + std::to_string(id));
        app->set_protocol(proto::APP_PROTOCOL_UDP);
        app->add_allowed_fs_ids(10);
        auto* region = app->add_regions();
        region->set_id(1);
        region->set_name("Europe");
        region->set_continent(proto::CONTINENT_EUROPE);
        region->add_allowed_fs_ids(10);
    }
    auto* pings = data.mutable_remote_pings3()->add_from_bridges();
    pings->set_id(20);
    pings->add_to_bridges__bridge_id(21);
    pings->add_to_bridges__ping(12);
    return data;
}

// What a start told the host.
struct StartRecord {
    std::vector<int> stages;  // the progress percent at each callback and poll, changes only
    std::shared_ptr<RsaPublicKey> public_key;
    std::string ciphertext;
    int authentication_infos = 0;
    std::string reason;
    std::uint32_t whmcs_status = 0;
    std::string whmcs_body;
    std::uint32_t user_id = 0;
    std::string email, session_id, country_code, country_name, city, isp, asn;
    std::uint8_t continent = 0;
    bool has_ping_rule = false;
    std::vector<std::string> cities;
    std::size_t datacenter_count = 0;
    std::vector<std::uint32_t> datacenters;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    std::uint32_t game_ping_ipv4 = 0;
    std::uint16_t game_ping_port = 0;
    bool datacenter_map_seen = false;
    std::vector<std::uint32_t> apps;
    int completions = 0;
    std::optional<std::string> result;  // empty string: success

    void note_stage() {
        _CORVANE_START_PROGRESS p{};
        corvane_get_start_progress(&p);
        if (stages.empty() || stages.back() != p.percent) {
            stages.push_back(p.percent);
        }
    }
};

inline StartRecord* g_record = nullptr;

// A text of the records: a pointer and a length, null when empty.
inline std::string text(const char* data, std::size_t length) {
    return data == nullptr ? std::string() : std::string(data, length);
}

inline StartRecord& record_of(CORVANE_USER_DATA data) {
    return *static_cast<StartRecord*>(data.pointer);
}

class StartEnvironment {
public:
    StartEnvironment()
        : env({std::chrono::milliseconds(120), std::chrono::milliseconds(0), std::chrono::milliseconds(60)}) {
        set_event_timer_period(std::chrono::milliseconds(10));
        env.service->add_password_account(kEmail, kPassword);
        env.service->add_token(kToken, kEmail);
        env.service->add_discord_credential(kDiscord, kEmail);
        env.service->set_initial_data(sample_initial_data());
        EXPECT_EQ(corvane_initialize(io), kSuccess);
    }
    ~StartEnvironment() {
        corvane_stop();
        corvane_terminate();
        set_event_timer_period(std::chrono::seconds(1));
    }

    std::shared_ptr<StartupOptions> options(std::size_t kind, const std::string& credential,
                                            const std::string& email = kEmail) {
        auto o = std::make_shared<StartupOptions>(io);
        o->email = email;
        switch (kind) {
        case kPlainPassword: o->credential.emplace<kPlainPassword>(credential); break;
        case kEncryptedPasswordCredential: o->credential.emplace<kEncryptedPasswordCredential>(credential); break;
        case kAuthenticationToken: o->credential.emplace<kAuthenticationToken>(credential); break;
        case kDiscordCredential: o->credential.emplace<kDiscordCredential>(credential); break;
        default: break;
        }
        o->language = "en_US";
        o->client_version = "5.16.0";
        o->os_version = "Debian 12";
        o->antivirus = "";
        o->firewall = "";
        o->user_data.pointer = &record;
        o->on_public_key_received = [](const std::shared_ptr<RsaPublicKey>& key, CORVANE_USER_DATA u) {
            record_of(u).public_key = key;
            record_of(u).note_stage();
        };
        o->on_encrypted_password_generated = [](const EncryptedPassword& c, CORVANE_USER_DATA u) {
            record_of(u).ciphertext = c;
        };
        o->on_authentication_info = [](const AuthenticationInfo* i, CORVANE_USER_DATA u) {
            StartRecord& r = record_of(u);
            ++r.authentication_infos;
            r.reason = text(i->reason, i->reason_length);
            r.whmcs_status = i->whmcs_http_response_status_code;
            r.whmcs_body = text(i->whmcs_http_response_body, i->whmcs_http_response_body_length);
            r.user_id = i->user_id;
            r.email = text(i->email, i->email_length);
            r.session_id = text(i->session_id, i->session_id_length);
            r.country_code = text(i->country_code, i->country_code_length);
            r.country_name = text(i->country_name, i->country_name_length);
            r.city = text(i->city, i->city_length);
            r.isp = text(i->isp, i->isp_length);
            r.asn = text(i->asn, i->asn_length);
            r.continent = i->continent;
            r.has_ping_rule = i->ping_rule != nullptr;
            r.note_stage();
        };
        o->on_city = [](const CityInfo* c, CORVANE_USER_DATA u) {
            record_of(u).cities.push_back(text(c->name, c->name_length) + "/" +
                                          text(c->country_code, c->country_code_length) + "/" +
                                          std::to_string(c->continent));
            record_of(u).note_stage();
        };
        o->on_datacenter_count = [](std::size_t n) { g_record->datacenter_count = n; };
        o->on_datacenter = [](const DatacenterInfo* d, CORVANE_USER_DATA u) {
            record_of(u).datacenters.push_back(d->id);
            record_of(u).ranges.clear();
            for (std::size_t i = 0; i < d->range_count; ++i) {
                record_of(u).ranges.emplace_back(d->ranges[i].mask, d->ranges[i].subnet);
            }
            record_of(u).game_ping_ipv4 = d->game_ping_ipv4;
            record_of(u).game_ping_port = d->game_ping_port;
        };
        o->on_datacenters = [](const DatacenterMap& m, CORVANE_USER_DATA u) {
            record_of(u).datacenter_map_seen = m.size() == record_of(u).datacenters.size();
        };
        o->on_app = [](const std::shared_ptr<App>& app, CORVANE_USER_DATA u) {
            record_of(u).apps.push_back(app->id.value);
            record_of(u).note_stage();
        };
        o->on_completed = [](const Error& e, CORVANE_USER_DATA u) {
            StartRecord& r = record_of(u);
            ++r.completions;
            r.result = e ? std::string(e.message()) : std::string();
            r.note_stage();
        };
        return o;
    }

    // Starts and runs the host's loop until the start ended. Returns the
    // immediate result; the outcome is in `record`.
    Error start(const std::shared_ptr<StartupOptions>& o) {
        record = StartRecord{};
        g_record = &record;
        // As in a fresh process: the counters keep the last download's
        // figures until the next download's header arrives.
        store_download_received(0);
        store_download_expected(0);
        record.note_stage();
        Error immediate = corvane_start(o);
        if (immediate) {
            return immediate;
        }
        run_until([&] { return record.completions > 0; });
        // A little longer, to catch a second completion that must not come.
        run_for(std::chrono::milliseconds(50));
        return immediate;
    }

    void run_until(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            run_for(std::chrono::milliseconds(5));
            record.note_stage();
        }
    }
    void run_for(std::chrono::milliseconds span) {
        if (io.run_for(span) == 0) {
            std::this_thread::sleep_for(span);
        }
        io.restart();
    }

    std::vector<corvane::standins::StandinRequest> requests_to(const std::string& path) const {
        return env.service->requests_to(path);
    }
    proto::AuthRequest last_login() const {
        proto::AuthRequest auth;
        const auto logins = requests_to(env.service->protocol().login_path);
        EXPECT_FALSE(logins.empty());
        if (!logins.empty()) {
            EXPECT_TRUE(auth.ParseFromString(logins.back().body));
        }
        return auth;
    }

    LogCapture log;
    boost::asio::io_context io;
    StandinEnvironment env;
    StartRecord record;
};

}  // namespace libcorvane::test_support
