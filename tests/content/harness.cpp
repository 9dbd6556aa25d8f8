#include "harness.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include "tests/standins/portal/portal_standin.h"
#include "tests/standins/test_ca.h"

namespace corvane::harness {

Harness::Harness(QObject* parent) : QObject(parent) {}
Harness::~Harness() = default;

standins::TestCa& Harness::testCa() {
    static standins::TestCa ca("Corvane QML harness CA");
    return ca;
}

QObject* Harness::portal() {
    if (!portal_) {
        const auto issued = testCa().issue_localhost();
        portal_ = std::make_unique<standins::PortalStandin>(QByteArray::fromStdString(issued.certificate_pem),
                                                            QByteArray::fromStdString(issued.private_key_pem));
    }
    return portal_.get();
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

void Harness::failOnUndeclaredWarnings() const {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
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
