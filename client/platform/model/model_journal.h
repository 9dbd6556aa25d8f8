#pragma once
// The record of what the model did in place of a host change (a restart, an
// adapter switched off, a memory purge, ...): kept in memory, appended to a
// file in the model's folder and logged. Thread-safe.

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {

class ModelJournal {
public:
    explicit ModelJournal(std::filesystem::path file);

    void record(const std::string& action);
    // The actions recorded since this journal was made, oldest first.
    std::vector<std::string> entries() const;

private:
    mutable std::mutex mutex_;
    std::filesystem::path file_;
    std::vector<std::string> entries_;
};

}  // namespace corvane
