#pragma once
// What the QML tests reach as the singleton `Harness` (import Harness):
// the portal stand-in, the screenshot writer and facts of the run.

#include <QObject>
#include <QString>
#include <QStringList>

#include <QVariantMap>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace corvane::standins {
class PictureStandin;
class PortalStandin;
class TestCa;
}  // namespace corvane::standins

namespace corvane::harness {

class Harness : public QObject {
    Q_OBJECT
    // The loopback portal, made on first use with a certificate of the
    // harness's test CA (which the run's TLS configuration trusts).
    Q_PROPERTY(QObject* portal READ portal CONSTANT)
    // The loopback host of message pictures, made on first use like the
    // portal.
    Q_PROPERTY(QObject* pictures READ pictures CONSTANT)
    // The platform plugin in use ("offscreen" or "xcb" under Xvfb).
    Q_PROPERTY(QString platform READ platform CONSTANT)

public:
    explicit Harness(QObject* parent = nullptr);
    ~Harness() override;

    QObject* portal();
    QObject* pictures();
    QString platform() const;

    // Writes the window of `item` to build/screenshots/<name>.png; false
    // when there is nothing to grab (no window, offscreen rendering).
    Q_INVOKABLE bool saveScreenshot(QQuickItem* item, const QString& name) const;
    // True when the pixel at (x, y) of the window of `item` is not the
    // window's clear colour: a picture or effect drew there.
    Q_INVOKABLE QString pixelColor(QQuickItem* item, int x, int y) const;

    // True when the application's resources hold `path` (":/...").
    Q_INVOKABLE bool resourceExists(const QString& path) const;
    // The text of a resource, or "" when it cannot be read.
    Q_INVOKABLE QString readResource(const QString& path) const;

    // Creates `component` as a child of `parent` with the initial
    // `properties`, in a context of its own (below the component's) in
    // which each name of `contextObjects` resolves to its value: a test
    // puts a recorder in front of a root-context object this way. The
    // test owns the object (destroy() it).
    Q_INVOKABLE QObject* createInContext(QQmlComponent* component, QQuickItem* parent,
                                         const QVariantMap& properties, const QVariantMap& contextObjects) const;

    // A fresh round-trip-time sample generator owned by the harness, for a
    // chart's controller; samples go in with the times the test chooses.
    Q_INVOKABLE QObject* newRttGenerator();
    // Stores `value` ms at `msecsSinceEpoch` in `generator`; the generator
    // announces it as the program's generators do.
    Q_INVOKABLE void addRttSample(QObject* generator, int value, double msecsSinceEpoch) const;
    // Empties `generator`.
    Q_INVOKABLE void clearRttSamples(QObject* generator) const;

    // Makes every warning from now to the end of the running test function
    // (or data row) a failure, unless declared with ignoreWarning().
    Q_INVOKABLE void failOnUndeclaredWarnings() const;

    // Asks the real ErrorInterface for a service dialog as the back end does;
    // what its requester hears back is appended to `serviceDialogAnswers` as
    // "<title>:left", "<title>:right" or "<title>:dismissed".
    Q_INVOKABLE void raiseServiceDialog(const QString& title, const QString& message, const QString& buttonLeftText,
                                        const QString& buttonRightText, bool leftButtonActive);
    Q_INVOKABLE QStringList serviceDialogAnswers() const { return serviceDialogAnswers_; }
    Q_INVOKABLE void clearServiceDialogAnswers() { serviceDialogAnswers_.clear(); }

    // The CA every TLS stand-in of the run serves certificates of.
    static standins::TestCa& testCa();

    // Sends the binding and creation errors that a test runner's engine
    // keeps to its `warnings` signal to the message log, like every other
    // warning, so that an undeclared one fails the running test.
    static void logEngineWarnings(QQmlEngine* engine);

private:
    std::unique_ptr<standins::PortalStandin> portal_;
    std::unique_ptr<standins::PictureStandin> pictures_;
    QStringList serviceDialogAnswers_;
};

}  // namespace corvane::harness
