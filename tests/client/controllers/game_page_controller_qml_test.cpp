// The game page controller and the network-map controller as the pages see
// them: objects at the root context (as the program gives them) whose
// properties QML writes, reads back and resets, whose invokables it calls
// and whose signals it hears, with the final-server selection reached
// through the game page, and not one QML warning.

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include <memory>

#include "client/controllers/game_page_controller.h"
#include "client/controllers/network_map_controller.h"
#include "libcorvane/api/ping_protocols.h"
#include "tests/client/controllers/qt_warning_count.h"

using namespace corvane;

// The component script does the work and C++ does the judging: the script writes, resets and calls
// the controllers in a fixed order and stores each answer in a property of its root object, which
// the test then reads back with QObject::property. Protocol choice and warning counter are set up
// in initTestCase, before any controller or engine exists, and undone in cleanupTestCase.
class GamePageControllerQmlTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The choice is a static member shared by the whole process, so it has to be in place
        // before a controller is built. cleanupTestCase puts kNotSet back.
        libcorvane::LowerPingProtocols::m_user_protocols = libcorvane::LowerPingProtocols::kIpv4;
        warnings_ = std::make_unique<test::QtWarningCount>();
    }
    void cleanupTestCase() {
        warnings_.reset();
        libcorvane::LowerPingProtocols::m_user_protocols = libcorvane::LowerPingProtocols::kNotSet;
    }

    // Both controllers are declared before the engine, so they are destroyed after it. A context
    // property does not take ownership, and bindings must not outlive the objects they read.
    void drivenFromQml() {
        GamePageController page;
        NetworkMapController map;
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("GamePageController"), &page);
        engine.rootContext()->setContextProperty(QStringLiteral("NetworkMapController"), &map);
        QQmlComponent component(&engine);
        // The handlers are connected before the first write, otherwise the first entry of seen
        // would be lost. Assigning undefined to a property that has a reset function calls that
        // function, which is how automaticFs gets back to true.
        component.setData(R"(import QtQml
QtObject {
    property var seen: []
    property bool automaticRead: true
    property bool automaticAfterReset: false
    property int appIdRead: 0
    property int limits: 0
    property bool applied: true
    property bool pinged: true
    property var info: ({})
    property string continentRead: ""
    property int servers: 0
    property int continents: 0
    property bool mapStarted: true
    property string mapStatus: "x"
    property bool sameSelection: false
    function onAutomatic(value) { seen.push("automaticFs " + value) }
    function onContinent(value) { seen.push("selectedContinent " + value) }
    function onContinents(value) { seen.push("continents " + value.length) }
    Component.onCompleted: {
        var fs = GamePageController.fsSelectionController
        GamePageController.automaticFsChanged.connect(onAutomatic)
        fs.selectedContinentChanged.connect(onContinent)
        fs.continentsChanged.connect(onContinents)
        GamePageController.automaticFs = false
        automaticRead = GamePageController.automaticFs
        GamePageController.automaticFs = undefined
        automaticAfterReset = GamePageController.automaticFs
        appIdRead = GamePageController.appId
        limits = GamePageController.minTcpRoutesForTcp * 1000 + GamePageController.maxTcpRoutesForTcp * 100
                 + GamePageController.maxUdpRoutesForTcp * 10 + GamePageController.minUdpRoutesForUdp
        applied = GamePageController.applyRoutes()
        pinged = GamePageController.updateRoutesPing()
        info = GamePageController.getAppInfoById(5)
        GamePageController.loadMockedData()
        fs.loadMockedData()
        fs.selectedContinent = "EU"
        continentRead = fs.selectedContinent
        servers = fs.servers.rowCount()
        continents = fs.continents.length
        sameSelection = GamePageController.fsSelectionController === fs
        mapStarted = NetworkMapController.isNetworkMapStarted()
        mapStatus = NetworkMapController.status
        GamePageController.automaticFsChanged.disconnect(onAutomatic)
    }
}
)",
                          QUrl(QStringLiteral("qrc:/game_page_test.qml")));
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The script's properties start with values other than the ones expected here (true
        // against false, 0 against -1, "x" against an empty string), so a script that stops
        // halfway on an exception cannot pass.
        QCOMPARE(object->property("automaticRead").toBool(), false);
        QCOMPARE(object->property("automaticAfterReset").toBool(), true);
        QCOMPARE(object->property("appIdRead").toInt(), -1);
        // Four limits packed in one number, one decimal digit each: 1 * 1000 + 4 * 100 + 3 * 10 +
        // 1.
        QCOMPARE(object->property("limits").toInt(), 1431);
        QCOMPARE(object->property("applied").toBool(), false);
        QCOMPARE(object->property("pinged").toBool(), false);
        QCOMPARE(object->property("continentRead").toString(), QStringLiteral("EU"));
        QCOMPARE(object->property("servers").toInt(), 2);
        QCOMPARE(object->property("continents").toInt(), 2);
        QCOMPARE(object->property("sameSelection").toBool(), true);
        QCOMPARE(object->property("mapStarted").toBool(), false);
        QCOMPARE(object->property("mapStatus").toString(), QString());
        // The whole list is compared, so a missing, repeated or reordered signal fails. The reset
        // to true counts as a change of its own.
        QCOMPARE(object->property("seen").toStringList(),
                 (QStringList{QStringLiteral("automaticFs false"), QStringLiteral("automaticFs true"),
                              QStringLiteral("continents 2"), QStringLiteral("selectedContinent EU")}));
        // Checked last, so that it covers everything the script and the engine reported, including
        // script errors that still let create() return an object.
        QCOMPARE(warnings_->count(), 0);
    }

private:
    std::unique_ptr<test::QtWarningCount> warnings_;
};

// No GUI application is needed, because the script imports QtQml alone and creates no visual
// items.
QTEST_GUILESS_MAIN(GamePageControllerQmlTest)
#include "game_page_controller_qml_test.moc"
