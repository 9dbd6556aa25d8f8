/*
 * Produces pictures for QML image URLs: icons of executables by path, icons of running processes
 * by pid, and program resources with rounded corners. Both icon providers work out a target size,
 * look for an icon file for the executable, load it, and fall back to a default pixmap that each
 * of them keeps after its first use. The process provider first has to turn the pid into an
 * executable path. Rounded pictures pass through two free functions, one that takes the id apart
 * and one that decodes, crops and masks.
 */
#include "client/models/image_providers.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include <boost/format.hpp>

#include <cerrno>
#include <optional>
#include <stdexcept>

#include "client/log/log.h"
#include "client/models/desktop_icons.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/win_api_error.h"
#include "client/platform/process/process_handle.h"
#include "client/platform/process/process_list.h"

namespace corvane {

namespace {

constexpr auto kDefaultIcon = ":/qt/qml/corvane/content/assets/images/default_process.png";
constexpr std::uint32_t kQueryLimitedInformation = 0x1000;
constexpr std::size_t kImagePathChars = 2048;

// `cached` is the calling provider's own member, filled at the first need. A failed load leaves it
// null, so the next request tries, and logs, again.
QPixmap load_default(QPixmap& cached, const char* error) {
    if (cached.isNull()) {
        cached.load(QString::fromLatin1(kDefaultIcon));
        if (cached.isNull()) {
            Log::error(error);
        }
    }
    return cached;
}

}  // namespace

// Each side is judged alone: a request of 0 by 32 gives 64 by 32.
QSize icon_target_size(const QSize& requested) {
    return {requested.width() > 0 ? requested.width() : 64, requested.height() > 0 ? requested.height() : 64};
}

// ---- Executables ----

IconImageProvider::IconImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}

QPixmap IconImageProvider::defaultIcon() {
    return load_default(default_, "Could not load default icon");
}

QPixmap IconImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) {
    // Decoding has to come before the lookup, which works on the plain path: "%20" becomes a blank
    // again.
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());
    const QSize target = icon_target_size(requestedSize);
    const QString file = find_executable_icon(path, target);
    QPixmap icon;
    int error = ENOENT;  // no desktop entry names it
    if (!file.isEmpty()) {
        icon = QPixmap::fromImage(load_icon(file, target));
        if (!icon.isNull()) {
            if (size != nullptr) {
                *size = target;
            }
            return icon;
        }
        // A file was found but gave no picture; the log tells this apart from ENOENT.
        error = EIO;
    }
    if (Log::enabled()) {
        Log::warning(boost::format("Loading the %1% icon failed: %2%") % path.toStdString() % error);
    }
    return defaultIcon();
}

// ---- Processes ----

ProcessIconImageProvider::ProcessIconImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}

QPixmap ProcessIconImageProvider::defaultIcon() {
    return load_default(default_, "[ProcessIcon] Could not load default process icon");
}

QPixmap ProcessIconImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // -1 means no slash and 0 an empty pid; both are refused. In "1234/game.exe" the slash is at
    // 4, so left(4) is "1234".
    if (slash <= 0) {
        if (Log::enabled()) {
            Log::error(boost::format("[ProcessIcon] Invalid id: %1%") % id.toStdString());
        }
        return {};
    }
    bool ok = false;
    const std::uint32_t pid = id.left(slash).toUInt(&ok, 10);
    // Text such as "12a", or a number too large for 32 bits, ends here with a null pixmap and not
    // the default icon.
    if (!ok) {
        return {};
    }
    const QSize target = icon_target_size(requestedSize);

    // The handle keeps the process (not just its id) for as long as we read it.
    std::optional<ProcessHandle> process;
    // The optional is declared outside the try so that the handle lives until the function
    // returns. WinApiError brings its own code for the log; for other exceptions last_error() is
    // asked.
    try {
        process.emplace(pid, kQueryLimitedInformation);
    } catch (const WinApiError& e) {
        if (Log::enabled()) {
            Log::error(boost::format("[ProcessIcon] Cannot open process %1%: error %2%") % pid % e.code());
        }
        return defaultIcon();
    } catch (const std::exception&) {
        if (Log::enabled()) {
            Log::error(boost::format("[ProcessIcon] Cannot open process %1%: error %2%") % pid % last_error());
        }
        return defaultIcon();
    }
    const std::optional<std::wstring> image = read_process_image_path(pid, kImagePathChars, nullptr);
    if (!image) {
        if (Log::enabled()) {
            Log::error(boost::format("[ProcessIcon] Cannot get full name of process %1%: error %2%") % pid %
                       last_error());
        }
        return defaultIcon();
    }
    const QString file = find_executable_icon(QString::fromStdWString(*image), target);
    QPixmap icon;
    if (!file.isEmpty()) {
        icon = QPixmap::fromImage(load_icon(file, target));
    }
    if (icon.isNull()) {
        return defaultIcon();
    }
    // The loaded icon may have another size. Stretching it without regard to its proportions makes
    // the pixmap match the size reported below.
    if (icon.size() != target) {
        icon = icon.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (size != nullptr) {
        *size = target;
    }
    return icon;
}

// ---- Rounded pictures ----

QImage rounded_picture(QImageReader& reader, const QSize& requested, int radius) {
    // Asked before decoding, because the scaled size must be set before read(). A reader that
    // cannot tell the size yields a null image.
    const QSize own = reader.size();
    if (!own.isValid() || own.isEmpty()) {
        return {};
    }
    const QSize target(requested.width() > 0 ? requested.width() : own.width(),
                       requested.height() > 0 ? requested.height() : own.height());
    // Scaled while decoding, to cover the target as PreserveAspectCrop does.
    const QSize scaled = own.scaled(target, Qt::KeepAspectRatioByExpanding);
    if (scaled != own) {
        reader.setScaledSize(scaled);
    }
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
        return {};
    }
    // Cuts the surplus evenly from both sides. A picture of 400 by 200 for a target of 100 by 100
    // is decoded at 200 by 100, and the copy starts at x = (200 - 100) / 2 = 50, y = 0. The
    // conversion ensures an alpha channel, without which the corners could not become clear.
    QImage image = decoded
                       .copy((decoded.width() - target.width()) / 2, (decoded.height() - target.height()) / 2,
                             target.width(), target.height())
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius > 0) {
        // The mask covers the whole picture, so that its clear corners clear
        // the picture's too.
        QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the mask is drawn onto the picture.
            QPainter shape(&mask);
            shape.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(QRectF(mask.rect()), radius, radius);
            shape.fillPath(path, Qt::black);
        }
        QPainter painter(&image);
        // DestinationIn keeps the picture's colours and multiplies them by the mask's alpha: 255
        // leaves a pixel as it is, 0 clears it, and 128 on the smoothed edge keeps about half. The
        // black of the mask therefore never shows.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    return image;
}

QImage rounded_resource_image(const QString& id, const QSize& requested) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    bool ok = false;
    // "12/images/a.png" gives radius 12 and path "images/a.png". Without a slash, or with one at
    // the start, `ok` stays false and the id is refused below.
    const int radius = slash > 0 ? id.left(slash).toInt(&ok) : 0;
    const QString path = id.mid(slash + 1);
    // Only the program's own resources: the id comes from QML.
    if (!ok || radius < 0 || path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1String(".."))) {
        return {};
    }
    QImageReader reader(QStringLiteral(":/") + path);
    return rounded_picture(reader, requested, radius);
}

// The flag makes the engine load these pictures away from the GUI thread. This is why they are
// QImage throughout: QPixmap belongs to the GUI thread.
RoundedImageProvider::RoundedImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading) {}

QImage RoundedImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image = rounded_resource_image(id, requestedSize);
    if (image.isNull() && Log::enabled()) {
        Log::warning(boost::format("[RoundedImage] Cannot read %1%") % id.toStdString());
    }
    // A null image reports 0 by 0.
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

}  // namespace corvane
