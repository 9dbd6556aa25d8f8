#include "client/controllers/traffic_shaper_controller.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QVariant>

#include <algorithm>
#include <unordered_set>

#include "client/core/disk_storage.h"
#include "client/core/qml_singletons.h"
#include "client/core/static_defaults.h"
#include "client/divert/traffic_shaper.h"
#include "client/log/log.h"

namespace corvane {

namespace {

// Whole MB/s in bytes per second; the value is clamped first, so that the
// shift cannot wrap a large or negative one into a small limit.
std::uint32_t to_bytes_per_second(int megabytes) {
    return static_cast<std::uint32_t>(std::clamp(megabytes, 0, TrafficShaperController::kMaxSpeed)) << 20;
}

}  // namespace

TrafficShaperController::TrafficShaperController(ShaperSource shaper, DiskStorage* storage, QObject* parent)
    : QObject(parent), shaper_(std::move(shaper)), storage_(storage) {
    load_exceptions();
}

TrafficShaperController* TrafficShaperController::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<TrafficShaperController>();
}

bool TrafficShaperController::enabled() const {
    const auto shaper = shaper_();
    return shaper && shaper->is_enabled();
}

bool TrafficShaperController::throttleOnSlow() const {
    const auto shaper = shaper_();
    return shaper && shaper->is_only_on_slow_proxy();
}

int TrafficShaperController::downloadSpeed() const {
    const auto shaper = shaper_();
    return shaper ? static_cast<int>(shaper->speed_limit(0) >> 20) : 0;
}

int TrafficShaperController::uploadSpeed() const {
    const auto shaper = shaper_();
    return shaper ? static_cast<int>(shaper->speed_limit(1) >> 20) : 0;
}

QJsonArray TrafficShaperController::exceptions() const {
    QJsonArray copy;
    for (const auto& element : list_) {
        QJsonObject object = element.toObject();
        object.insert(QStringLiteral("dummy"), QString());
        copy.append(object);
    }
    return copy;
}

void TrafficShaperController::setEnabled(bool val) {
    if (const auto shaper = shaper_()) {
        emit enabledChanged(shaper->set_enabled(val));
    }
}

void TrafficShaperController::setThrottleOnSlow(bool val) {
    if (const auto shaper = shaper_()) {
        shaper->set_only_on_slow_proxy(val);
        emit throttleOnSlowChanged(val);
    }
}

void TrafficShaperController::setDownloadSpeed(int val) {
    if (const auto shaper = shaper_()) {
        shaper->set_speed_limit(0, to_bytes_per_second(val));
        emit downloadSpeedChanged(val);
    }
}

void TrafficShaperController::setUploadSpeed(int val) {
    if (const auto shaper = shaper_()) {
        shaper->set_speed_limit(1, to_bytes_per_second(val));
        emit uploadSpeedChanged(val);
    }
}

void TrafficShaperController::resetEnabled() {
    if (enabled()) {
        setProperty("enabled", false);
    }
}

void TrafficShaperController::resetThrottleOnSlow() {
    if (throttleOnSlow()) {
        setProperty("throttleOnSlow", false);
    }
}

void TrafficShaperController::resetDownloadSpeed() {
    if (downloadSpeed() != 0) {
        setProperty("downloadSpeed", 0);
    }
}

void TrafficShaperController::resetUploadSpeed() {
    if (uploadSpeed() != 0) {
        setProperty("uploadSpeed", 0);
    }
}

void TrafficShaperController::addException(QJsonObject exception) {
    QJsonObject kept;
    for (const auto& key : traffic_shaper_exception_keys) {
        if (!exception.contains(key)) {
            Log::error("[TrafficShaper] Missing key " + key.toStdString() + " in exception object");
            return;
        }
        kept.insert(key, exception.value(key));
    }
    list_.append(kept);
    changed();
}

void TrafficShaperController::removeException(int index) {
    if (index < 0 || index >= list_.size()) {
        Log::error("[TrafficShaper] invalid exception index: " + std::to_string(index));
        return;
    }
    list_.removeAt(index);
    changed();
}

void TrafficShaperController::clearExceptions() {
    list_ = QJsonArray();
    changed();
}

void TrafficShaperController::changed() {
    save_exceptions();
    apply_exceptions();
    emit exceptionsChanged(list_);
}

void TrafficShaperController::load_exceptions() {
    const QString text = storage_ != nullptr ? storage_->traffic_shaper_exceptions_json.value().toString() : QString();
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isArray()) {
        for (const auto& element : document.array()) {
            if (!element.isObject()) {
                continue;
            }
            const QJsonObject object = element.toObject();
            const auto missing = std::find_if(traffic_shaper_exception_keys.begin(), traffic_shaper_exception_keys.end(),
                                              [&](const QString& key) { return !object.contains(key); });
            if (missing != traffic_shaper_exception_keys.end()) {
                Log::warning("[TrafficShaper] invalid exception data: missing " + missing->toStdString());
                continue;
            }
            list_.append(object);
        }
        apply_exceptions();
    } else if (!document.isEmpty() && !document.isNull()) {
        Log::warning("[TrafficShaper] invalid exceptions data");
    }
    emit exceptionsChanged(list_);
}

void TrafficShaperController::save_exceptions() {
    if (storage_ != nullptr) {
        storage_->traffic_shaper_exceptions_json.set_value(
            QString::fromUtf8(QJsonDocument(list_).toJson(QJsonDocument::Compact)));
    }
}

void TrafficShaperController::apply_exceptions() {
    const auto shaper = shaper_();
    if (!shaper) {
        Log::debug("[Traffic shaper] Not allocated yet");
        return;
    }
    std::unordered_set<std::wstring> names;
    for (const auto& element : list_) {
        const QString path = element.toObject().value(QStringLiteral("path")).toString();
        // Windows paths use backslashes; the file name is what follows the last separator.
        QString normalised = path;
        normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
        names.insert(QFileInfo(normalised).fileName().toStdWString());
    }
    shaper->set_exceptions(std::move(names));
}

}  // namespace corvane
