#pragma once
// What the model tests share: the real apps registry loaded from an
// initial-data fixture (enabled and disabled apps, data centres), a settings
// store in a temporary folder that can be re-opened to read back what was
// stored, and the apps host that hands both to the models.

#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "tests/client/apps/apps_test_support.h"

namespace corvane::models_test {

struct AppSpec {
    std::uint32_t id = 0;
    QString name{};
    QString category = QStringLiteral("Game");
    QString tags{};
    bool enabled = false;
    bool has_fs = true;            // false: enable() refuses
    bool datacenter = false;       // one data centre
    bool ping_flag = false;        // use_datacenter_ip_to_measure_ping
    bool is_game = true;
    std::int64_t created_at = 0;
};

class Fixture {
public:
    Fixture();
    ~Fixture();

    // A new registry of these apps and the community servers of the
    // initial data (each of an app of `specs`); the old one goes first.
    AppsRegistry& load(const std::vector<AppSpec>& specs,
                       const QList<std::shared_ptr<libcorvane::CommunityServer>>& community_servers = {});
    App* app(int id) const { return registry ? registry->find_app(id) : nullptr; }
    // Closes the store and opens it again from its file.
    void reopenStore();

    apps_test::FakeHost host;
    std::shared_ptr<apps_test::LogCapture> log;
    QTemporaryDir dir;
    std::unique_ptr<DiskStorage> store;
    std::unique_ptr<AppsRegistry> registry;
};

}  // namespace corvane::models_test
