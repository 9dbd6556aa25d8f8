// The pieces of a sign-in that need no service: the start options the
// controller fills, the initial data its callbacks assemble, and the reasons
// of a failed start.

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/controllers/login_controller.h"
#include "client/controllers/login_start.h"
#include "client/log/log.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/catalog/app.h"
#include "libcorvane/catalog/datacenter.h"
#include "libcorvane/catalog/final_server.h"

using namespace corvane;
using Reason = LoginController::LoginFailureReason;

namespace {

class Lines : public Log::Writer {
public:
    void write(int level, const std::string& message) override {
        std::lock_guard lock(mutex);
        lines.push_back(std::to_string(level) + " " + message);
    }
    std::size_t count(const std::string& line) {
        std::lock_guard lock(mutex);
        return std::size_t(std::count(lines.begin(), lines.end(), line));
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

class LoginStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::reset_for_tests();
        lines = std::make_shared<Lines>();
        Log::create()->add_writer(lines);
    }
    void TearDown() override { Log::reset_for_tests(); }

    boost::asio::io_context io;
    libcorvane::StartupOptions options{io};
    std::shared_ptr<Lines> lines;
};

TEST_F(LoginStartTest, TheFirstNonEmptyCredentialWins) {
    struct Case {
        LoginCredentials credentials;
        std::size_t index;
        std::string value;
    };
    const std::vector<Case> cases = {
        {{"typed", "", "discord", ""}, libcorvane::kPlainPassword, "typed"},
        {{"", "rsa", "discord", "token"}, libcorvane::kEncryptedPasswordCredential, "rsa"},
        {{"", "", "discord", "token"}, libcorvane::kDiscordCredential, "discord"},
        {{"", "", "", "token"}, libcorvane::kAuthenticationToken, "token"},
    };
    for (const auto& c : cases) {
        libcorvane::StartupOptions o(io);
        ASSERT_TRUE(login_start::choose_credential(o, c.credentials));
        EXPECT_EQ(o.credential.index(), c.index);
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    EXPECT_EQ(value, c.value);
                }
            },
            o.credential);
    }
    EXPECT_FALSE(login_start::choose_credential(options, {}));
    EXPECT_EQ(options.credential.index(), libcorvane::kNoCredential);
}

TEST_F(LoginStartTest, RestrictedBridgesSkipBadPieces) {
    login_start::apply_server_selection(options, "12,x,7", "", "");
    EXPECT_EQ(options.allowed_bridges,
              (std::set<libcorvane::BridgeServerID>{libcorvane::BridgeServerID{7}, libcorvane::BridgeServerID{12}}));
    EXPECT_EQ(lines->count("0 Bad restricted bridge ID: x"), 1u);
    EXPECT_EQ(lines->lines.size(), 1u);

    libcorvane::StartupOptions empty(io);
    login_start::apply_server_selection(empty, "", "", "");
    EXPECT_TRUE(empty.allowed_bridges.empty());
    EXPECT_FALSE(empty.git_branch_mode);
}

TEST_F(LoginStartTest, ServerBranchOptions) {
    login_start::apply_server_selection(options, "", "", "feature-a,fix-b");
    EXPECT_EQ(options.git_branch_mode, std::optional<std::uint32_t>(1));
    EXPECT_EQ(options.git_branches, (std::set<std::string>{"feature-a", "fix-b"}));

    libcorvane::StartupOptions use(io);
    login_start::apply_server_selection(use, "", "main", "");
    EXPECT_EQ(use.git_branch_mode, std::optional<std::uint32_t>(0));
    EXPECT_EQ(use.git_branches, (std::set<std::string>{"main"}));

    libcorvane::StartupOptions both(io);
    login_start::apply_server_selection(both, "", "main", "fix-b");
    EXPECT_FALSE(both.git_branch_mode);
    EXPECT_TRUE(both.git_branches.empty());
    EXPECT_EQ(lines->count("0 Not allowed to specify both servers to use and servers to add at the same time (use "
                           "only one option)."),
              1u);
}

TEST_F(LoginStartTest, TheClientDescribesItself) {
    login_start::describe_client(options);
    EXPECT_FALSE(options.client_version.empty());
    const std::string suffix = " 64-bit";
    ASSERT_GT(options.os_version.size(), suffix.size());
    EXPECT_EQ(options.os_version.substr(options.os_version.size() - suffix.size()), suffix);
}

TEST_F(LoginStartTest, InitialDataAssembly) {
    login_start::StartContext context;
    CORVANE_USER_DATA user{};
    user.pointer = &context;
    InitialData& data = *context.initial_data;

    // The first city of an id stays; null and empty texts read as empty.
    const libcorvane::CityInfo berlin{1, "Berlin", 6, "DE", 2, 4};
    const libcorvane::CityInfo again{1, "Other", 5, nullptr, 0, 4};
    const libcorvane::CityInfo nameless{2, nullptr, 0, "", 0, 4};
    login_start::on_city(&berlin, user);
    login_start::on_city(&again, user);
    login_start::on_city(&nameless, user);
    ASSERT_EQ(data.cities.size(), 2u);
    EXPECT_EQ(data.cities.at(1).name, QStringLiteral("Berlin"));
    EXPECT_TRUE(data.cities.at(2).name.isEmpty());

    const libcorvane::DatacenterRange range{0xFFFFFF00u, 0x0A000000u};
    const libcorvane::DatacenterInfo dc{5, 1, 1, &range, 0, 0, 0, nullptr, 0, "dc-5", 4};
    login_start::on_datacenter(&dc, user);
    ASSERT_EQ(data.datacenters->map.size(), 1u);

    // An app naming a datacenter nobody delivered keeps the others.
    auto app = std::make_shared<libcorvane::App>();
    app->id = libcorvane::AppID{3};
    app->name = "Game";
    auto known = std::make_shared<libcorvane::Datacenter>();
    known->id = libcorvane::DatacenterID{5};
    auto unknown = std::make_shared<libcorvane::Datacenter>();
    unknown->id = libcorvane::DatacenterID{9};
    app->datacenters = {unknown, known};
    auto fs = std::make_shared<libcorvane::FinalServer>();
    fs->id = libcorvane::FinalServerID{10};
    app->allowed_final_servers = {fs};
    libcorvane::App::Region region;
    region.id = 4;
    region.name = "Europe";
    region.continent = 4;
    region.allowed_final_servers = {fs};
    region.datacenters = {known};
    app->regions.push_back(region);
    login_start::on_app(app, user);
    EXPECT_EQ(lines->count("0 [App #3] Datacenter #9 not found"), 1u);
    ASSERT_EQ(data.apps.size(), 1);
    const AppInfo& info = data.apps.first();
    EXPECT_EQ(info.name, QStringLiteral("Game"));
    ASSERT_EQ(info.datacenters.size(), 1u);
    EXPECT_EQ(info.datacenters.front()->id, libcorvane::DatacenterID{5});
    EXPECT_EQ(info.allowed_fs_ids, std::vector<std::uint32_t>{10});
    ASSERT_EQ(info.regions.size(), 1u);
    EXPECT_EQ(info.regions.front().datacenter_ids, std::vector<std::uint32_t>{5});
    EXPECT_EQ(data.app_data.count(libcorvane::AppID{3}), 1u);

    // Without a context nothing is written.
    login_start::on_city(&berlin, CORVANE_USER_DATA{});
    EXPECT_EQ(lines->count("0 Context (initial data) is not defined for city"), 1u);
}

// The core library's text of a failed request with its cause (as its own
// start-sequence test has it).
const char* failed(const char* cause, const char* prefix = "") {
    static std::vector<std::unique_ptr<std::string>> texts;
    texts.push_back(std::make_unique<std::string>(std::string(prefix) +
                                                  "Low-level function generated an exception. (" + cause + ")"));
    return texts.back()->c_str();
}

TEST_F(LoginStartTest, FailureReasons) {
    struct Case {
        QString identifier;
        const char* error;
        Reason reason;
        QString message;
    };
    const std::vector<Case> cases = {
        {QStringLiteral(" {0421372F-9B40-4D30-B169-C62D30E34E46} "), nullptr, Reason::TokenNotFound,
         QStringLiteral("{0421372F-9B40-4D30-B169-C62D30E34E46}")},
        {QStringLiteral("{0421372f-9b40-4d30-b169-c62d30e34e46}"), nullptr, Reason::Other,
         QStringLiteral("{0421372f-9b40-4d30-b169-c62d30e34e46}")},
        {QStringLiteral("{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}"), nullptr, Reason::EmailNotApproved,
         QStringLiteral("{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}")},
        {QStringLiteral("{3F0724D0-5062-4E98-A036-1F2008FDAA87}"), nullptr, Reason::EmailConfirmationRequired,
         QStringLiteral("{3F0724D0-5062-4E98-A036-1F2008FDAA87}")},
        {QStringLiteral("{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}"), nullptr, Reason::SocialAccountEmailRequired,
         QStringLiteral("{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}")},
        {QStringLiteral("{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}"), nullptr, Reason::Other,
         QStringLiteral("Authentication server changed. Please re-enter email and password.")},
        // The CBT refusal has no reason of its own.
        {QStringLiteral("{64016CC4-2950-4AC1-BB76-2418671A2A18}"), nullptr, Reason::Other,
         QStringLiteral("{64016CC4-2950-4AC1-BB76-2418671A2A18}")},
        {QString(), "Cannot send authentication request", Reason::InternalError,
         QStringLiteral("Cannot send authentication request")},
        // Both: the service's identifier decides.
        {QStringLiteral("{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}"), "Rejected", Reason::EmailNotApproved,
         QStringLiteral("{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}")},
        // A refused certificate is the user's to mend, said in their words;
        // the library's other causes stay internal errors.
        {QString(), failed("The service's certificate is not trusted"), Reason::Other,
         QStringLiteral("The service's certificate is not trusted. If you gave Corvane a trust store (the "
                        "--trust-store option), make sure it holds the certificate of the authority that issued "
                        "the service's one.")},
        {QString(), failed("The service's certificate is for another name", "Cannot get data: "), Reason::Other,
         QStringLiteral("The service's certificate was issued for another name than the address Corvane connected "
                        "to. Check the service address (the --ws option) and your network.")},
        {QString(), failed("The service's certificate has expired"), Reason::Other,
         QStringLiteral("The service's certificate has expired. Check this computer's date and time; if they are "
                        "right, the service has to renew its certificate.")},
        {QString(), failed("Cannot connect to the service"), Reason::InternalError,
         QStringLiteral("Low-level function generated an exception. (Cannot connect to the service)")},
    };
    LoginController controller;
    std::vector<std::pair<Reason, QString>> seen;
    QObject::connect(&controller, &LoginController::loginFailed,
                     [&](Reason reason, const QString& message) { seen.emplace_back(reason, message); });
    for (const auto& c : cases) {
        seen.clear();
        auto data = QSharedPointer<InitialData>::create();
        data->authentication_error = c.identifier;
        controller.handle_start_result(data, c.error != nullptr ? libcorvane::Error(c.error) : libcorvane::Error());
        ASSERT_EQ(seen.size(), 1u) << c.identifier.toStdString();
        EXPECT_EQ(seen.front().first, c.reason) << c.identifier.toStdString();
        EXPECT_EQ(seen.front().second, c.message);
    }
    EXPECT_EQ(lines->count("0 Not started due to error: Rejected"), 1u);
    EXPECT_EQ(lines->count("0 Not started due to authentication error: {4C7E3A1A-25EB-40AA-9694-F03D2DA19795}"), 2u);
}

}  // namespace
