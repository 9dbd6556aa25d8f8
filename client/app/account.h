#pragma once
// The signed-in user's account as the application object reads it. The
// sign-in code makes a new one (std::make_shared) for every login and fills
// it; the application object releases it at sign-out.

#include <QString>

#include <cstdint>
#include <string>

namespace corvane {

struct Account {
    std::uint32_t user_id = 0;  // 0 while unknown
    QString authentication_token;
    // Names the user on this machine; part of the per-user connection count's key.
    std::string identifier;
    QString country_name;
};

}  // namespace corvane
