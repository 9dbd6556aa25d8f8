#pragma once
// The health of the model's WMI: the Winmgmt service and its repository, the
// folder Windows\system32\wbem\repository on the model's C: drive. The
// repository's state is kept in that folder, so it lasts between runs and a
// deleted folder is a deleted repository. The repairs act as on Windows:
//   - a salvage ("winmgmt /salvagerepository") makes an inconsistent
//     repository consistent;
//   - a repository found missing when the service starts, or a reset
//     ("winmgmt /resetrepository"), is rebuilt from the MOF files listed in
//     the registry value "Autorecover MOFs" (a fresh model has Windows'
//     list); without that list the rebuilt repository lacks the system classes;
//   - a damaged WMI service (the marker file wbem\service.damaged) is beyond
//     every repair.
// Thread-safe.

#include "client/platform/base/win_constants.h"
#include "client/platform/model/model_command_runner.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {

class ModelJournal;
class RegistryHive;
class ServiceModel;

enum class WmiRepositoryState {
    Healthy,
    Inconsistent,    // connects; queries fail
    Corrupt,         // connections fail
    MissingClasses,  // connects; the system classes are not registered
    Missing,         // the repository folder is gone
};

class WmiRepository {
public:
    WmiRepository(std::filesystem::path wbem_folder, RegistryHive& registry, ServiceModel& services,
                  ModelJournal& journal);

    WmiRepositoryState state() const;
    // Fixtures and tests: puts the repository into a state.
    void set_state(WmiRepositoryState state);
    void set_service_damaged(bool damaged);

    // What connecting gives: starts the service on demand as Windows does.
    HResult connect();
    // What a query gives once connected.
    HResult query() const;

    ToolResult winmgmt(const std::vector<std::string>& arguments);

private:
    void write_state(WmiRepositoryState state);
    void rebuild();
    bool damaged() const;

    std::filesystem::path wbem_;
    RegistryHive& registry_;
    ServiceModel& services_;
    ModelJournal& journal_;
    mutable std::recursive_mutex mutex_;
};

}  // namespace corvane
