// The models as the pages meet them: each registered type created from QML
// with a delegate reading its roles, "connectionsModel" as a context
// property, and an image://icon/ image loaded through the provider. Any QML
// warning fails.

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

#include "client/models/apps_model.h"
#include "client/models/community_servers_model.h"
#include "client/models/connections_model.h"
#include "client/models/image_providers.h"
#include "client/models/model_types.h"
#include "tests/client/models/models_fixture.h"

using namespace corvane;
using namespace corvane::models_test;

// Each test compiles QML from a string and reads the results back as properties of the root
// object.
class ModelsQmlTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests: the module imports in the QML strings resolve only after the
    // types are registered.
    void initTestCase() { register_model_qml_types(); }
    // The setting lasts for one test function, so it is made again before each. The pattern
    // matches any text.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void registeredTypesFromQml() {
        Fixture fixture;
        // Zed is enabled and Arena is not; the filter 'z' in the QML ignores case, keeps Zed and
        // drops Arena.
        fixture.load({{1, "Zed", "Game", "", true}, {2, "Arena"}});
        AppsModel apps;
        apps.setApps(fixture.registry.get());
        CommunityServersModel servers;
        libcorvane::CommunityServer record;
        record.id = libcorvane::CommunityServerID{9};
        record.name = "Community";
        // Placed straight into the registry under its own id, before setServers reads it.
        fixture.registry->community_servers[record.id] = std::make_shared<CommunityServer>(record);
        servers.setServers(fixture.registry.get());

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Neither C++ model is passed to the engine; the QML types of the same names still show
        // their rows. The delegates write what they read into root properties, since the test
        // cannot easily reach the delegates themselves.
        component.setData("import QtQuick\nimport AppsModel 1.0\nimport CommunityServersModel 1.0\n"
                          "Item {\n"
                          "  property var names: []\n"
                          "  property string server: ''\n"
                          "  property var roles: [CommunityServersModel.Name, CommunityServersModel.CreatedAt,\n"
                          "                       CommunityServersModel.Region, CommunityServersModel.Favorite]\n"
                          "  AppsModel { id: apps; filter: 'z'; sortRole: 258 }\n"
                          "  CommunityServersModel { id: servers; sortAscending: false }\n"
                          "  Repeater { model: apps; delegate: Item { Component.onCompleted: names.push(model.name + ':' + model.enabled + ':' + model.icon) } }\n"
                          "  Repeater { model: servers; delegate: Item { Component.onCompleted: server = model.name + ':' + model.region } }\n"
                          "}",
                          QUrl(QStringLiteral("qrc:/models.qml")));
        // The delegates complete while create() runs, so the properties can be read at once.
        // Declared after the engine, the object is also destroyed before it.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Name, enabled flag and icon address of one row, the address ending in the app id. A
        // second entry would mean the filter let Arena through.
        QCOMPARE(object->property("names").toStringList(),
                 (QStringList{"Zed:true:image://appicon/1"}));
        QCOMPARE(object->property("server").toString(), QString("Community:TODO"));
        // The list's role constants, read on the filter's type by name.
        QCOMPARE(object->property("roles").toList(), (QVariantList{258, 259, 264, 275}));
    }

    void connectionsModelAndAnIconImage() {
        ConnectionsModel::Environment env = ConnectionsModel::Environment::application();
        ConnectionsModel connections(env, nullptr);
        QQmlEngine engine;
        // The engine takes ownership of the provider, hence the bare new.
        engine.addImageProvider(QStringLiteral("icon"), new IconImageProvider);
        // Must be set before create(), or reading the name in QML would raise a warning and fail
        // the test. The engine does not own this object; it is declared first and so outlives the
        // engine.
        engine.rootContext()->setContextProperty(QStringLiteral("connectionsModel"), &connections);
        QQmlComponent component(&engine);
        // The two functions wrap columnCount() so that the test can call it by name. In the image
        // source the slashes of the path are written as %2F, so the whole path travels as one id.
        component.setData("import QtQuick\nimport AppConnectionsModel 1.0\nimport ConnectionDetailsModel 1.0\n"
                          "Item {\n"
                          "  id: root\n"
                          "  property QtObject source: connectionsModel\n"
                          "  AppConnectionsModel { id: table; connectionsModel: root.source; appId: 1 }\n"
                          "  ConnectionDetailsModel { id: details; connectionId: 5 }\n"
                          "  function tableColumns() { return table.columnCount() }\n"
                          "  function routeColumns() { return details.routes.columnCount() }\n"
                          "  property int detailsId: details.connectionId\n"
                          "  property bool empty: connectionsModel.connectionsModelEmpty\n"
                          "  property int groups: connectionsModel.rowCount()\n"
                          "  Image { objectName: 'icon'; source: 'image://icon/%2Fusr%2Fbin%2Fno-such-game'; asynchronous: false }\n"
                          "}",
                          QUrl(QStringLiteral("qrc:/connections.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("empty").toBool(), true);
        QVariant columns;
        // Functions declared in QML without types return a QVariant, so the return argument has to
        // be one.
        QVERIFY(QMetaObject::invokeMethod(object.get(), "tableColumns", Q_RETURN_ARG(QVariant, columns)));
        QCOMPARE(columns.toInt(), 9);
        QVERIFY(QMetaObject::invokeMethod(object.get(), "routeColumns", Q_RETURN_ARG(QVariant, columns)));
        QCOMPARE(columns.toInt(), 11);
        // The QML asked for connection 5; the property falls back to -1 because the list is empty.
        QCOMPARE(object->property("detailsId").toInt(), -1);  // no such connection
        QCOMPARE(object->property("groups").toInt(), 0);
        auto* image = object->findChild<QObject*>(QStringLiteral("icon"));
        QVERIFY(image != nullptr);
        // Polls while running the event loop, so it also passes if the image becomes ready a
        // little later.
        QTRY_COMPARE(image->property("status").toInt(), 1);  // Image.Ready: the default icon
        // The QML sets no sourceSize, so this is the size the provider chooses itself.
        QCOMPARE(image->property("sourceSize").toSize(), QSize(64, 64));
    }
};

// Qt Quick items and pixmaps need a GUI application, which this macro creates.
QTEST_MAIN(ModelsQmlTest)
#include "models_qml_test.moc"
