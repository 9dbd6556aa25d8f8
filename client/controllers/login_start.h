#pragma once
// What a sign-in hands the core library: the start options a LoginController
// fills on the core I/O thread, and the callbacks through which the library
// reports the sign-in's steps. The initial-data callbacks write into the
// StartContext's InitialData on the core I/O thread; the others post to the
// GUI thread.

#include <QPointer>
#include <QSharedPointer>

#include <string>

#include "client/controllers/login_controller.h"
#include "client/core/initial_data.h"
#include "libcorvane/api/startup_options.h"

namespace corvane::login_start {

// The user data of one start.
struct StartContext {
    QSharedPointer<InitialData> initial_data = QSharedPointer<InitialData>::create();
    QPointer<LoginController> initiator;
};

// The options of one start with its context inside. The library keeps the
// options alive while any request of the start lives, so the context goes
// with them however the attempt ends: completed, refused by corvane_start,
// or abandoned by a sign-out, a quit or a new attempt before it completed.
struct ClientStartupOptions : libcorvane::StartupOptions {
    using StartupOptions::StartupOptions;
    StartContext context;
};

// Picks the first non-empty credential in the order password, encrypted
// password, Discord token, authentication token; false when all are empty.
bool choose_credential(libcorvane::StartupOptions& options, const LoginCredentials& credentials);

// The command line's bridge and server-branch choices.
void apply_server_selection(libcorvane::StartupOptions& options, const std::string& bs_to_use,
                            const std::string& use_server_git_branch, const std::string& add_server_git_branch);

// The short UI language, application version, OS text and the machine's
// security products and virtual-machine sign (each guarded on its own).
void describe_client(libcorvane::StartupOptions& options);

// Sets every callback slot the client uses.
void set_callbacks(libcorvane::StartupOptions& options);

// The callbacks (core I/O thread; the endpoints' one on the web-service worker).
void on_webservices_pinged(const libcorvane::PingedWebServices& endpoints);
void on_public_key_received(const std::shared_ptr<libcorvane::RsaPublicKey>& key, CORVANE_USER_DATA user);
void on_encrypted_password_generated(const libcorvane::EncryptedPassword& bytes, CORVANE_USER_DATA user);
void on_start_completed(const libcorvane::Error& error, CORVANE_USER_DATA user);
void on_authentication_info(const libcorvane::AuthenticationInfo* info, CORVANE_USER_DATA user);
void on_city(const libcorvane::CityInfo* city, CORVANE_USER_DATA user);
void on_bridge_server(const libcorvane::BridgeServerInfo* bridge, CORVANE_USER_DATA user);
void on_final_server(const libcorvane::FinalServerInfo* server, CORVANE_USER_DATA user);
void on_datacenter(const libcorvane::DatacenterInfo* datacenter, CORVANE_USER_DATA user);
void on_app(const std::shared_ptr<libcorvane::App>& app, CORVANE_USER_DATA user);
void on_community_server(const std::shared_ptr<libcorvane::CommunityServer>& server, CORVANE_USER_DATA user);

}  // namespace corvane::login_start
