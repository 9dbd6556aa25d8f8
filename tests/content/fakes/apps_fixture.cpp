/*
 * Converts the maps a test passes in into app specs, loads them into the registry fixture and
 * points the apps model at the result.
 */
#include "fakes/apps_fixture.h"

#include <QVariantMap>

#include "client/models/apps_model.h"
#include "tests/client/models/models_fixture.h"

namespace corvane::harness {

AppsFixture::AppsFixture()
    : fixture_(std::make_unique<models_test::Fixture>()), model_(std::make_unique<AppsModel>()) {}

AppsFixture::~AppsFixture() {
    // Detaches the model while the registry still exists.
    model_->setApps(nullptr);
}

void AppsFixture::load(const QVariantList& apps) {
    std::vector<models_test::AppSpec> specs;
    for (const QVariant& entry : apps) {
        const QVariantMap app = entry.toMap();
        models_test::AppSpec spec;
        spec.id = app.value(QStringLiteral("id")).toUInt();
        spec.name = app.value(QStringLiteral("name")).toString();
        spec.category = app.value(QStringLiteral("category"), QStringLiteral("Game")).toString();
        spec.tags = app.value(QStringLiteral("tags")).toString();
        spec.enabled = app.value(QStringLiteral("enabled")).toBool();
        // One flag sets both fields, and a missing gamePing counts as true: {id: 7} gets both set
        // and category "Game", yet enabled is false.
        spec.datacenter = spec.ping_flag = app.value(QStringLiteral("gamePing"), true).toBool();
        specs.push_back(spec);
    }
    // The model holds no registry while the fixture loads the new specs.
    model_->setApps(nullptr);
    model_->setApps(&fixture_->load(specs));
}

}  // namespace corvane::harness
