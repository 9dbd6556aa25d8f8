/*
 * Sets up what the model tests run on: a log capture, a disk store and an apps registry, with the
 * fake host pointing at the latter two. The constructor opens the store; load turns each spec into
 * an app record, loads a registry from them, then picks servers and enables apps. The host only
 * borrows its pointers, so they are set again when either object is replaced and cleared on
 * teardown, registry before store.
 */
#include "tests/client/models/models_fixture.h"

#include <QDir>

#include <stdexcept>

#include "client/apps/app_factory.h"
#include "libcorvane/catalog/app.h"
#include "tests/client/apps/test_datacenters.h"

namespace corvane::models_test {

Fixture::Fixture() {
    log = apps_test::LogCapture::install();
    host.map->add(7, "Frankfurt #1", "de-fra-1", "eu-central", "DE", 4);
    reopenStore();
}

Fixture::~Fixture() {
    registry.reset();
    host.registry = nullptr;
    host.store = nullptr;
    store.reset();
    Log::reset_for_tests();
}

void Fixture::reopenStore() {
    // The old store must close before the new one opens the same folder.
    store.reset();
    store = std::make_unique<DiskStorage>();
    QString error;
    if (!store->open(QDir(dir.path()), error)) {
        throw std::runtime_error("store: " + error.toStdString());
    }
    host.store = store.get();
}

AppsRegistry& Fixture::load(const std::vector<AppSpec>& specs,
                            const QList<std::shared_ptr<libcorvane::CommunityServer>>& community_servers) {
    registry.reset();
    InitialData data;
    data.community_servers = community_servers;
    data.datacenters = make_datacenters({501});
    for (const AppSpec& spec : specs) {
        AppInfo info = apps_test::AppBuilder(spec.id, spec.name).build();
        auto record = std::make_shared<libcorvane::App>();
        record->is_game = spec.is_game;
        record->uses_tcp = true;
        record->uses_udp = true;
        record->use_datacenter_ip_to_measure_ping = spec.ping_flag;
        info.catalogue_app = record;
        info.category = spec.category;
        info.tag = spec.tags;
        info.created_at = spec.created_at;
        if (spec.has_fs) {
            info.allowed_fs_ids = {7};
        }
        if (spec.datacenter) {
            info.datacenters = {make_datacenter(501)};
        }
        // Each app goes in twice, in the list and in the map by id.
        data.apps.append(info);
        data.app_data.emplace(info.id, info);
    }
    registry = std::make_unique<AppsRegistry>(nullptr);
    host.registry = registry.get();
    registry->load_apps(AppFactory(), data);
    for (const AppSpec& spec : specs) {
        App* loaded = registry->find_app(static_cast<int>(spec.id));
        if (loaded == nullptr) {
            throw std::runtime_error("app not loaded: " + std::to_string(spec.id));
        }
        // The server comes first because enable() refuses an app without one; 7 is the server the
        // constructor added to the host's map.
        if (spec.has_fs) {
            loaded->set_static_fs(7);
        }
        if (spec.enabled) {
            loaded->enable();
        }
    }
    return *registry;
}

}  // namespace corvane::models_test
