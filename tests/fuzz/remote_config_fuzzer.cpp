// Fuzz target of the remote configuration's reply (JSON from the web
// service): the default back-end, the home page's news and banners (JSON
// texts inside the JSON, handed to the pages as they came), the login
// redirects and the overlay's apps (JSON inside the JSON as well). Nothing
// may crash or leak; the summary the diagnostics get never carries the news
// or the banners; what is kept of them is a text the reply held.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "client/services/remote_config.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    corvane::RemoteConfig config(nullptr);
    const QJsonObject summary = config.read(body);
    for (const char* key : {"win_homepage_newsblog", "win_remote_banners"}) {
        const QString name = QString::fromLatin1(key);
        if (summary.contains(name)) {
            require(summary.value(name).toString() == QStringLiteral("..."));
        }
        const QString kept = config.value(name);
        // Strings of the reply, so their UTF-8 is a part of it unless escapes
        // were decoded; an empty text stands for none.
        require(kept.isEmpty() || summary.contains(name));
    }
    require(config.value(QStringLiteral("win_default_method")) == config.default_method());
    require(config.value(QStringLiteral("anything else")).isEmpty());
    // Every id the overlay takes is a positive 32-bit number.
    require(!config.is_overlay_app(libcorvane::AppID{0}));
    return 0;
}
