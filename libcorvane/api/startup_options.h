#pragma once
// What the host passes to corvane_start, and the records the start sequence
// hands back through its callbacks. The host makes the options with
// std::make_shared on its own thread and fills them before the start; the
// library keeps them alive as the user data of the start's requests.
// The records are in start_records.h.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/records.h"
#include "libcorvane/api/start_records.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/datacenter.h"
#include "libcorvane/webservice/http_request.h"
#include "libcorvane/webservice/webservice_endpoints.h"

namespace boost::asio {
class io_context;
}

namespace libcorvane {

class App;
class CommunityServer;
class RsaPublicKey;

// The RSA-OAEP ciphertext of the password, as a start reports it; a later
// start may sign in with it instead of the password.
using EncryptedPassword = std::string;

// The alternatives of StartupOptions::credential, by index.
enum CredentialKind : std::size_t {
    kNoCredential = 0,
    kPlainPassword = 1,
    kEncryptedPasswordCredential = 2,  // bytes an earlier start reported
    kAuthenticationToken = 3,
    kDiscordCredential = 4,
};
// Fill with credential.emplace<kPlainPassword>(text) and so on.
using Credential = std::variant<std::monostate, std::string, std::string, std::string, std::string>;

struct StartupOptions : HttpRequestUserData {
    explicit StartupOptions(boost::asio::io_context& io) : io_context(io) {}

    // The host's I/O context: the event timer and the network map run on it.
    boost::asio::io_context& io_context;
    std::string email;
    Credential credential;
    std::string language;
    std::string client_version;
    std::string os_version;
    std::string antivirus;
    std::string firewall;
    // Number of the virtual-machine test that came out positive; 0 for none.
    std::uint32_t positive_vm_test_index = 0;
    bool mobile_isp = false;

    // Called on the host's thread after every ranking of the endpoints.
    std::function<void(const PingedWebServices&)> on_webservices_pinged;
    void (*on_public_key_received)(const std::shared_ptr<RsaPublicKey>& key, CORVANE_USER_DATA) = nullptr;
    void (*on_encrypted_password_generated)(const EncryptedPassword& ciphertext, CORVANE_USER_DATA) = nullptr;
    void (*on_authentication_info)(const AuthenticationInfo* info, CORVANE_USER_DATA) = nullptr;
    void (*on_city)(const CityInfo* city, CORVANE_USER_DATA) = nullptr;
    void (*on_bridge_server)(const BridgeServerInfo* bridge, CORVANE_USER_DATA) = nullptr;
    void (*on_final_server)(const FinalServerInfo* server, CORVANE_USER_DATA) = nullptr;
    void (*on_datacenter_count)(std::size_t count) = nullptr;
    void (*on_datacenter)(const DatacenterInfo* datacenter, CORVANE_USER_DATA) = nullptr;
    void (*on_datacenters)(const DatacenterMap& datacenters, CORVANE_USER_DATA) = nullptr;
    void (*on_app)(const std::shared_ptr<App>& app, CORVANE_USER_DATA) = nullptr;
    void (*on_community_server)(const std::shared_ptr<CommunityServer>& server, CORVANE_USER_DATA) = nullptr;
    // Required: called once when the start has ended, with success or why not.
    void (*on_completed)(const Error& result, CORVANE_USER_DATA) = nullptr;

    // Empty: every bridge; else the network map keeps only these.
    std::set<BridgeServerID> allowed_bridges;
    std::optional<std::uint32_t> git_branch_mode;
    std::set<std::string> git_branches;
    CORVANE_USER_DATA user_data{};

    // Written by the library: the serialized login request until it is sent.
    std::string authentication_request;
};

}  // namespace libcorvane
