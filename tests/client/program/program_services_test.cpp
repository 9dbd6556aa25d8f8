#include "client/program/program_services.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/divert/domain_name_server.h"
#include "client/divert/game_redirector.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"

using namespace corvane;

namespace {

// The factory makes the packet diversion's DNS helpers, not do-nothing objects.
TEST(ProgramServices, MakesTheDnsHelpers) {
    QTemporaryDir dir;
    SystemModel::set_root(dir.path().toStdString());
    ProgramServices services;
    const auto before = SystemModel::journal().entries().size();
    auto dns = services.createDomainNameServer();
    EXPECT_NE(std::dynamic_pointer_cast<DomainNameServer>(dns), nullptr);
    EXPECT_NE(dns->watch_domain("*.example"), nullptr);
    services.flushDnsCache();
    EXPECT_EQ(SystemModel::journal().entries().size(), before + 2);  // the making and the call
    const auto redirector = std::dynamic_pointer_cast<GameRedirector>(
        services.createGameRedirector("Game", "*.cdn.example", "target.example"));
    ASSERT_NE(redirector, nullptr);
    EXPECT_EQ(redirector->app_name, "Game");
    EXPECT_EQ(redirector->source_domain, "*.cdn.example");
    EXPECT_EQ(redirector->target_domain, "target.example");
    EXPECT_FALSE(redirector->is_started());
    dns->stop_resolver();
    SystemModel::set_root({});
}

}  // namespace
