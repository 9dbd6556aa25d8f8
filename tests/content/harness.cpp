/*
 * Backs the QML tests' helper object: it drives windows and files, starts local TLS servers on
 * demand, and turns what it observes into plain strings, numbers and maps that a test can compare.
 * Servers, temporary folders, dialog answers and frame counters live in the object and build up
 * across calls, while the test CA, the URL recorder and the message handler are shared by the
 * whole process. Window helpers report a missing item or window through their return value instead
 * of crashing. Window and drag calls belong on the GUI thread; only the frame counters are touched
 * from another.
 */
#include "harness.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <cstdlib>

#include "client/app/error_interface.h"
#include "client/routes/rtt_samples.h"
#include "glyph_probe.h"
#include "tests/standins/pictures/picture_standin.h"
#include "tests/standins/portal/portal_standin.h"
#include "tests/standins/test_ca.h"
#include "tests/time_scale.h"

namespace corvane::harness {

Harness::Harness(QObject* parent) : QObject(parent) {}

UrlRecorder::UrlRecorder() {
    // QDesktopServices looks the handler up by name, so `open` must stay an invokable slot with a
    // single QUrl parameter.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
}

UrlRecorder& UrlRecorder::instance() {
    // Never deleted, so the handlers registered with QDesktopServices point at a live object until
    // the process ends.
    static UrlRecorder* recorder = new UrlRecorder;
    return *recorder;
}

QStringList Harness::openedUrls() const {
    // Going through instance() matters even when nothing was opened yet: the first call is what
    // installs the handlers.
    return UrlRecorder::instance().urls;
}

void Harness::clearOpenedUrls() const {
    UrlRecorder::instance().urls.clear();
}

QString Harness::clipboardText() const {
    return QGuiApplication::clipboard()->text();
}

void Harness::setClipboardText(const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
}
// Defined here and not in the header because the unique_ptr members hold types that are only
// forward declared there; destroying them needs the complete types included above.
Harness::~Harness() = default;

standins::TestCa& Harness::testCa() {
    // One CA for the process: the portal and the picture host both get their certificates from it,
    // so a TLS configuration that trusts it once accepts both.
    static standins::TestCa ca("Corvane QML harness CA");
    return ca;
}

void Harness::logEngineWarnings(QQmlEngine* engine) {
    // Without this the engine would also print each warning itself, and the same error would be
    // reported twice.
    engine->setOutputWarningsToStandardError(false);
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors) {
            // The log entry carries the QML file and line instead of this C++ position. The
            // temporary behind the file name lives only until the end of the statement, so logger
            // and call must stay in one expression. The "%s" keeps percent signs in the error text
            // from being read as format codes.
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
    // The parent owns the generator and also keeps the JavaScript garbage collector from deleting
    // it while a test still uses it.
    return new RTT_SamplesGenerator(this);
}

// `msecsSinceEpoch` is a double because that is what a JavaScript number is; present-day epoch
// milliseconds do not fit a 32-bit int. Fractions of a millisecond are dropped. `value` is
// narrowed to 16 bits, so it has to lie in 0 to 65535.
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

QString Harness::newFolder() {
    // QTemporaryDir deletes its folder when destroyed, so the object is kept here and not just its
    // path.
    folders_.push_back(std::make_unique<QTemporaryDir>());
    return folders_.back()->path();
}

bool Harness::writeFile(const QString& path, const QString& text) const {
    QFile file(path);
    // Compares bytes, not characters: "é" is one QChar but two bytes in UTF-8. Opening with
    // WriteOnly truncates, so earlier content is replaced.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

bool Harness::setExecutable(const QString& path, bool executable) const {
    auto permissions = QFile::permissions(path);
    // All four execute flags are set or cleared together; read and write rights stay as they were.
    const auto execute = QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    permissions = executable ? permissions | execute : permissions & ~execute;
    return QFile::setPermissions(path, permissions);
}

bool Harness::makeLink(const QString& target, const QString& link) const {
    return QFile::link(target, link);
}

QVariantMap Harness::pictureFile(const QString& path) const {
    QFile file(path);
    // Reads the signature from the raw bytes, independently of the decoding below: a file holding
    // nothing but these 8 bytes gives `png` true with width and height 0.
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
    const QImage image(path);
    return {{QStringLiteral("png"), head == QByteArray("\x89PNG\r\n\x1a\n", 8)},
            {QStringLiteral("width"), image.width()},
            {QStringLiteral("height"), image.height()}};
}

QVariantMap Harness::pictureDifference(const QString& first, const QString& second) const {
    // Both pictures are brought to one 32-bit format so that each scan line can be read as QRgb
    // values and compared pixel by pixel, whatever the files' own formats were.
    const QImage a = QImage(first).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(second).convertToFormat(QImage::Format_ARGB32);
    // Checking only `a` for null is enough: a null `b` has size 0 x 0, which cannot equal the size
    // of a loaded `a`.
    if (a.isNull() || a.size() != b.size()) {
        return {{QStringLiteral("count"), -1}};
    }
    int count = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x]) {
                ++count;
                // Uniting with the initial null rectangle gives just the pixel, so the box starts
                // at the first difference. Differences at (2, 3) and (5, 3) alone give x 2, y 3,
                // width 4, height 1.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return {{QStringLiteral("count"), count}, {QStringLiteral("x"), box.x()}, {QStringLiteral("y"), box.y()},
            {QStringLiteral("width"), box.width()}, {QStringLiteral("height"), box.height()}};
}

QString Harness::sqlite(const QString& database, const QString& sql) const {
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {database, sql});
    // The order matters: exit status and code mean something only once the process has finished. A
    // tool that cannot start, runs over 10 seconds or returns an error gives "", the same as a
    // query without output.
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QObject* Harness::pictures() {
    if (!pictures_) {
        const auto issued = testCa().issue_localhost();
        pictures_ = std::make_unique<standins::PictureStandin>(QByteArray::fromStdString(issued.certificate_pem),
                                                               QByteArray::fromStdString(issued.private_key_pem));
    }
    return pictures_.get();
}

// Creation is split into beginCreate() and completeCreate() so that context, parents and initial
// properties are in place before bindings settle and Component.onCompleted runs. Null comes back
// when there is no component or it cannot be created.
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
        // No object exists to own the context yet, so it has to be deleted by hand on this path.
        delete context;
        return nullptr;
    }
    // From here the context dies with the object, and cannot go earlier while the object's
    // bindings still look names up in it.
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

// Walks the XML once, remembering the latest `source` text and filing each `translation` that
// follows under it. Entries with a `type` attribute, such as unfinished ones, and empty
// translations are left out. A source translated in two contexts gets a list of two. An unreadable
// catalogue logs a warning and gives an empty map.
QVariantMap Harness::catalogue(const QString& locale) const {
    QFile file(QStringLiteral(CORVANE_TRANSLATIONS_DIR "/corvane_%1.ts").arg(locale));
    QVariantMap found;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(file.fileName()));
        return found;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (type.isEmpty() && !text.isEmpty()) {
                QStringList list = found.value(source).toStringList();
                list.append(text);
                found.insert(source, list);
            }
        }
    }
    return found;
}

QString Harness::missingGlyphs(QQuickItem* item, const QString& text) const {
    if (item == nullptr) {
        return {};
    }
    // The font is read as a dynamic property, so any item type with a `font` works without a cast
    // to its class.
    return testing::missing_glyphs(item->property("font").value<QFont>(), text);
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

// In front of Qt Test's handler:
// - an error (console.error, qCritical) reaches Qt Test as a warning, so
//   that it fails a test as any warning does, unless the test declared it
//   with ignoreWarning();
// - the offscreen platform cannot hand a window's minimum size to a window
//   system and says so each time a window's size hints change (the main
//   window's minimum width follows the page). That is the platform's
//   limitation, not the interface's: it is dropped before Qt Test sees it.
void harnessMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()") &&
        QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return;
    }
    previousHandler(type == QtCriticalMsg ? QtWarningMsg : type, context, message);
}

}  // namespace

void Harness::failOnUndeclaredWarnings() const {
    // Installed once Qt Test's own handler is in place, so that it sits in
    // front of it.
    if (previousHandler == nullptr) {
        // Installed at most once. A second installation would return harnessMessageHandler itself
        // as the previous handler, and each message would then call itself without end.
        previousHandler = qInstallMessageHandler(harnessMessageHandler);
    }
    // Outside the check above on purpose: Qt Test forgets this setting after each test function,
    // so it must be made again on every call, whereas the handler stays.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void Harness::raiseServiceDialog(const QString& title, const QString& message, const QString& buttonLeftText,
                                 const QString& buttonRightText, bool leftButtonActive) {
    DialogCallback* callback =
        ErrorInterface::instance()->showDialog(title, message, 0, buttonLeftText, buttonRightText, leftButtonActive);
    // The title is captured by value because the answer arrives after this call has returned. It
    // also tells the answers of several dialogs apart. Using `this` as context drops the
    // connections when the harness goes.
    connect(callback, &DialogCallback::leftButtonClicked, this,
            [this, title] { serviceDialogAnswers_.append(title + QStringLiteral(":left")); });
    connect(callback, &DialogCallback::rightButtonClicked, this,
            [this, title] { serviceDialogAnswers_.append(title + QStringLiteral(":right")); });
    connect(callback, &DialogCallback::dismissed, this,
            [this, title] { serviceDialogAnswers_.append(title + QStringLiteral(":dismissed")); });
}

double Harness::timeScale() const { return corvane_tests::time_scale(); }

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

int Harness::framesSwapped(QQuickItem* item) {
    if (item == nullptr || item->window() == nullptr) {
        return -1;
    }
    QQuickWindow* window = item->window();
    // A reference into the map: an unknown window gets an empty pointer here, which the block
    // below fills in and connects exactly once.
    auto& counter = frames_[window];
    if (!counter) {
        counter = std::make_shared<std::atomic<int>>(0);
        // The threaded render loop swaps on its own thread.
        connect(window, &QQuickWindow::frameSwapped, this, [counter] { ++*counter; }, Qt::DirectConnection);
        // Removing the entry keeps a later window that happens to get the same address from
        // inheriting the old count. The frame lambda holds its own shared_ptr, so the counter
        // itself outlives the entry if a swap is still being counted.
        connect(window, &QObject::destroyed, this, [this, window] { frames_.erase(window); });
    }
    return counter->load();
}

namespace {

// Prefers objectName and falls back to the QML id, which only the object's context knows.
QString nameOf(const QObject* object) {
    QString name = object->objectName();
    if (name.isEmpty()) {
        if (const QQmlContext* context = qmlContext(object)) {
            name = context->nameForObject(object);
        }
    }
    return name;
}

QString describe(const QObject* object) {
    QStringList parents;
    // Stops after four named ancestors; unnamed ones are passed over and do not count.
    for (const QObject* parent = object->parent(); parent != nullptr && parents.size() < 4; parent = parent->parent()) {
        const QString name = nameOf(parent);
        if (!name.isEmpty()) {
            parents.append(name);
        }
    }
    QString type = QString::fromLatin1(object->metaObject()->className());
    // Types defined in QML have generated class names; cutting at "_QML" turns
    // "Spinner_QMLTYPE_12" into "Spinner", which stays the same between runs.
    type = type.section(QStringLiteral("_QML"), 0, 0);
    return type + QLatin1Char(' ') + nameOf(object) + QStringLiteral(" in ") + parents.join(QLatin1Char('/'));
}

// Types are matched by class name. A negative `loops` means an animation without end, so one with
// loops 3 counts only with `everything`, as does a running timer that does not repeat. An animated
// picture must be playing, not paused and visible, whatever `everything` says.
bool movesOnItsOwn(const QObject* object, bool everything) {
    if (object->inherits("QQuickAbstractAnimation")) {
        return object->property("running").toBool() && (everything || object->property("loops").toInt() < 0);
    }
    if (object->inherits("QQmlTimer")) {
        return object->property("running").toBool() && (everything || object->property("repeat").toBool());
    }
    if (object->inherits("QQuickAnimatedImage")) {
        const auto* item = static_cast<const QQuickItem*>(object);
        return object->property("playing").toBool() && !object->property("paused").toBool() && item->isVisible();
    }
    return false;
}

}  // namespace

QStringList Harness::endlessMotion(QObject* root, bool everything) const {
    QStringList found;
    // The object tree and the visual tree overlap, so many items are reached twice; this set
    // reports each once and also ends the walk if the two trees form a cycle.
    QSet<const QObject*> seen;
    std::vector<QObject*> pending{root};
    while (!pending.empty()) {
        QObject* object = pending.back();
        pending.pop_back();
        if (object == nullptr || seen.contains(object)) {
            continue;
        }
        seen.insert(object);
        if (movesOnItsOwn(object, everything)) {
            found.append(describe(object));
        }
        for (QObject* child : object->children()) {
            pending.push_back(child);
        }
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems()) {
                pending.push_back(child);
            }
        }
        // A window is not an item, so its visual tree has to be entered through the content item.
        if (auto* window = qobject_cast<QQuickWindow*>(object)) {
            pending.push_back(window->contentItem());
        }
    }
    // Sorted so that the result does not depend on the order of the walk.
    found.sort();
    return found;
}

QString Harness::pixelColor(QQuickItem* item, int x, int y) const {
    if (item == nullptr || item->window() == nullptr) {
        return {};
    }
    const QImage image = item->window()->grabWindow();
    if (image.isNull() || !image.rect().contains(x, y)) {
        return {};
    }
    // Alpha comes first: opaque red reads "#ffff0000". An empty string means no window, no image
    // or a point outside it.
    return image.pixelColor(x, y).name(QColor::HexArgb);
}

int Harness::countColor(QQuickItem* item, int x, int y, int width, int height, const QString& color,
                        int tolerance) const {
    if (item == nullptr || item->window() == nullptr) {
        return -1;
    }
    const QImage image = item->window()->grabWindow();
    const QColor wanted(color);
    // Clipping keeps pixelColor() inside the image. An area wholly outside it becomes empty, the
    // loops do not run and the count is 0, whereas -1 is kept for a missing item or window.
    const QRect area = QRect(x, y, width, height).intersected(image.rect());
    int count = 0;
    // QRect's bottom and right are inclusive, hence the <=: x 10 with width 5 covers columns 10 to
    // 14. With tolerance 0 only exact matches of red, green and blue count; alpha is ignored.
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column) {
            const QColor found = image.pixelColor(column, row);
            count += std::abs(found.red() - wanted.red()) <= tolerance &&
                             std::abs(found.green() - wanted.green()) <= tolerance &&
                             std::abs(found.blue() - wanted.blue()) <= tolerance
                         ? 1
                         : 0;
        }
    }
    return count;
}

}  // namespace corvane::harness

namespace corvane::harness {

bool Harness::dragUrls(QQuickItem* item, const QStringList& urls, const QString& phase) const {
    QQuickWindow* window = item ? item->window() : nullptr;
    if (window == nullptr) {
        return false;
    }
    QMimeData mime;
    QList<QUrl> list;
    for (const QString& url : urls) {
        list << QUrl(url);
    }
    mime.setUrls(list);
    // Events go to the window, so the item's centre is given in scene coordinates: an unscaled 100
    // x 40 item at scene position (10, 20) is hit at (60, 40).
    const QPoint point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (phase == QLatin1String("leave")) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
        return true;
    }
    // sendEvent() delivers before it returns, so the events can point to the mime data on the
    // stack. Enter and move come before every drop, as a drop area reacts only to a drag that has
    // entered it; "drop" therefore needs no earlier "enter" call.
    QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    if (phase != QLatin1String("drop")) {
        return move.isAccepted();
    }
    QDropEvent drop(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

}  // namespace corvane::harness
