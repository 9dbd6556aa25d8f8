#include "client/program/startup_standins.h"

#include <QImage>

#include "client/log/log.h"

namespace corvane {

namespace {

NetworkMapControllerStandin* g_network_map_controller = nullptr;

}  // namespace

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

NetworkMapControllerStandin::NetworkMapControllerStandin(QObject* parent) : QObject(parent) {
    g_network_map_controller = this;
}

NetworkMapControllerStandin::~NetworkMapControllerStandin() {
    if (g_network_map_controller == this) {
        g_network_map_controller = nullptr;
    }
}

NetworkMapControllerStandin* NetworkMapControllerStandin::instance() {
    return g_network_map_controller;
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

void MixpanelClientStandin::send_direct(const std::string& event,
                                        const std::vector<std::pair<std::string, std::string>>& props) {
    if (!Log::enabled()) {
        return;
    }
    std::string keys;
    for (const auto& [key, value] : props) {
        keys += keys.empty() ? key : ", " + key;
    }
    Log::warning("[MixpanelClient] Not sent (no analytics client yet): " + event + " {" + keys + "}");
}

}  // namespace corvane
