#include "tests/standins/webservice/standin_service.h"

#include <cctype>

#include "tests/standins/webservice/service_codec.h"

namespace corvane::standins {
namespace {

constexpr const char* kInitialDataPrefix = "/initial-data/";

// One key pair for the whole test process: RSA generation is slow.
// Made once per process: RSA key generation is slow.
std::shared_ptr<const ServiceKeyPair> shared_key_pair() {
    static const auto keys = std::make_shared<const ServiceKeyPair>();
    return keys;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string percent_decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hex_digit(text[i + 1]);
            const int lo = hex_digit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

StandinReply text_reply(unsigned status, std::string text, bool chunked = false) {
    StandinReply reply;
    reply.status = status;
    reply.body = std::move(text);
    reply.chunked = chunked;
    return reply;
}

}  // namespace

std::optional<std::string> StandinRequest::header(const std::string& name) const {
    for (const auto& [n, v] : headers) {
        if (n.size() == name.size() &&
            std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return v;
        }
    }
    return std::nullopt;
}

std::string path_of(const std::string& target) {
    return target.substr(0, target.find('?'));
}

std::map<std::string, std::string> query_of(const std::string& target) {
    std::map<std::string, std::string> out;
    const std::size_t q = target.find('?');
    if (q == std::string::npos) {
        return out;
    }
    std::size_t pos = q + 1;
    while (pos <= target.size()) {
        const std::size_t amp = std::min(target.find('&', pos), target.size());
        const std::string pair = target.substr(pos, amp - pos);
        const std::size_t eq = pair.find('=');
        if (!pair.empty()) {
            out[percent_decode(pair.substr(0, eq))] =
                eq == std::string::npos ? std::string() : percent_decode(pair.substr(eq + 1));
        }
        pos = amp + 1;
    }
    return out;
}

StandinService::StandinService(ServiceProtocol protocol, const std::string& private_key_file)
    : protocol_(std::move(protocol)),
      keys_(private_key_file.empty() ? shared_key_pair() : std::make_shared<const ServiceKeyPair>(private_key_file)) {}

StandinService::~StandinService() = default;

const std::string& StandinService::public_key_pem() const {
    return keys_->public_key_pem();
}

void StandinService::add_password_account(const std::string& email, const std::string& password) {
    std::lock_guard lock(mutex_);
    passwords_[email] = password;
}

void StandinService::add_token(const std::string& token, const std::string& email) {
    std::lock_guard lock(mutex_);
    tokens_[token] = email;
}

void StandinService::add_discord_credential(const std::string& credential, const std::string& email) {
    std::lock_guard lock(mutex_);
    discord_[credential] = email;
}

std::string StandinService::open_session(const std::string& email) {
    std::lock_guard lock(mutex_);
    return issue_session(email).first;
}

std::pair<std::string, std::uint32_t> StandinService::issue_session(const std::string& email) {
    std::uint32_t n = next_user_id_++;
    std::string token = "standin-token-" + std::to_string(n);
    while (sessions_.count(token) != 0 || tokens_.count(token) != 0) {
        n = next_user_id_++;
        token = "standin-token-" + std::to_string(n);
    }
    sessions_[token] = Session{email, n};
    issued_.push_back(token);
    return {token, n};
}

void StandinService::restore_session(const std::string& token, const std::string& email) {
    std::lock_guard lock(mutex_);
    sessions_[token] = Session{email, next_user_id_++};
}

void StandinService::set_login_editor(std::function<void(proto::AuthResponse&)> editor) {
    std::lock_guard lock(mutex_);
    login_editor_ = std::move(editor);
}

void StandinService::set_public_key_form(PublicKeyForm form) {
    std::lock_guard lock(mutex_);
    public_key_form_ = form;
}

void StandinService::set_initial_data(const proto::InitialData2& data) {
    std::lock_guard lock(mutex_);
    initial_data_ = data.SerializeAsString();
}

void StandinService::set_initial_data_form(InitialDataForm form) {
    std::lock_guard lock(mutex_);
    initial_data_form_ = form;
}

void StandinService::set_remote_pings(const proto::RemotePings3& pings) {
    std::lock_guard lock(mutex_);
    remote_pings_ = pings.SerializeAsString();
}

void StandinService::set_server_event_reply(const proto::ServerEventResponse& reply) {
    std::lock_guard lock(mutex_);
    server_event_reply_ = reply;
}

void StandinService::set_update_reply(const std::string& version, const std::string& url) {
    std::lock_guard lock(mutex_);
    update_version_ = version;
    update_url_ = url;
}

void StandinService::set_status_override(const std::string& path, unsigned status, const std::string& body) {
    std::lock_guard lock(mutex_);
    overrides_[path] = {status, body};
}

void StandinService::set_content(const std::string& path, const StandinReply& reply) {
    std::lock_guard lock(mutex_);
    contents_[path] = reply;
}

void StandinService::set_prefix_content(const std::string& prefix, const StandinReply& reply) {
    std::lock_guard lock(mutex_);
    prefix_contents_[prefix] = reply;
}

void StandinService::clear_status_overrides() {
    std::lock_guard lock(mutex_);
    overrides_.clear();
    contents_.clear();
    prefix_contents_.clear();
}

std::vector<StandinRequest> StandinService::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<StandinRequest> StandinService::requests_to(const std::string& path) const {
    std::vector<StandinRequest> out;
    for (StandinRequest& r : requests()) {
        if (path_of(r.target) == path_of(path)) {
            out.push_back(std::move(r));
        }
    }
    return out;
}

std::vector<std::optional<std::int64_t>> StandinService::alert_read_times() const {
    std::vector<std::optional<std::int64_t>> out;
    for (const StandinRequest& r : requests_to(protocol_.server_events_path)) {
        proto::ServerEventRequest events;
        if (!events.ParseFromString(r.body)) {
            continue;
        }
        out.push_back(events.has_last_received_alert_timestamp()
                          ? std::optional<std::int64_t>(events.last_received_alert_timestamp())
                          : std::nullopt);
    }
    return out;
}

std::vector<std::string> StandinService::violations() const {
    std::lock_guard lock(mutex_);
    return violations_;
}

std::vector<std::string> StandinService::issued_tokens() const {
    std::lock_guard lock(mutex_);
    return issued_;
}

void StandinService::violation(std::string text) {
    violations_.push_back(std::move(text));
}

void StandinService::record_unanswered(const StandinRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
}

StandinReply StandinService::handle(const StandinRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    const std::string path = path_of(request.target);
    if (auto it = overrides_.find(path); it != overrides_.end()) {
        return text_reply(it->second.first, it->second.second);
    }
    if (auto it = contents_.find(path); it != contents_.end()) {
        return it->second;
    }
    for (const auto& [prefix, reply] : prefix_contents_) {
        if (path.rfind(prefix, 0) == 0) {
            return reply;
        }
    }
    if (path == path_of(protocol_.ping_path) && request.method == "GET") {
        return text_reply(200, protocol_.pong_token);
    }
    if (path == protocol_.public_key_path && request.method == "GET") {
        switch (public_key_form_) {
        case PublicKeyForm::kSubjectPublicKeyInfo:
            return text_reply(200, keys_->public_key_pem());
        case PublicKeyForm::kPkcs1:
            return text_reply(200, keys_->pkcs1_public_key_pem());
        case PublicKeyForm::kGarbage:
            return text_reply(200, "this is not a key");
        }
    }
    if (path == protocol_.login_path) {
        return login(request);
    }
    if (path.rfind(kInitialDataPrefix, 0) == 0 && request.method == "GET") {
        return initial_data();
    }
    if (path == protocol_.server_events_path) {
        return server_events(request);
    }
    if (path == path_of(protocol_.remote_pings_path) && request.method == "GET") {
        return text_reply(200, compress(remote_pings_));
    }
    if (path == protocol_.update_path && request.method == "GET") {
        return update(request);
    }
    if (path == path_of(protocol_.ip_info_path) && request.method == "GET") {
        return ip_info(request);
    }
    return text_reply(404, "Not found");
}

// The address the connection came from, with the stand-in's provider: on
// loopback and in a test's namespace that address is the public one.
StandinReply StandinService::ip_info(const StandinRequest& request) const {
    return text_reply(200, R"({"ip":")" + request.peer_address +
                               R"(","isp":"Stand-in Broadband","asn":"AS64500","country":"Germany",)"
                               R"("countryCode":"DE","region":"Berlin","city":"Berlin"})");
}

void StandinService::check_always_present(const proto::AuthRequest& auth) {
    const std::pair<bool, const char*> checks[] = {
        {auth.has_email(), "email"},
        {auth.has_language(), "language"},
        {auth.has_client_version(), "client_version"},
        {auth.has_os_version(), "os_version"},
        {auth.has_antivirus(), "antivirus"},
        {auth.has_firewall(), "firewall"},
        {auth.operating_system() == proto::OPERATING_SYSTEM_WINDOWS, "operating_system"},
        {auth.initial_data_version() == 2, "initial_data_version"},
        {auth.has_use_app_regions() && auth.use_app_regions(), "use_app_regions"},
        {auth.has_use_community_servers() && auth.use_community_servers(), "use_community_servers"},
        {auth.has_client_supports_proxy_server_git_branch() &&
             auth.client_supports_proxy_server_git_branch(),
         "client_supports_proxy_server_git_branch"},
        {auth.has_ping_rule_request() && auth.ping_rule_request().os() == proto::OPERATING_SYSTEM_WINDOWS &&
             auth.ping_rule_request().has_is_mobile_isp() &&
             !auth.ping_rule_request().has_authentication_token(),
         "ping_rule_request"},
    };
    for (const auto& [ok, name] : checks) {
        if (!ok) {
            violation(std::string("login without ") + name);
        }
    }
}

std::optional<std::string> StandinService::authenticate(const proto::AuthRequest& auth,
                                                        std::string& refusal) {
    switch (auth.auth_method()) {
    case proto::AuthRequest::AUTH_METHOD_EMAIL_PASSWORD: {
        if (!auth.has_encrypted_password() || auth.email().empty()) {
            violation("password login without e-mail or encrypted password");
            refusal = "password";
            return std::nullopt;
        }
        const std::optional<std::string> password = keys_->decrypt(auth.encrypted_password());
        if (!password) {
            violation("encrypted password does not decrypt");
        }
        const auto it = passwords_.find(auth.email());
        if (!password || it == passwords_.end() || it->second != *password) {
            refusal = "password";
            return std::nullopt;
        }
        return auth.email();
    }
    case proto::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN:
        if (auto it = tokens_.find(auth.authentication_token()); it != tokens_.end()) {
            return it->second;
        }
        // A token this service issued at an earlier login is good as well.
        if (auto it = sessions_.find(auth.authentication_token()); it != sessions_.end()) {
            return it->second.email;
        }
        refusal = "token";
        return std::nullopt;
    case proto::AuthRequest::AUTH_METHOD_DISCORD_OAUTH:
        if (auto it = discord_.find(auth.discord_account_credential()); it != discord_.end()) {
            return it->second;
        }
        refusal = "token";
        return std::nullopt;
    default:
        refusal = "token";
        return std::nullopt;
    }
}

StandinReply StandinService::login(const StandinRequest& request) {
    if (request.method != "POST") {
        violation("login without POST");
        return text_reply(405, "Login takes POST");
    }
    proto::AuthRequest auth;
    if (!auth.ParseFromString(request.body)) {
        violation("login body is not an AuthRequest");
        return text_reply(400, "Bad AuthRequest");
    }
    check_always_present(auth);
    std::string refusal;
    const std::optional<std::string> email = authenticate(auth, refusal);
    proto::AuthResponse response;
    if (!email) {
        if (refusal == "password") {
            response.set_status(proto::AuthResponse::WHMCS_UNAUTHORIZED);
            response.set_whmcs_http_response_status_code(401);
            response.set_whmcs_http_response_body(R"({"result":"error","message":"Email or Password Invalid"})");
        } else {
            response.set_status(proto::AuthResponse::TOKEN_NOT_FOUND);
        }
    } else {
        const auto [token, n] = issue_session(*email);
        response.set_status(proto::AuthResponse::SUCCESS);
        response.set_authentication_token(token);
        response.set_authentication_session_id("standin-session-" + std::to_string(n));
        response.set_initial_data_relative_link(kInitialDataPrefix + std::to_string(n) + ".bin");
        auto* user = response.mutable_user();
        user->set_id(static_cast<std::int32_t>(n));
        user->set_isp("Loopback ISP");
        user->set_country("Germany");
        user->set_country_code("DE");
        user->set_region("Berlin");
        user->set_city("Berlin");
        user->set_asn("AS64500");
        user->set_ip("127.0.0.1");
        user->set_email(*email);
        // A rule as a service sends one: the ping limit counts as reached
        // when 40 % of the pings go unanswered, 10 to 30 ping threads.
        auto* rule = response.mutable_ping_rule();
        rule->set_use_icmp(true);
        rule->set_use_ipv4(true);
        rule->set_rate_limit(40);
        rule->set_threads_min(10);
        rule->set_threads_max(30);
    }
    if (login_editor_) {
        login_editor_(response);
    }
    return text_reply(200, response.SerializeAsString());
}

StandinReply StandinService::initial_data() {
    const std::string gzip = compress(initial_data_);
    switch (initial_data_form_) {
    case InitialDataForm::kGzip:
        return text_reply(200, gzip);
    case InitialDataForm::kGzipChunked:
        return text_reply(200, gzip, true);
    case InitialDataForm::kTruncatedGzip:
        return text_reply(200, gzip.substr(0, gzip.size() / 2));
    case InitialDataForm::kZlib:
        return text_reply(200, compress(initial_data_, Compression::kZlib));
    }
    return text_reply(500, "Unknown form");
}

StandinReply StandinService::server_events(const StandinRequest& request) {
    proto::ServerEventRequest events;
    if (request.method != "POST" || !events.ParseFromString(request.body)) {
        violation("server events without a ServerEventRequest POST");
        return text_reply(400, "Bad ServerEventRequest");
    }
    if (sessions_.count(events.authentication_token()) == 0) {
        violation("server events with an unknown token");
        return text_reply(401, "Unknown token");
    }
    return text_reply(200, server_event_reply_.SerializeAsString());
}

StandinReply StandinService::update(const StandinRequest& request) {
    if (request.header("Authorization") != protocol_.update_authorization) {
        violation("update check without the right Authorization");
        return text_reply(401, "Unauthorized");
    }
    const auto query = query_of(request.target);
    for (const char* key : {"os", "version", "nocache"}) {
        if (query.count(key) == 0) {
            violation(std::string("update check without ") + key);
            return text_reply(400, "Bad query");
        }
    }
    proto::UpdateResponse response;
    response.set_version(update_version_);
    response.set_url(update_url_);
    return text_reply(200, response.SerializeAsString());
}

}  // namespace corvane::standins
