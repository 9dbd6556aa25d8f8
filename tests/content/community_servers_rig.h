#pragma once
// What the community servers page's tests reach as the singleton
// `CommunityServersRig` (import Harness): the real list of community
// servers, built by the real apps registry from an initial-data fixture,
// over a settings store in a temporary folder. The page's own model objects
// (the QML type CommunityServersModel) take this list as their source.

#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

namespace corvane {
class CommunityServersModel;
namespace models_test {
class Fixture;
}
}  // namespace corvane

namespace corvane::harness {

class CommunityServersRig : public QObject {
    Q_OBJECT
    // The settings store's file.
    Q_PROPERTY(QString storePath READ storePath CONSTANT)

public:
    explicit CommunityServersRig(QObject* parent = nullptr);
    ~CommunityServersRig() override;

    QString storePath() const;

    // The catalogue's community servers, each a map of `id`, `name`,
    // `createdAt` (0: none), `gameName`, `description`, `genres` (list),
    // `image`, `providerName`, `providerImage`, `website`, `status` (0: none
    // reported, 1 online, 2 offline), `appId` and `optimized` (the app is
    // enabled with this server chosen). Their apps are made as well.
    Q_INVOKABLE void load(const QVariantList& servers);
    // The same `count` servers, numbered from 1, for large lists.
    Q_INVOKABLE void loadMany(int count);
    // A restart of the program: the list and the store are closed and opened
    // again from the file, and the last catalogue is loaded again.
    Q_INVOKABLE void restart();
    // The list refilled as a whole, as the application does after login.
    Q_INVOKABLE void reset();

private:
    void build();

    std::unique_ptr<models_test::Fixture> fixture_;
    std::unique_ptr<CommunityServersModel> model_;
    QVariantList servers_;
};

}  // namespace corvane::harness
