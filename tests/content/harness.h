#pragma once
// What the QML tests reach as the singleton `Harness` (import Harness):
// the portal stand-in, the screenshot writer and facts of the run.

#include <QObject>
#include <QString>
#include <QStringList>

#include <QUrl>
#include <QVariantMap>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

class QTemporaryDir;

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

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
    // How much slower than a real machine this one runs (tests/time_scale.h):
    // a wait that only an emulated machine outlasts is stretched by it.
    Q_PROPERTY(double timeScale READ timeScale CONSTANT)

public:
    explicit Harness(QObject* parent = nullptr);
    ~Harness() override;

    QObject* portal();
    QObject* pictures();
    QString platform() const;
    double timeScale() const;

    // Writes the window of `item` to build/screenshots/<name>.png; false
    // when there is nothing to grab (no window, offscreen rendering).
    Q_INVOKABLE bool saveScreenshot(QQuickItem* item, const QString& name) const;
    // True when the pixel at (x, y) of the window of `item` is not the
    // window's clear colour: a picture or effect drew there.
    Q_INVOKABLE QString pixelColor(QQuickItem* item, int x, int y) const;
    // How many pixels of the window of `item` inside the rectangle (window
    // coordinates) lie within `tolerance` of `color` in each channel.
    Q_INVOKABLE int countColor(QQuickItem* item, int x, int y, int width, int height, const QString& color,
                               int tolerance) const;

    // The finished translations of a catalogue of translations/, by source
    // text: {source: [translation, ...]} (one entry per context and plural
    // form).
    Q_INVOKABLE QVariantMap catalogue(const QString& locale) const;
    // The characters of `text` that draw as the missing glyph in the font of
    // a Text-like item; "" when all draw.
    Q_INVOKABLE QString missingGlyphs(QQuickItem* item, const QString& text) const;

    // True when the application's resources hold `path` (":/...").
    Q_INVOKABLE bool resourceExists(const QString& path) const;
    // The text of a resource, or "" when it cannot be read.
    Q_INVOKABLE QString readResource(const QString& path) const;

    // Drags `urls` (as text/uri-list) over the centre of `item` the way a
    // file manager does: "enter" sends the enter and a move, "leave" the
    // leave, "drop" enter, move and drop. True when the item's drop area
    // accepted the last event.
    Q_INVOKABLE bool dragUrls(QQuickItem* item, const QStringList& urls, const QString& phase) const;

    // Creates `component` as a child of `parent` with the initial
    // `properties`, in a context of its own (below the component's) in
    // which each name of `contextObjects` resolves to its value: a test
    // puts a recorder in front of a root-context object this way. The
    // test owns the object (destroy() it).
    Q_INVOKABLE QObject* createInContext(QQmlComponent* component, QQuickItem* parent,
                                         const QVariantMap& properties, const QVariantMap& contextObjects) const;

    // A new empty folder that lives as long as the harness object; its path.
    Q_INVOKABLE QString newFolder();
    // Writes `text` to the file at `path`; false when it cannot.
    Q_INVOKABLE bool writeFile(const QString& path, const QString& text) const;
    // Gives the file at `path` the execute right (or takes it away); false
    // when it cannot.
    Q_INVOKABLE bool setExecutable(const QString& path, bool executable) const;
    // Makes a symbolic link at `link` to `target`; false when it cannot.
    Q_INVOKABLE bool makeLink(const QString& target, const QString& link) const;
    // What a picture file holds: `png` (the file starts with the PNG
    // signature), `width` and `height` as QImage decodes it (0 when it
    // cannot).
    Q_INVOKABLE QVariantMap pictureFile(const QString& path) const;
    // Where two picture files of one size differ: `count` of differing
    // pixels and the bounding box `x`, `y`, `width`, `height` (all 0 when
    // none differ); `count` -1 when they cannot be compared.
    Q_INVOKABLE QVariantMap pictureDifference(const QString& first, const QString& second) const;
    // What the sqlite3 tool prints for `sql` on the database file, trimmed;
    // "" when the tool cannot run.
    Q_INVOKABLE QString sqlite(const QString& database, const QString& sql) const;

    // A fresh round-trip-time sample generator owned by the harness, for a
    // chart's controller; samples go in with the times the test chooses.
    Q_INVOKABLE QObject* newRttGenerator();
    // Stores `value` ms at `msecsSinceEpoch` in `generator`; the generator
    // announces it as the program's generators do.
    Q_INVOKABLE void addRttSample(QObject* generator, int value, double msecsSinceEpoch) const;
    // Empties `generator`.
    Q_INVOKABLE void clearRttSamples(QObject* generator) const;

    // The frames the window of `item` has swapped since the first call for
    // that window (0 at the first call): a window left alone draws none.
    Q_INVOKABLE int framesSwapped(QQuickItem* item);
    // What moves on its own below `root` (its object and item children):
    // each running animation that loops without end, each running
    // repeating timer and each playing animated picture, as
    // "<type> <name> in <parents' names>". An idle window has none. With
    // `everything`, also the animations and timers that will end.
    Q_INVOKABLE QStringList endlessMotion(QObject* root, bool everything = false) const;

    // Makes every warning and every error (console.error, qCritical) from
    // now to the end of the running test function (or data row) a failure,
    // unless declared with ignoreWarning().
    Q_INVOKABLE void failOnUndeclaredWarnings() const;

    // The text on the system clipboard (the offscreen platform's own, or
    // the X selection under Xvfb).
    Q_INVOKABLE QString clipboardText() const;
    Q_INVOKABLE void setClipboardText(const QString& text) const;

    // The addresses handed to the desktop (Qt.openUrlExternally and
    // QDesktopServices) since the last clear, oldest first. The first call
    // of either makes the harness take http and https in place of a
    // browser for the rest of the run.
    Q_INVOKABLE QStringList openedUrls() const;
    Q_INVOKABLE void clearOpenedUrls() const;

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
    std::vector<std::unique_ptr<QTemporaryDir>> folders_;
    // Frames counted per window, from the render thread.
    std::map<const QQuickWindow*, std::shared_ptr<std::atomic<int>>> frames_;
};

// Takes the desktop's http and https addresses for the harness: each is
// recorded instead of starting a browser. One for the whole run.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    static UrlRecorder& instance();
    QStringList urls;

public slots:
    void open(const QUrl& url) { urls.append(url.toString()); }

private:
    UrlRecorder();
};

}  // namespace corvane::harness
