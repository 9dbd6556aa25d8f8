// The QML module's C++ singletons answer what QmlSingletons was given: the
// real instances, or a test's fakes under the real names, never owned by
// the engine.

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

#include "client/app/blur_interface.h"
#include "client/core/build_info.h"
#include "client/core/qml_singletons.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;

class FakeBuildInfo : public BuildInfo {
    Q_OBJECT
public:
    Q_INVOKABLE QString getCorvaneVersion() const { return QStringLiteral("9.8.7"); }
};

class FakeBlurInterface : public BlurInterface {
    Q_OBJECT
};

class QmlSingletonsTest : public QObject {
    Q_OBJECT

    // Creates `source` (importing the module) in a new engine.
    static std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& source) {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport corvane\n" + source, QUrl(QStringLiteral("qrc:/test.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            qWarning() << component.errors();
        }
        return object;
    }

private slots:
    void cleanup() { QmlSingletons::clear(); }

    void fakesAnswerUnderTheRealNames() {
        FakeBuildInfo build_info;
        FakeBlurInterface blur;
        QmlSingletons::provide<BuildInfo>(&build_info);
        QmlSingletons::provide<BlurInterface>(&blur);

        QQmlEngine engine;
        const auto object = create(engine,
                                   "QtObject { property string version: BuildInfo.getCorvaneVersion()\n"
                                   "           property QtObject blur: BlurInterface }");
        QVERIFY(object);
        QCOMPARE(object->property("version").toString(), QStringLiteral("9.8.7"));
        QCOMPARE(object->property("blur").value<QObject*>(), static_cast<QObject*>(&blur));
    }

    void theRealInstancesOutliveTheEngine() {
        QmlSingletons::provide(BuildInfo::instance());
        QPointer<BuildInfo> info(BuildInfo::instance());
        {
            QQmlEngine engine;
            const auto object = create(engine, "QtObject { property string version: BuildInfo.getCorvaneVersion() }");
            QVERIFY(object);
            QCOMPARE(object->property("version").toString(), QString::fromStdString(client_version()));
        }
        QVERIFY(!info.isNull());
        QCOMPARE(QQmlEngine::objectOwnership(info.data()), QQmlEngine::CppOwnership);
    }

    void nothingProvidedAnswersNull() {
        QCOMPARE(QmlSingletons::take<BuildInfo>(), nullptr);
        QmlSingletons::provide(BuildInfo::instance());
        QCOMPARE(QmlSingletons::take<BuildInfo>(), BuildInfo::instance());
        QCOMPARE(QmlSingletons::take<BlurInterface>(), nullptr);
    }
};

QTEST_GUILESS_MAIN(QmlSingletonsTest)
#include "qml_singletons_test.moc"
