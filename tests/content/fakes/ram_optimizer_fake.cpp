/*
 * Keeps the allow list in entries_, in insertion order, and builds the JSON view anew on each
 * read. Adding and removing go by path, are recorded even when they change nothing, and emit
 * exceptionsChanged at most once per call, with the full list.
 */
#include "ram_optimizer_fake.h"

#include <QJsonObject>
#include <QVariantMap>

#include <algorithm>

namespace corvane::harness {

QJsonArray RamOptimizerFake::exceptions() const {
    QJsonArray array;
    for (const Entry& entry : entries_) {
        // Cuts at the last slash, then at the last backslash, so both separators work:
        // C:\Games\run.exe has no slash, passes the first cut whole and gives run.exe.
        const QString name = entry.name.isEmpty() ? entry.path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1)
                                                  : entry.name;
        array.append(QJsonObject{{QStringLiteral("path"), entry.path},
                                 {QStringLiteral("name"), name},
                                 {QStringLiteral("icon"), QStringLiteral("image://icon/") + entry.path}});
    }
    return array;
}

bool RamOptimizerFake::addExceptions(const QStringList& paths) {
    record(QStringLiteral("addExceptions"), {paths});
    bool added = false;
    for (const QString& path : paths) {
        // Checked against the growing list, so a path repeated within one call is added once: "a",
        // "a" and an empty string given to an empty list add one entry.
        const bool known =
            std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.path == path; });
        if (!known && !path.isEmpty()) {
            entries_.push_back({path, {}});
            added = true;
        }
    }
    if (added) {
        emit exceptionsChanged(exceptions());
    }
    return added;
}

bool RamOptimizerFake::removeExceptions(const QStringList& paths) {
    record(QStringLiteral("removeExceptions"), {paths});
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& entry) { return paths.contains(entry.path); });
    if (entries_.size() == before) {
        return false;
    }
    emit exceptionsChanged(exceptions());
    return true;
}

void RamOptimizerFake::setEntries(const QVariantList& entries) {
    entries_.clear();
    for (const QVariant& value : entries) {
        const QVariantMap map = value.toMap();
        // Entries are taken as given, duplicates and empty paths included; removeExceptions()
        // later drops all that share a path.
        entries_.push_back({map.value(QStringLiteral("path")).toString(), map.value(QStringLiteral("name")).toString()});
    }
    emit exceptionsChanged(exceptions());
}

}  // namespace corvane::harness
