// MultiInternetController reached from QML under its module name: the
// snapshot binding follows a discovery's end, invokables answer, and the
// engine does not own the controller. Any QML warning fails.

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

#include "client/controllers/multi_internet_controller.h"
#include "client/core/make_shared_qobject.h"
#include "client/core/qml_singletons.h"
#include "client/network/network_interfaces_model.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;

class MultiInternetControllerQmlTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void cleanup() { QmlSingletons::clear(); }

    void snapshotAndInvokablesFromQml() {
        NetworkInterfacesModel model;
        auto iface = make_shared_qobject<NetworkInterface>();
        iface->id = iface->index = 1;
        iface->name = QStringLiteral("lo");
        iface->macAddress = QStringLiteral("02:00:00:00:00:01");
        model.setInterfacesForTesting({iface});
        MultiInternetController controller(nullptr, &model, nullptr);
        QmlSingletons::provide(&controller);
        QPointer<MultiInternetController> alive(&controller);
        {
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral("qrc:/"));
            QQmlComponent component(&engine);
            component.setData("import QtQml\nimport corvane\n"
                              "QtObject {\n"
                              "  property int count: MultiInternetController.networkInterfacesModel.length\n"
                              "  property string first: count > 0 ? MultiInternetController.networkInterfacesModel[0].name : ''\n"
                              "  property bool on: MultiInternetController.enableMultiInternet\n"
                              "  property bool renew: MultiInternetController.ipAddressRenewNeeded\n"
                              "  function enabledCount() { return MultiInternetController.getEnabledInterfaces().length }\n"
                              "}",
                              QUrl(QStringLiteral("qrc:/multi_internet.qml")));
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(object->property("count").toInt(), 0);
            emit model.finished();
            QCOMPARE(object->property("count").toInt(), 1);
            QCOMPARE(object->property("first").toString(), QStringLiteral("lo"));
            QCOMPARE(object->property("on").toBool(), false);
            QVariant enabled;
            QVERIFY(QMetaObject::invokeMethod(object.get(), "enabledCount", Q_RETURN_ARG(QVariant, enabled)));
            QCOMPARE(enabled.toInt(), 0);
        }
        QVERIFY(!alive.isNull());
    }
};

QTEST_MAIN(MultiInternetControllerQmlTest)
#include "multi_internet_controller_qml_test.moc"
