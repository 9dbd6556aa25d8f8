#pragma once
// The process's apps list for the game picker (the QML type AppsModel):
// the real apps model over a real apps registry loaded from the test's
// fixture (singleton `AppsFixture` of the module Harness). One for the
// whole run; `load` replaces the apps.

#include <QObject>
#include <QVariantList>

#include <memory>

namespace corvane {
class AppsModel;
namespace models_test {
class Fixture;
}
}  // namespace corvane

namespace corvane::harness {

class AppsFixture : public QObject {
    Q_OBJECT

public:
    AppsFixture();
    ~AppsFixture() override;

    // One app per element: { id, name, category, tags, enabled, gamePing }.
    // gamePing gives the app a data centre and the catalogue's ping flag.
    Q_INVOKABLE void load(const QVariantList& apps);

private:
    std::unique_ptr<models_test::Fixture> fixture_;
    std::unique_ptr<AppsModel> model_;
};

}  // namespace corvane::harness
