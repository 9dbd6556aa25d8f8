// The start's sign-in steps: the service's public key (password logins
// only) and the login reply.

#include <exception>
#include <stdexcept>
#include <string_view>

#include <boost/numeric/conversion/cast.hpp>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/start_progress.h"
#include "libcorvane/api/start_sequence.h"
#include "libcorvane/api/startup_options.h"
#include "libcorvane/catalog/country_table.h"
#include "libcorvane/catalog/packed_country_code.h"
#include "libcorvane/catalog/parsed_auth_response.h"
#include "libcorvane/catalog/protobuf_writer.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"
#include "libcorvane/webservice/http_request.h"
#include "libcorvane/webservice/request_failure.h"
#include "libcorvane/webservice/rsa_public_key.h"
#include "libcorvane/webservice/web_service.h"

namespace libcorvane {
namespace {

constexpr std::uint32_t kEncryptedPasswordField = 15;

std::shared_ptr<StartupOptions> options_of(const std::shared_ptr<HttpRequestUserData>& user_data,
                                           const char* complaint) {
    auto options = std::dynamic_pointer_cast<StartupOptions>(user_data);
    if (!options) {
        throw std::logic_error(complaint);
    }
    return options;
}

// Steps 3 to 7 of the public-key reply; throws for the caller to word.
Error encrypt_and_send_login(const std::shared_ptr<StartupOptions>& options, const void* content,
                             std::size_t size) {
    log_debug("[Authenticator] Data received");
    const auto key = std::make_shared<RsaPublicKey>(content, size);
    if (options->on_public_key_received != nullptr) {
        options->on_public_key_received(key, options->user_data);
    }
    if (options->credential.index() != kPlainPassword) {
        throw std::logic_error("Plain password is not defined, nothing to encrypt.");
    }
    EncryptedPassword ciphertext;
    if (Error e = key->encrypt(std::get<kPlainPassword>(options->credential), ciphertext)) {
        return e;
    }
    if (options->on_encrypted_password_generated != nullptr) {
        options->on_encrypted_password_generated(ciphertext, options->user_data);
    }
    if (int code = write_length_delimited(options->authentication_request, kEncryptedPasswordField,
                                          ciphertext.data(), ciphertext.size());
        code != kSuccess) {
        return Error::from_code("Cannot format authentication request", code);
    }
    if (int code = send_login_request(options); code != kSuccess) {
        return Error::from_code("Cannot send authentication request", code);
    }
    return {};
}

const char* refusal_reason(std::uint32_t status) {
    switch (status) {
    case 1: return "{0421372F-9B40-4D30-B169-C62D30E34E46}";  // token not found
    case 3: return "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}";  // e-mail not approved
    case 5: return "{64016CC4-2950-4AC1-BB76-2418671A2A18}";  // not allowed
    default: return "WS send unknown authentication code";
    }
}

void set_text(const char*& text, std::size_t& length, std::string_view value) {
    text = value.data();
    length = value.size();
}

void report(const StartupOptions& options, const AuthenticationInfo& info) {
    if (options.on_authentication_info != nullptr) {
        options.on_authentication_info(&info, options.user_data);
    }
}

// Steps 3 to 12 of the login reply: 0 when the download is queued, else the
// code the start fails with.
[[nodiscard]] int handle_login_reply(const std::shared_ptr<StartupOptions>& options, const void* content,
                                     std::size_t size) {
    ParsedAuthResponse reply;
    if (int code = read_auth_response(content, size, reply); code != kSuccess) {
        log_error("Authentication response is ill-formed");
        return code;
    }
    if (!reply.status) {
        log_error("Response does not contain authentication status code");
        return kBadRemoteData;
    }
    if (*reply.status != 0) {
        log_error("Received bad authentication status: code %d", static_cast<int>(*reply.status));
        AuthenticationInfo info{};
        set_text(info.reason, info.reason_length, refusal_reason(*reply.status));
        info.whmcs_http_response_status_code = reply.whmcs_http_response_status_code.value_or(0);
        set_text(info.whmcs_http_response_body, info.whmcs_http_response_body_length,
                 reply.whmcs_http_response_body);
        report(*options, info);
        return kRejected;
    }
    log_debug("Authenticated");
    if (reply.authentication_token.empty()) {
        log_error("Authentication response does not contain an authentication token");
        return kNotEnoughData;
    }

    AccountData& account = account_data();
    account.authentication_token = reply.authentication_token;
    if (!reply.authentication_session_id.empty()) {
        account.authentication_session_id = reply.authentication_session_id;
    } else {
        log_warning("Authentication response does not contain a session ID");
    }
    if (reply.user.id) {
        account.user_id = *reply.user.id;
    } else {
        log_warning("Authentication response does not contain a user ID");
    }

    // The hand-written reader skips the user's e-mail; the generated class reads it.
    Corvane_WebService_Protocol_L2::AuthResponse full;
    if (!full.ParseFromArray(content, boost::numeric_cast<int>(size))) {
        // The reader accepted these bytes, so this should not happen; the
        // start must still end, and tell the host so.
        log_error("Cannot parse the authentication response.");
        return kBadRemoteData;
    }
    if (!full.user().email().empty()) {
        log_debug_string("Received e-mail: " + full.user().email());
        account.email = full.user().email();
    }

    if (!reply.user.country_code.empty()) {
        if (reply.user.country_code.size() != 2) {
            log_error("Bad user country code");
            return kOutOfRange;
        }
        account.country_code = pack_country_code(reply.user.country_code);
    } else {
        log_warning("Authentication response does not contain user country code");
    }
    if (!reply.user.country.empty()) {
        account.country_name = reply.user.country;
    } else {
        log_warning("Authentication response does not contain user country name");
    }

    account.asn = reply.user.asn;
    account.continent =
        account.country_code == 0 ? 0 : country_code_to_continent(unpack_country_code(account.country_code));
    AuthenticationInfo info{};
    info.whmcs_http_response_status_code = reply.whmcs_http_response_status_code.value_or(0);
    set_text(info.whmcs_http_response_body, info.whmcs_http_response_body_length, reply.whmcs_http_response_body);
    if (reply.isp_contract_id) {
        set_text(info.isp_contract_name, info.isp_contract_name_length, reply.isp_contract_name);
        set_text(info.isp_contract_image, info.isp_contract_image_length, reply.isp_contract_image);
    }
    info.user_id = account.user_id;
    set_text(info.session_id, info.session_id_length, account.authentication_session_id);
    info.continent = account.continent;
    set_text(info.email, info.email_length, account.email);
    set_text(info.region, info.region_length, reply.user.region);
    set_text(info.country_name, info.country_name_length, account.country_name);
    set_text(info.country_code, info.country_code_length, reply.user.country_code);
    set_text(info.city, info.city_length, reply.user.city);
    set_text(info.asn, info.asn_length, account.asn);
    set_text(info.isp, info.isp_length, reply.user.isp);
    set_text(info.ip, info.ip_length, reply.user.ip);
    info.ping_rule = reply.ping_rule ? &*reply.ping_rule : nullptr;
    report(*options, info);

    log_debug("[WebService] Download initial data...");
    raise_start_stage(start_stage::kLoadingRoutes);
    if (reply.initial_data_relative_link.empty()) {
        log_error("Authentication response does not contain link to initial data");
        return kBadRemoteData;
    }
    auto request = std::make_shared<HttpRequest>(0, reply.initial_data_relative_link);
    request->track_download_progress = true;
    request->user_data = options;
    request->on_response = &on_initial_data_response;
    return WebService::enqueue_request(std::move(request));
}

}  // namespace

void on_public_key_response(int error, std::uint16_t status, const void* content, std::size_t size,
                            const std::shared_ptr<HttpRequestUserData>& user_data) {
    const auto options = options_of(user_data, "HTTP-request user data is not a startup options");
    Error failure;
    if (error != kSuccess) {
        failure = Error::format("Cannot get data: {}", failed_request_text(error));
    } else if (status != 200) {
        failure = Error::format("Bad HTTP response: {}", status);
    } else {
        try {
            failure = encrypt_and_send_login(options, content, size);
        } catch (const std::exception& e) {
            failure = Error::format("{}: {}", "Cannot handle on_public_key_received", e.what());
        }
    }
    if (failure) {
        log_error("%s", failure.message());
        complete_start(*options, failure);
    }
}

void on_login_response(int error, std::uint16_t status, const void* content, std::size_t size,
                       const std::shared_ptr<HttpRequestUserData>& user_data) {
    const auto options = options_of(user_data, "User data is not a startup options");
    int code = kSuccess;
    if (error != kSuccess) {
        log_error("Cannot receive authentication response: %s", failed_request_text(error));
        // The request's failure, with its cause when the library knows it.
        complete_start(*options, Error(std::string(failed_request_text(error))));
        return;
    } else if (status != 200) {
        log_error("Authentication server returned bad HTTP code: %hu", status);
        AuthenticationInfo info{};
        info.reason = static_cast<const char*>(content);
        info.reason_length = size;
        report(*options, info);
        code = kBadHttpResponse;
    } else {
        try {
            code = handle_login_reply(options, content, size);
        } catch (const std::exception& e) {
            log_error("Cannot process authentication response (exception): %s", e.what());
            code = kException;
        }
    }
    if (code != kSuccess) {
        complete_start(*options, Error(error_text(code)));
    }
}

}  // namespace libcorvane
