#pragma once
// The service's side of every web-service exchange, without sockets: one
// request in, one reply out. Shared by several HTTPS endpoints
// (WebServiceStandin), so that a client failing over from one endpoint to the
// next meets the same accounts and sessions. Replies are encoded with the
// generated message classes of the schema, never with the library's own
// readers and writers. Thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace corvane::standins {

namespace proto = Corvane_WebService_Protocol_L2;

class ServiceKeyPair;

// The service's constants, which client builds are configured with.
struct ServiceProtocol {
    std::string ping_path = "/a046f973-049f-00e6-fd87-73d055966e1b";
    std::string public_key_path = "/428BCC7B-CD2E-3247-5E15-98D793CBBECE";
    std::string login_path = "/v2/client/login";
    std::string server_events_path = "/c53e7b21-aed7-8260-db13-cab9b213973e";
    std::string remote_pings_path = "/e968b36d-df26-4f9f-bab0-54317b6389a6?version=3";
    std::string update_path = "/check_update";
    // The public-address lookup of the multi-internet discovery.
    std::string ip_info_path = "/v1/ip-info";
    std::string pong_token = "{9E4B1C27-5D83-4A6F-B0E2-7C19D4F58A31}";
    // "standin:update-check-credential" in Base64; a test value only.
    std::string update_authorization = "Basic c3RhbmRpbjp1cGRhdGUtY2hlY2stY3JlZGVudGlhbA==";
};

struct StandinRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Which endpoint received it, and over which of that endpoint's TLS
    // connections (counted from 1 in the order they were accepted).
    int endpoint = 0;
    std::size_t connection = 0;
    // The client's address as the endpoint saw it.
    std::string peer_address;

    std::optional<std::string> header(const std::string& name) const;
};

struct StandinReply {
    unsigned status = 200;
    std::string body;
    // Sent with Transfer-Encoding: chunked instead of Content-Length.
    bool chunked = false;
    // Extra header lines, such as a redirect's Location.
    std::vector<std::pair<std::string, std::string>> headers;
    // Announces the whole body but sends only this many bytes, then closes.
    std::optional<std::size_t> truncate_after;
    // No length at all: the body ends when the connection closes.
    bool no_length = false;
};

// How the initial data goes out.
enum class InitialDataForm {
    kGzip,
    kGzipChunked,
    kTruncatedGzip,  // the gzip stream cut in half
    kZlib,           // a zlib stream instead of gzip
};

enum class PublicKeyForm {
    kSubjectPublicKeyInfo,
    kPkcs1,    // "BEGIN RSA PUBLIC KEY", not accepted by clients
    kGarbage,  // no PEM at all
};

class StandinService {
public:
    // With the process's shared key pair, or the one kept in
    // `private_key_file` (ServiceKeyPair) when a file is named.
    explicit StandinService(ServiceProtocol protocol = {}, const std::string& private_key_file = {});
    ~StandinService();

    const ServiceProtocol& protocol() const { return protocol_; }

    // Accounts. Every kind of credential signs in the account of its e-mail.
    void add_password_account(const std::string& email, const std::string& password);
    void add_token(const std::string& token, const std::string& email);
    void add_discord_credential(const std::string& credential, const std::string& email);
    // A session as a login would open it; returns its token.
    std::string open_session(const std::string& email);
    // A session an earlier run of the service opened: its token signs in
    // `email` again. New sessions never reuse a known token.
    void restore_session(const std::string& token, const std::string& email);

    // The successful login reply is built, then passed to the editor, so
    // tests can take fields out or refuse the login.
    void set_login_editor(std::function<void(proto::AuthResponse&)> editor);
    void set_public_key_form(PublicKeyForm form);
    void set_initial_data(const proto::InitialData2& data);
    void set_initial_data_form(InitialDataForm form);
    void set_remote_pings(const proto::RemotePings3& pings);
    void set_server_event_reply(const proto::ServerEventResponse& reply);
    void set_update_reply(const std::string& version, const std::string& url);
    // Answers every request whose path (query excluded) is `path` with this status and body.
    void set_status_override(const std::string& path, unsigned status, const std::string& body);
    void clear_status_overrides();
    // Content of any kind at a path (query excluded), e.g. a package or a
    // redirect; cleared with the status overrides.
    void set_content(const std::string& path, const StandinReply& reply);
    // The same for every path that starts with `prefix` (any method), where
    // no exact path answers; cleared with the status overrides.
    void set_prefix_content(const std::string& prefix, const StandinReply& reply);

    // What happened so far.
    std::vector<StandinRequest> requests() const;
    std::vector<StandinRequest> requests_to(const std::string& path) const;
    // Client behaviour the service's protocol does not allow (missing
    // fields, bad tokens); tests expect none.
    std::vector<std::string> violations() const;
    // Tokens issued by successful logins, in order.
    std::vector<std::string> issued_tokens() const;
    // The read time of the last alert (`last_received_alert_timestamp`)
    // that each server-events request carried, in order; none when the
    // request carried no time.
    std::vector<std::optional<std::int64_t>> alert_read_times() const;

    const std::string& public_key_pem() const;

    StandinReply handle(const StandinRequest& request);
    // Notes a request that an endpoint's fault keeps from being answered.
    void record_unanswered(const StandinRequest& request);

private:
    struct Session {
        std::string email;
        std::uint32_t user_id = 0;
    };

    StandinReply login(const StandinRequest& request);
    StandinReply server_events(const StandinRequest& request);
    StandinReply update(const StandinRequest& request);
    StandinReply ip_info(const StandinRequest& request) const;
    StandinReply initial_data();
    void violation(std::string text);
    // A new session's token and user id; mutex_ held.
    std::pair<std::string, std::uint32_t> issue_session(const std::string& email);
    // The signed-in e-mail for the request's credential; empty when refused.
    std::optional<std::string> authenticate(const proto::AuthRequest& auth, std::string& refusal);
    void check_always_present(const proto::AuthRequest& auth);

    const ServiceProtocol protocol_;
    const std::shared_ptr<const ServiceKeyPair> keys_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> passwords_;
    std::map<std::string, std::string> tokens_;
    std::map<std::string, std::string> discord_;
    std::map<std::string, Session> sessions_;  // by issued token
    std::function<void(proto::AuthResponse&)> login_editor_;
    PublicKeyForm public_key_form_ = PublicKeyForm::kSubjectPublicKeyInfo;
    std::string initial_data_;
    InitialDataForm initial_data_form_ = InitialDataForm::kGzip;
    std::string remote_pings_;
    proto::ServerEventResponse server_event_reply_;
    std::string update_version_;
    std::string update_url_;
    std::map<std::string, std::pair<unsigned, std::string>> overrides_;
    std::map<std::string, StandinReply> contents_;
    std::map<std::string, StandinReply> prefix_contents_;
    std::vector<StandinRequest> requests_;
    std::vector<std::string> violations_;
    std::vector<std::string> issued_;
    std::uint32_t next_user_id_ = 1001;
};

// Splits "path?query" and decodes the query's percent-escapes ("+" stays).
std::string path_of(const std::string& target);
std::map<std::string, std::string> query_of(const std::string& target);

}  // namespace corvane::standins
