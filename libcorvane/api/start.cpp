#include "libcorvane/api/start.h"

#include <exception>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/event_timer.h"
#include "libcorvane/api/lifecycle.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/start_progress.h"
#include "libcorvane/api/start_sequence.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"
#include "libcorvane/webservice/web_service.h"
#include "libcorvane/webservice/webservice_settings.h"

namespace libcorvane {
namespace {

namespace proto = Corvane_WebService_Protocol_L2;

// Fills the login request from the options; false when the credential needs
// an e-mail and there is none.
bool build_authentication_request(const StartupOptions& options, proto::AuthRequest& auth) {
    auth.set_email(options.email);
    const Credential& credential = options.credential;
    switch (credential.index()) {
    case kEncryptedPasswordCredential:
        auth.set_encrypted_password(std::get<kEncryptedPasswordCredential>(credential));
        break;
    case kAuthenticationToken:
        auth.set_auth_method(proto::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN);
        auth.set_authentication_token(std::get<kAuthenticationToken>(credential));
        break;
    case kDiscordCredential:
        auth.set_auth_method(proto::AuthRequest::AUTH_METHOD_DISCORD_OAUTH);
        auth.set_discord_account_credential(std::get<kDiscordCredential>(credential));
        break;
    default:
        break;
    }
    if (credential.index() <= kEncryptedPasswordCredential) {
        if (options.email.empty()) {
            return false;
        }
        account_data().email = options.email;
    }
    auth.set_language(options.language);
    auth.set_client_version(options.client_version);
    auth.set_os_version(options.os_version);
    auth.set_antivirus(options.antivirus);
    auth.set_firewall(options.firewall);
    auth.set_operating_system(proto::OPERATING_SYSTEM_WINDOWS);
    if (options.positive_vm_test_index != 0) {
        auth.set_positive_vm_test_index(static_cast<std::int32_t>(options.positive_vm_test_index));
    }
    auth.set_initial_data_version(2);
    auth.set_use_app_regions(true);
    auth.set_use_community_servers(true);
    auth.set_client_supports_proxy_server_git_branch(true);
    proto::PingRuleRequest* rule = auth.mutable_ping_rule_request();
    rule->set_os(proto::OPERATING_SYSTEM_WINDOWS);
    rule->set_is_mobile_isp(options.mobile_isp);
    return true;
}

Error stop_with(const char* message) {
    corvane_stop();
    return Error(message);
}

}  // namespace

int send_login_request(const std::shared_ptr<StartupOptions>& options) {
    raise_start_stage(start_stage::kAuthentication);
    auto request = std::make_shared<HttpRequest>(1, webservice_settings().login_path);
    request->body = std::move(options->authentication_request);
    request->user_data = options;
    request->on_response = &on_login_response;
    return WebService::enqueue_request(std::move(request));
}

void complete_start(const StartupOptions& options, const Error& result) {
    options.on_completed(result, options.user_data);
    if (result) {
        corvane_stop();
    }
}

}  // namespace libcorvane

libcorvane::Error corvane_start(const std::shared_ptr<libcorvane::StartupOptions>& options) {
    using namespace libcorvane;
    try {
        if (!library_initialized()) {
            return Error("Not initialized.");
        }
        if (library_started()) {
            return Error("Already started.");
        }
        if (!options) {
            return Error("Options is not specified.");
        }
        if (options->on_completed == nullptr) {
            return Error("Completion callback is not specified");
        }
        const std::shared_ptr<WebService> service = current_webservice();
        if (!service) {
            return stop_with("WebService has not been created yet.");
        }
        service->set_on_webservices_pinged(options->on_webservices_pinged);

        proto::AuthRequest auth;
        if (!build_authentication_request(*options, auth)) {
            return stop_with("E-mail is not specified.");
        }
        std::string serialized = auth.SerializeAsString();
        if (serialized.empty()) {
            return stop_with("Cannot serialize authentication request.");
        }
        options->authentication_request = std::move(serialized);

        int code = kSuccess;
        if (options->credential.index() == kPlainPassword) {
            // The password goes out encrypted with the service's key, fetched first.
            raise_start_stage(start_stage::kAuthenticationEnvironment);
            auto request = std::make_shared<HttpRequest>(0, webservice_settings().public_key_path);
            request->user_data = options;
            request->on_response = &on_public_key_response;
            code = WebService::enqueue_request(std::move(request));
        } else {
            code = send_login_request(options);
        }
        if (code != kSuccess) {
            return stop_with(error_text(code));
        }
        create_global_event_timer(options->io_context);
        set_library_started();
        return {};
    } catch (const std::exception& e) {
        corvane_stop();
        return Error(std::string(e.what()));
    }
}
