// corvane_start end to end through the library's exports, against the
// stand-in service on loopback.

#include <gtest/gtest.h>

#include <algorithm>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/webservice/download_progress.h"
#include "tests/libcorvane/api/start_environment.h"

namespace libcorvane {
namespace {

using namespace test_support;
using corvane::standins::InitialDataForm;
using corvane::standins::PublicKeyForm;

class StartSequenceTest : public ::testing::Test, public StartEnvironment {
protected:
    const corvane::standins::ServiceProtocol& protocol = env.service->protocol();

    bool library_stopped() { return corvane_stop() == kNotStarted; }
};

TEST_F(StartSequenceTest, PasswordSignInLoadsTheCatalogue) {
    std::vector<PingedWebService> ranked;
    auto options = this->options(kPlainPassword, kPassword);
    options->on_webservices_pinged = [&](const PingedWebServices& r) { ranked.assign(r.begin(), r.end()); };
    ASSERT_TRUE(start(options).ok());
    ASSERT_EQ(record.result, "");
    EXPECT_EQ(record.completions, 1);
    EXPECT_TRUE(env.service->violations().empty());

    // public key, login, initial data, from the fastest endpoint
    ASSERT_EQ(requests_to(protocol.public_key_path).size(), 1u);
    ASSERT_EQ(requests_to(protocol.login_path).size(), 1u);
    EXPECT_EQ(requests_to(protocol.login_path)[0].endpoint, 1);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].port, env.endpoints[1]->port());
    EXPECT_EQ(ranked[1].port, env.endpoints[2]->port());

    // The ciphertext the host was given went out last, after field 31.
    ASSERT_NE(record.public_key, nullptr);
    ASSERT_FALSE(record.ciphertext.empty());
    const std::string body = requests_to(protocol.login_path)[0].body;
    EXPECT_EQ(body.substr(body.size() - record.ciphertext.size()), record.ciphertext);
    const proto::AuthRequest auth = last_login();
    EXPECT_EQ(auth.encrypted_password(), record.ciphertext);
    EXPECT_FALSE(auth.has_auth_method());
    EXPECT_FALSE(auth.has_positive_vm_test_index());
    EXPECT_NE(auth.SerializeAsString(), body);  // not in field order

    EXPECT_EQ(record.authentication_infos, 1);
    EXPECT_EQ(record.reason, "");
    EXPECT_EQ(record.email, kEmail);
    EXPECT_EQ(record.country_code, "DE");
    EXPECT_EQ(record.country_name, "Germany");
    EXPECT_EQ(record.continent, 4);
    EXPECT_EQ(record.city, "Berlin");
    EXPECT_EQ(record.asn, "AS64500");
    EXPECT_NE(record.user_id, 0u);
    EXPECT_FALSE(record.session_id.empty());
    EXPECT_TRUE(record.has_ping_rule);
    EXPECT_EQ(account_data().authentication_token, env.service->issued_tokens().back());

    EXPECT_EQ(record.cities, (std::vector<std::string>{"Berlin/DE/4", "Chicago/US/1"}));
    EXPECT_EQ(record.datacenter_count, 1u);
    EXPECT_EQ(record.datacenters, std::vector<std::uint32_t>{100});
    EXPECT_EQ(record.ranges, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0xFF000000, 0x0A000000}}));
    EXPECT_EQ(record.game_ping_ipv4, 0x0A000001u);  // host order, as the message had it
    EXPECT_EQ(record.game_ping_port, 27015);
    EXPECT_TRUE(record.datacenter_map_seen);
    std::sort(record.apps.begin(), record.apps.end());
    EXPECT_EQ(record.apps, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_NE(find_app(AppID{1}), nullptr);

    // Only ever rising; between 17 and 79 the download moves the bar.
    EXPECT_TRUE(std::is_sorted(record.stages.begin(), record.stages.end()));
    std::vector<int> stages = record.stages;
    for (int& p : stages) {
        p = p >= 17 && p <= 79 ? 17 : p;
    }
    stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
    EXPECT_EQ(stages, (std::vector<int>{0, 3, 10, 17, 88, 92, 100}));
    EXPECT_GT(download_bytes_expected.load(), 0u);
    EXPECT_EQ(download_bytes_received.load(), download_bytes_expected.load());

    // The library stays started, the timer keeps ticking.
    EXPECT_EQ(corvane_start(options).message(), std::string("Already started."));
    EXPECT_EQ(corvane_stop(), kSuccess);
}

TEST_F(StartSequenceTest, OtherCredentialsSkipThePublicKey) {
    struct Case {
        std::size_t kind;
        std::string credential;
        std::string email;
    };
    ASSERT_TRUE(start(options(kPlainPassword, kPassword)).ok());
    ASSERT_EQ(record.result, "");
    const std::string ciphertext = record.ciphertext;
    ASSERT_EQ(corvane_stop(), kSuccess);

    const Case cases[] = {
        {kAuthenticationToken, kToken, ""},
        {kDiscordCredential, kDiscord, ""},
        {kEncryptedPasswordCredential, ciphertext, kEmail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::size_t keys_before = requests_to(protocol.public_key_path).size();
        auto o = options(c.kind, c.credential, c.email);
        o->positive_vm_test_index = 3;
        o->mobile_isp = true;
        ASSERT_TRUE(start(o).ok());
        EXPECT_EQ(record.result, "");
        EXPECT_EQ(requests_to(protocol.public_key_path).size(), keys_before);
        EXPECT_EQ(std::count(record.stages.begin(), record.stages.end(), 3), 0);
        EXPECT_EQ(record.stages.back(), 100);
        EXPECT_EQ(record.email, kEmail);  // the reply's e-mail

        const proto::AuthRequest auth = last_login();
        EXPECT_TRUE(auth.has_email());
        EXPECT_EQ(auth.email(), c.email);
        EXPECT_EQ(auth.positive_vm_test_index(), 3);
        EXPECT_TRUE(auth.ping_rule_request().is_mobile_isp());
        const std::string body = requests_to(protocol.login_path).back().body;
        EXPECT_EQ(auth.SerializeAsString(), body);  // field order throughout
        switch (c.kind) {
        case kAuthenticationToken:
            EXPECT_EQ(auth.auth_method(), proto::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN);
            EXPECT_EQ(auth.authentication_token(), kToken);
            break;
        case kDiscordCredential:
            EXPECT_EQ(auth.auth_method(), proto::AuthRequest::AUTH_METHOD_DISCORD_OAUTH);
            EXPECT_EQ(auth.discord_account_credential(), kDiscord);
            break;
        default:
            EXPECT_EQ(auth.encrypted_password(), ciphertext);
            break;
        }
        ASSERT_EQ(corvane_stop(), kSuccess);
    }
    EXPECT_TRUE(env.service->violations().empty());
}

TEST_F(StartSequenceTest, ImmediateRefusals) {
    auto options = this->options(kPlainPassword, kPassword);
    EXPECT_STREQ(corvane_start(nullptr).message(), "Options is not specified.");
    options->on_completed = nullptr;
    EXPECT_STREQ(corvane_start(options).message(), "Completion callback is not specified");

    for (std::size_t kind : {std::size_t{kNoCredential}, std::size_t{kPlainPassword},
                             std::size_t{kEncryptedPasswordCredential}}) {
        auto no_email = this->options(kind, "x", "");
        EXPECT_STREQ(corvane_start(no_email).message(), "E-mail is not specified.");
    }
    WebService::stop();
    EXPECT_STREQ(corvane_start(this->options(kPlainPassword, kPassword)).message(),
                 "WebService has not been created yet.");
    corvane_terminate();
    EXPECT_STREQ(corvane_start(this->options(kPlainPassword, kPassword)).message(), "Not initialized.");
    EXPECT_TRUE(env.service->requests().empty());
}

// Every way a started sign-in can fail ends in on_completed, once, with the
// library stopped.
TEST_F(StartSequenceTest, FailuresEndInOnCompleted) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::size_t kind;
        std::string credential;
        std::string result;
        std::string reason = "";
    };
    auto edit_login = [this](std::function<void(proto::AuthResponse&)> edit) {
        return [this, edit] { env.service->set_login_editor(edit); };
    };
    auto override_path = [this](std::string path, unsigned status, std::string body) {
        return [this, path, status, body] { env.service->set_status_override(path, status, body); };
    };
    auto die_on = [this](std::string path) {
        return [this, path] {
            for (int i = 0; i < 3; ++i) {
                EndpointFaults f;
                f.die_on_paths = {path};
                env.set_faults(i, f);
            }
        };
    };
    const std::string login = protocol.login_path;
    const std::string key = protocol.public_key_path;
    const Case cases[] = {
        {"public key: request failed", die_on(key), kPlainPassword, kPassword,
         "Cannot get data: Low-level function generated an exception. (Cannot connect to the service)"},
        {"public key: HTTP 500", override_path(key, 500, "busy"), kPlainPassword, kPassword,
         "Bad HTTP response: 500"},
        {"public key: PKCS#1", [this] { env.service->set_public_key_form(PublicKeyForm::kPkcs1); }, kPlainPassword,
         kPassword, "Cannot handle on_public_key_received: Bad public key."},
        {"public key: not PEM", [this] { env.service->set_public_key_form(PublicKeyForm::kGarbage); },
         kPlainPassword, kPassword, "Cannot handle on_public_key_received: Bad public key."},
        {"login: request failed", die_on(login), kAuthenticationToken, kToken,
         "Low-level function generated an exception. (Cannot connect to the service)"},
        {"login: HTTP 503 with a body", override_path(login, 503, "Down for maintenance"), kAuthenticationToken,
         kToken, "Bad HTTP response", "Down for maintenance"},
        {"login: not a message", override_path(login, 200, std::string("\x0a\x7f", 2)), kAuthenticationToken,
         kToken, "Bad array length"},
        {"login: unknown token", {}, kAuthenticationToken, "expired-token", "Operation or request was rejected.",
         "{0421372F-9B40-4D30-B169-C62D30E34E46}"},
        {"login: e-mail not approved", edit_login([](proto::AuthResponse& r) { r.set_status(proto::AuthResponse::EMAIL_IS_NOT_APPROVED); }),
         kAuthenticationToken, kToken, "Operation or request was rejected.", "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}"},
        {"login: not allowed", edit_login([](proto::AuthResponse& r) { r.set_status(proto::AuthResponse::CBT_IS_NOT_ALLOWED); }),
         kAuthenticationToken, kToken, "Operation or request was rejected.", "{64016CC4-2950-4AC1-BB76-2418671A2A18}"},
        {"login: wrong password", {}, kPlainPassword, "wrong", "Operation or request was rejected.",
         "WS send unknown authentication code"},
        {"login: no status", edit_login([](proto::AuthResponse& r) { r.clear_status(); }), kAuthenticationToken,
         kToken, "Data or message recevied from remote side is invalid."},
        {"login: no token", edit_login([](proto::AuthResponse& r) { r.clear_authentication_token(); }),
         kAuthenticationToken, kToken, "Not enough data to complete operation"},
        {"login: only the hand-written reader accepts it", [this] {
             proto::AuthResponse r;
             r.set_status(proto::AuthResponse::SUCCESS);
             r.set_authentication_token("t");
             r.set_initial_data_relative_link("/initial-data/x");
             // A tag with field number 0: skipped by one reader, refused by the other.
             env.service->set_status_override(protocol.login_path, 200, r.SerializeAsString() + std::string(2, '\0'));
         },
         kAuthenticationToken, kToken, "Data or message recevied from remote side is invalid."},
        {"login: three-letter country", edit_login([](proto::AuthResponse& r) { r.mutable_user()->set_country_code("DEU"); }),
         kAuthenticationToken, kToken, "Out of range"},
        {"login: no link", edit_login([](proto::AuthResponse& r) { r.clear_initial_data_relative_link(); }),
         kAuthenticationToken, kToken, "Data or message recevied from remote side is invalid."},
        {"initial data: request failed", die_on("/initial-data/"), kAuthenticationToken, kToken,
         "Low-level function generated an exception. (Cannot connect to the service)"},
        {"initial data: truncated gzip", [this] { env.service->set_initial_data_form(InitialDataForm::kTruncatedGzip); },
         kAuthenticationToken, kToken, "Low-level function generated an exception. (The service's reply is damaged)"},
        {"initial data: zlib instead of gzip", [this] { env.service->set_initial_data_form(InitialDataForm::kZlib); },
         kAuthenticationToken, kToken, "Low-level function generated an exception. (The service's reply is damaged)"},
        {"initial data: HTTP 404", [this] { env.service->set_login_editor([](proto::AuthResponse& r) { r.set_initial_data_relative_link("/elsewhere"); }); },
         kAuthenticationToken, kToken, "Low-level function generated an exception. (The service's reply is damaged)"},
        {"initial data: bad city", [this] {
             proto::InitialData2 data = sample_initial_data();
             data.mutable_sorted_cities(0)->set_country_code(85);
             env.service->set_initial_data(data);
         },
         kAuthenticationToken, kToken, "Invalid argument."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.service->set_login_editor({});
        env.service->clear_status_overrides();
        env.service->set_public_key_form(PublicKeyForm::kSubjectPublicKeyInfo);
        env.service->set_initial_data_form(InitialDataForm::kGzip);
        env.service->set_initial_data(sample_initial_data());
        for (int i = 0; i < 3; ++i) {
            env.set_faults(i, {});
        }
        if (c.arrange) {
            c.arrange();
        }
        ASSERT_TRUE(start(options(c.kind, c.credential)).ok());
        EXPECT_EQ(record.completions, 1);
        EXPECT_EQ(record.result, c.result);
        EXPECT_EQ(record.reason, c.reason);
        EXPECT_TRUE(library_stopped());
        // A later start is possible; the dead endpoints need replacing first.
        if (env.endpoints[1]->dead()) {
            for (auto& e : env.endpoints) {
                e = std::make_unique<WebServiceStandin>(env.service, env.ca, e->id());
            }
            env.use_all();
            WebService::stop();
            corvane_terminate();
            ASSERT_EQ(corvane_initialize(io), kSuccess);
        }
    }
}

// A request that fails keeps the failure's text and adds what the library
// knows of the cause, so that "the service is out of reach" reads apart
// from a fault.
TEST_F(StartSequenceTest, AFailedRequestSaysWhy) {
    const std::string text = "Low-level function generated an exception.";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string result;
    };
    const WebServiceSettings saved = webservice_settings();
    TestCa other("Another CA");
    // Certificates of the trusted CA that are refused all the same.
    WebServiceStandin other_name(env.service, env.ca, 11, env.ca.issue({"other.test"}, {"127.0.0.2"}));
    WebServiceStandin expired(env.service, env.ca, 12, env.ca.issue_expired_localhost());
    const auto only = [](const WebServiceStandin& endpoint) {
        const char* hosts[] = {"localhost"};
        const unsigned short ports[] = {endpoint.port()};
        corvane_set_webservice_addresses(hosts, ports, 1);
    };
    const Case cases[] = {
        {"closed port",
         [] {
             // A port nothing listens on.
             const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
             sockaddr_in address{};
             address.sin_family = AF_INET;
             address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
             socklen_t length = sizeof address;
             ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
             ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
             ::close(fd);
             const char* hosts[] = {"127.0.0.1"};
             const unsigned short ports[] = {ntohs(address.sin_port)};
             corvane_set_webservice_addresses(hosts, ports, 1);
         },
         text + " (Cannot connect to the service)"},
        {"certificate of a CA not trusted",
         [&] {
             WebServiceSettings s = webservice_settings();
             s.trust_store_file = other.certificate_file();
             set_webservice_settings(s);
         },
         text + " (The service's certificate is not trusted)"},
        {"certificate for another name", [&] { only(other_name); },
         text + " (The service's certificate is for another name)"},
        {"expired certificate", [&] { only(expired); }, text + " (The service's certificate has expired)"},
        {"no answer to the login",
         [&] {
             WebServiceSettings s = webservice_settings();
             s.request_timeout_seconds = 1;
             set_webservice_settings(s);
             EndpointFaults stall;
             stall.stall_paths = {protocol.login_path};
             env.set_faults(0, stall);
             env.use({0});
         },
         text + " (The service did not answer in time)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store_existing_connection(nullptr);  // each case connects anew
        c.arrange();
        ASSERT_TRUE(start(options(kAuthenticationToken, kToken)).ok());
        EXPECT_EQ(record.completions, 1);
        EXPECT_EQ(record.result, c.result);
        EXPECT_TRUE(library_stopped());
        set_webservice_settings(saved);
        env.set_faults(0, {});
        env.use_all();
    }
}

TEST_F(StartSequenceTest, RefusedLoginPassesTheAccountServicesReply) {
    ASSERT_TRUE(start(options(kPlainPassword, "not the password")).ok());
    EXPECT_EQ(record.result, "Operation or request was rejected.");
    EXPECT_EQ(record.whmcs_status, 401u);
    EXPECT_EQ(record.whmcs_body, R"({"result":"error","message":"Email or Password Invalid"})");
}

TEST_F(StartSequenceTest, MissingSessionIdOnlyWarns) {
    env.service->set_login_editor([](proto::AuthResponse& r) {
        r.clear_authentication_session_id();
        r.mutable_user()->clear_email();
    });
    ASSERT_TRUE(start(options(kAuthenticationToken, kToken, "")).ok());
    EXPECT_EQ(record.result, "");
    EXPECT_EQ(record.session_id, "");
    EXPECT_EQ(log.count("W Authentication response does not contain a session ID"), 1u);
}

TEST_F(StartSequenceTest, AnEndpointDyingMidStartFailsOverToTheNext) {
    // The fastest endpoint serves the login, then dies when asked for the data.
    EndpointFaults dies;
    dies.die_on_paths = {"/initial-data/"};
    env.set_faults(1, dies);
    ASSERT_TRUE(start(options(kAuthenticationToken, kToken)).ok());
    EXPECT_EQ(record.result, "");
    const auto downloads = env.service->requests();
    std::vector<int> served_by;
    for (const auto& r : downloads) {
        if (r.target.rfind("/initial-data/", 0) == 0) {
            served_by.push_back(r.endpoint);
        }
    }
    EXPECT_EQ(served_by, (std::vector<int>{1, 2}));
    EXPECT_TRUE(env.endpoints[1]->dead());
}

// The only endpoint answers its ping after the ping has timed out, and the
// login at once: the sign-in goes on over a new connection, never reading
// the late pong as the login's answer.
TEST_F(StartSequenceTest, APingAnsweredTooLateLeavesTheSignInANewConnection) {
    env.use({1});
    WebServiceSettings s = webservice_settings();
    s.request_timeout_seconds = 1;
    set_webservice_settings(s);
    EndpointFaults late;
    late.held_paths = {protocol.ping_path};
    late.hold = std::chrono::milliseconds(3000);
    env.set_faults(1, late);
    ASSERT_TRUE(start(options(kAuthenticationToken, kToken)).ok());
    EXPECT_EQ(record.result, "");
    EXPECT_EQ(record.apps.size(), 2u);
    const auto pings = requests_to(protocol.ping_path);
    const auto logins = requests_to(protocol.login_path);
    ASSERT_EQ(pings.size(), 1u);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_NE(logins[0].connection, pings[0].connection);
    EXPECT_EQ(env.endpoints[1]->connections_accepted(), 2u);
}

TEST_F(StartSequenceTest, ChunkedInitialData) {
    env.service->set_initial_data_form(InitialDataForm::kGzipChunked);
    ASSERT_TRUE(start(options(kDiscordCredential, kDiscord)).ok());
    EXPECT_EQ(record.result, "");
    EXPECT_EQ(record.apps.size(), 2u);
}

}  // namespace
}  // namespace libcorvane
