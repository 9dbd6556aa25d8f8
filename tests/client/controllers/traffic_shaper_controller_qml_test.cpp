// The traffic shaper's controller as the page sees it: a singleton of the
// module whose properties QML sets and reads back, without a QML warning.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <boost/asio/io_context.hpp>

#include <memory>

#include "client/controllers/traffic_shaper_controller.h"
#include "client/core/disk_storage.h"
#include "client/core/qml_singletons.h"
#include "client/divert/traffic_shaper.h"
#include "compat/netfilter/nfapi_fake.h"

#include "tests/client/controllers/qt_warning_count.h"

// The module is linked in statically, so its plugin has to be named here; without that the `import
// corvane` below finds no module.
Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;

class TrafficShaperControllerQmlTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { warnings_ = std::make_unique<test::QtWarningCount>(); }
    void cleanupTestCase() { warnings_.reset(); }

    void setsAndReadsPropertiesFromQml() {
        nfapi::fake::reset();
        QTemporaryDir dir;
        DiskStorage storage;
        QString error;
        QVERIFY2(storage.open(QDir(dir.path()), error), qPrintable(error));
        boost::asio::io_context io;
        auto shaper = std::make_shared<TrafficShaper>(io, storage, [] { return DivertDriver::nfsdk; });
        TrafficShaperController controller([shaper] { return shaper; }, &storage);
        // The QML code refers to the controller by its type name, so the instance has to be
        // provided before component.create() first touches the singleton.
        QmlSingletons::provide(&controller);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // exceptionCount is a binding, the other three are plain values filled by onCompleted. It
        // is first evaluated on the empty list and reaches 1 only if addException() makes QML read
        // the list again.
        component.setData(R"(import QtQml
import corvane
QtObject {
    property int download: -1
    property bool enabled: false
    property int exceptionCount: TrafficShaperController.exceptions.length
    property string dummy: "unset"
    Component.onCompleted: {
        TrafficShaperController.downloadSpeed = 7
        TrafficShaperController.uploadSpeed = 2
        TrafficShaperController.enabled = true
        TrafficShaperController.addException({name: "Game", type: "app", path: "C:/Games/game.exe"})
        download = TrafficShaperController.downloadSpeed
        enabled = TrafficShaperController.enabled
        dummy = TrafficShaperController.exceptions[0].dummy
    }
}
)",
                          QUrl(QStringLiteral("qrc:/shaper_test.qml")));
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("download").toInt(), 7);
        QCOMPARE(object->property("enabled").toBool(), true);
        QCOMPARE(object->property("exceptionCount").toInt(), 1);
        // The property starts as "unset", so an empty string shows that the assignment ran and
        // that `dummy` exists in the listed exception. An undefined value could not be assigned to
        // a string property and would raise a warning.
        QCOMPARE(object->property("dummy").toString(), QString());
        // QML speaks in MB/s, the shaper in bytes: 7 becomes 7 << 20 = 7340032. Index 0 is the
        // download limit, index 1 the upload limit.
        QCOMPARE(shaper->speed_limit(0), 7u << 20);
        QCOMPARE(shaper->speed_limit(1), 2u << 20);
        QVERIFY(shaper->is_enabled());
        QCOMPARE(warnings_->count(), 0);
        // The controller lives on this stack frame, so the registration is withdrawn before it is
        // destroyed.
        QmlSingletons::clear();
    }

private:
    std::unique_ptr<test::QtWarningCount> warnings_;
};

QTEST_MAIN(TrafficShaperControllerQmlTest)
#include "traffic_shaper_controller_qml_test.moc"
