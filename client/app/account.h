#pragma once
// The signed-in user's account as the application object reads it. The
// sign-in code makes a new one (std::make_shared) for every login and fills
// it; the application object releases it at sign-out.

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// The internet provider's contract the service reported for the user.
struct IspContract {
    // The name differs from the one seen at the previous sign-in.
    bool updated = false;
    QString name{};
    QString image_url{};
};

struct Account {
    // The service's signed 32-bit id, kept in its unsigned form; read it
    // through service_user_id() wherever it is shown or sent as a number.
    std::uint32_t user_id = 0;  // 0 while unknown
    QString authentication_token{};
    // Names the user on this machine; part of the per-user connection count's key.
    std::string identifier{};
    QString country_name{};
    // From the sign-in's location data, such as "BR"; empty when unknown.
    QString country_code{};
    QString email{};
    QString region{};
    QString city{};
    QString asn{};  // autonomous-system number, as text
    QString isp{};
    bool has_isp_contract = false;
    QString ip_address{};
    // From the account service's reply.
    std::int32_t affiliate_id = 0;
    std::int32_t client_id = 0;
    bool password_change_required = false;
    std::optional<IspContract> isp_contract{};
};

// The user id as the service sent it: the bits the sign-in stored, read back
// as the signed number they came as (every id is restored exactly, a
// negative one included).
inline std::int32_t service_user_id(const Account& account) {
    return static_cast<std::int32_t>(account.user_id);
}

}  // namespace corvane
