#include "harness.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include "client/app/error_interface.h"
#include "client/routes/rtt_samples.h"
#include "tests/standins/pictures/picture_standin.h"
#include "tests/standins/portal/portal_standin.h"
#include "tests/standins/test_ca.h"

namespace corvane::harness {

Harness::Harness(QObject* parent) : QObject(parent) {}
Harness::~Harness() = default;

standins::TestCa& Harness::testCa() {
    static standins::TestCa ca("Corvane QML harness CA");
    return ca;
}

void Harness::logEngineWarnings(QQmlEngine* engine) {
    engine->setOutputWarningsToStandardError(false);
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors) {
            QMessageLogger(qPrintable(error.url().toString()), error.line(), nullptr)
                .warning("%s", qPrintable(error.toString()));
        }
    });
}

QObject* Harness::portal() {
    if (!portal_) {
        const auto issued = testCa().issue_localhost();
        portal_ = std::make_unique<standins::PortalStandin>(QByteArray::fromStdString(issued.certificate_pem),
                                                            QByteArray::fromStdString(issued.private_key_pem));
    }
    return portal_.get();
}

QObject* Harness::newRttGenerator() {
    return new RTT_SamplesGenerator(this);
}

void Harness::addRttSample(QObject* generator, int value, double msecsSinceEpoch) const {
    auto* target = qobject_cast<RTT_SamplesGenerator*>(generator);
    if (target == nullptr) {
        qWarning("addRttSample: not a sample generator");
        return;
    }
    std::optional<time_point> time =
        time_point(std::chrono::milliseconds(static_cast<std::int64_t>(msecsSinceEpoch)));
    target->samples.addSample(static_cast<std::uint16_t>(value), time);
}

void Harness::clearRttSamples(QObject* generator) const {
    if (auto* target = qobject_cast<RTT_SamplesGenerator*>(generator)) {
        target->samples.clear();
    }
}

QObject* Harness::pictures() {
    if (!pictures_) {
        const auto issued = testCa().issue_localhost();
        pictures_ = std::make_unique<standins::PictureStandin>(QByteArray::fromStdString(issued.certificate_pem),
                                                               QByteArray::fromStdString(issued.private_key_pem));
    }
    return pictures_.get();
}

QObject* Harness::createInContext(QQmlComponent* component, QQuickItem* parent, const QVariantMap& properties,
                                  const QVariantMap& contextObjects) const {
    if (component == nullptr) {
        return nullptr;
    }
    QQmlContext* outer = component->creationContext();
    auto* context = new QQmlContext(outer != nullptr ? outer : qmlContext(this));
    for (auto it = contextObjects.begin(); it != contextObjects.end(); ++it) {
        context->setContextProperty(it.key(), it.value());
    }
    QObject* object = component->beginCreate(context);
    if (object == nullptr) {
        delete context;
        return nullptr;
    }
    context->setParent(object);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setParentItem(parent);
    }
    object->setParent(parent);
    // The test owns it like one made by createObject().
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    component->setInitialProperties(object, properties);
    component->completeCreate();
    return object;
}

bool Harness::resourceExists(const QString& path) const {
    return QFile::exists(path);
}

QString Harness::readResource(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot hand a window's minimum size to a window
// system and says so each time a window's size hints change (the main
// window's minimum width follows the page). That is the platform's
// limitation, not the interface's: it is dropped before Qt Test sees it.
void dropOffscreenSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    previousHandler(type, context, message);
}

}  // namespace

void Harness::failOnUndeclaredWarnings() const {
    // Installed once Qt Test's own handler is in place, so that it sits in
    // front of it.
    if (previousHandler == nullptr && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        previousHandler = qInstallMessageHandler(dropOffscreenSizeHintNotice);
    }
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void Harness::raiseServiceDialog(const QString& title, const QString& message, const QString& buttonLeftText,
                                 const QString& buttonRightText, bool leftButtonActive) {
    DialogCallback* callback =
        ErrorInterface::instance()->showDialog(title, message, 0, buttonLeftText, buttonRightText, leftButtonActive);
    connect(callback, &DialogCallback::leftButtonClicked, this,
            [this, title] { serviceDialogAnswers_.append(title + QStringLiteral(":left")); });
    connect(callback, &DialogCallback::rightButtonClicked, this,
            [this, title] { serviceDialogAnswers_.append(title + QStringLiteral(":right")); });
    connect(callback, &DialogCallback::dismissed, this,
            [this, title] { serviceDialogAnswers_.append(title + QStringLiteral(":dismissed")); });
}

QString Harness::platform() const {
    return QGuiApplication::platformName();
}

bool Harness::saveScreenshot(QQuickItem* item, const QString& name) const {
    if (item == nullptr || item->window() == nullptr) {
        return false;
    }
    const QImage image = item->window()->grabWindow();
    if (image.isNull()) {
        return false;
    }
    const QDir dir(QStringLiteral(CORVANE_SCREENSHOT_DIR));
    QDir().mkpath(dir.path());
    return image.save(dir.filePath(name + QStringLiteral(".png")));
}

QString Harness::pixelColor(QQuickItem* item, int x, int y) const {
    if (item == nullptr || item->window() == nullptr) {
        return {};
    }
    const QImage image = item->window()->grabWindow();
    if (image.isNull() || !image.rect().contains(x, y)) {
        return {};
    }
    return image.pixelColor(x, y).name(QColor::HexArgb);
}

}  // namespace corvane::harness
