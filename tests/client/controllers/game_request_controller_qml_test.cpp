// The game-request controller as the page sees it: a singleton of the
// module whose recording switch and filter QML sets, reads back and resets,
// and whose signals reach QML, without a QML warning.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

#include "client/controllers/game_request_controller.h"
#include "client/core/qml_singletons.h"

#include "tests/client/controllers/qt_warning_count.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;

class GameRequestControllerQmlTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { warnings_ = std::make_unique<test::QtWarningCount>(); }
    void cleanupTestCase() { warnings_.reset(); }

    void drivenFromQml() {
        GameRequestController controller(GameRequestController::Environment{});
        QmlSingletons::provide(&controller);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(import QtQml
import corvane
QtObject {
    property var seen: []
    property string filterRead: ""
    property bool enabledAfterReset: true
    property bool hasModels: false
    property bool saved: true
    function onEnabled(value) { seen.push("enabled " + value) }
    function onFilter(value) { seen.push("filter " + value) }
    Component.onCompleted: {
        GameRequestController.enabledChanged.connect(onEnabled)
        GameRequestController.filterChanged.connect(onFilter)
        GameRequestController.enabled = true
        GameRequestController.filter = "a.b"
        filterRead = GameRequestController.filter
        GameRequestController.enabled = undefined
        enabledAfterReset = GameRequestController.enabled
        GameRequestController.loadMockedData()
        hasModels = GameRequestController.model !== null && GameRequestController.sourceModel !== null
        saved = GameRequestController.saveZip("", "App", "")
        GameRequestController.enabledChanged.disconnect(onEnabled)
        GameRequestController.filterChanged.disconnect(onFilter)
    }
}
)",
                          QUrl(QStringLiteral("qrc:/game_request_test.qml")));
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("filterRead").toString(), QStringLiteral("a\\.b"));
        QCOMPARE(object->property("enabledAfterReset").toBool(), false);
        QCOMPARE(object->property("hasModels").toBool(), true);
        QCOMPARE(object->property("saved").toBool(), false);
        QCOMPARE(object->property("seen").toStringList(),
                 (QStringList{QStringLiteral("enabled true"), QStringLiteral("filter a.b"),
                              QStringLiteral("enabled false")}));
        QCOMPARE(warnings_->count(), 0);
    }

private:
    std::unique_ptr<test::QtWarningCount> warnings_;
};

QTEST_GUILESS_MAIN(GameRequestControllerQmlTest)
#include "game_request_controller_qml_test.moc"
