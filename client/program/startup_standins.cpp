#include "client/program/startup_standins.h"

#include <QImage>

#include "client/log/log.h"

namespace corvane {

QModelIndex ConnectionsModelStandin::index(int, int, const QModelIndex&) const {
    return {};
}

QModelIndex ConnectionsModelStandin::parent(const QModelIndex&) const {
    return {};
}

int ConnectionsModelStandin::rowCount(const QModelIndex&) const {
    return 0;
}

int ConnectionsModelStandin::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ConnectionsModelStandin::data(const QModelIndex&, int) const {
    return {};
}

ImageProviderStandin::ImageProviderStandin() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ImageProviderStandin::requestImage(const QString&, QSize* size, const QSize& requestedSize) {
    const QSize out = requestedSize.isValid() ? requestedSize : QSize(1, 1);
    if (size != nullptr) {
        *size = out;
    }
    QImage image(out, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace corvane
