/*
 * Keeps each recorded action in memory and appends it, with a UTC timestamp, to the journal file.
 */
#include "client/platform/model/model_journal.h"

#include "client/log/log.h"

#include <QDateTime>

#include <fstream>

namespace corvane {

ModelJournal::ModelJournal(std::filesystem::path file) : file_(std::move(file)) {}

void ModelJournal::record(const std::string& action) {
    {
        // Held over both the list and the file, so their order agrees; logging waits until it is
        // released.
        std::lock_guard lock(mutex_);
        entries_.push_back(action);
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        std::ofstream out(file_, std::ios::app);
        out << QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString() << ' '
            << action << '\n';
    }
    if (Log::enabled()) {
        Log::info("[SystemModel] " + action);
    }
}

std::vector<std::string> ModelJournal::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

}  // namespace corvane
