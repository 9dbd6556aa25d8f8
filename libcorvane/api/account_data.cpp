#include "libcorvane/api/account_data.h"

namespace libcorvane {
namespace {

AccountData g_account;

void release(std::string& text) noexcept {
    // clear() keeps the capacity; swapping with an empty text frees it.
    std::string().swap(text);
}

}  // namespace

AccountData& account_data() noexcept {
    return g_account;
}

void clear_account_data() noexcept {
    release(g_account.email);
    release(g_account.authentication_token);
    release(g_account.authentication_session_id);
    release(g_account.country_name);
    release(g_account.asn);
    g_account.user_id = 0;
    g_account.country_code = 0;
    g_account.continent = 0;
}

}  // namespace libcorvane
