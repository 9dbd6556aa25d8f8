#include "game_controller_fakes.h"

namespace corvane::harness {

void AppIconsControllerFake::load(const QString& source, QObject* icon) {
    record(QStringLiteral("load"), {source, QVariant::fromValue(icon)});
    if (icon == nullptr || qmlEngine(icon) == nullptr) {
        return;
    }
    // As the real controller: a new address ends the item's earlier wait,
    // and no address leaves the item's picture as it is.
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        it = it->first == icon ? waiting_.erase(it) : it + 1;
    }
    if (source.isEmpty()) {
        return;
    }
    if (!source.startsWith(QLatin1String("image://appicon/")) || cached_.contains(source)) {
        icon->setProperty("source", source);
        return;
    }
    waiting_.append({QPointer<QObject>(icon), source});
}

void AppIconsControllerFake::deliver(const QString& source) {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->second == source) {
            if (it->first) {
                it->first->setProperty("source", source);
            }
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace corvane::harness
