#include "client/platform/wmi/wmi_repository.h"

#include "client/platform/model/model_journal.h"
#include "client/platform/model/registry_hive.h"
#include "client/platform/model/service_model.h"
#include "client/platform/wmi/autorecover_mofs.h"

#include <QString>

#include <fstream>

namespace corvane {

namespace {

constexpr const char* kService = "Winmgmt";
constexpr const wchar_t* kCimomKey = L"SOFTWARE\\Microsoft\\Wbem\\CIMOM";
constexpr const wchar_t* kAutorecoverValue = L"Autorecover MOFs";

const char* state_name(WmiRepositoryState state) {
    switch (state) {
    case WmiRepositoryState::Healthy: return "healthy";
    case WmiRepositoryState::Inconsistent: return "inconsistent";
    case WmiRepositoryState::Corrupt: return "corrupt";
    case WmiRepositoryState::MissingClasses: return "missing-classes";
    case WmiRepositoryState::Missing: return "missing";
    }
    return "corrupt";
}

}  // namespace

WmiRepository::WmiRepository(std::filesystem::path wbem_folder, RegistryHive& registry,
                             ServiceModel& services, ModelJournal& journal)
    : wbem_(std::move(wbem_folder)), registry_(registry), services_(services), journal_(journal) {
    std::error_code ec;
    if (!std::filesystem::exists(wbem_, ec)) {
        // A fresh model: Windows comes with a working repository and the list
        // of MOF files to rebuild it from.
        write_state(WmiRepositoryState::Healthy);
        RegistryHandle key;
        if (registry_.open_key(RegistryHiveRoot::LocalMachine, kCimomKey, false, true, true, &key) == 0) {
            const auto list = default_autorecover_mofs();
            registry_.set_value(key, kAutorecoverValue, win::kRegMultiSz, list.data(),
                                static_cast<std::uint32_t>(list.size() * sizeof(char16_t)));
        }
    }
    services_.on_start(kService, [this] {
        if (state() == WmiRepositoryState::Missing) {
            rebuild();
        }
    });
}

WmiRepositoryState WmiRepository::state() const {
    std::lock_guard lock(mutex_);
    const auto folder = wbem_ / "repository";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return WmiRepositoryState::Missing;
    }
    std::ifstream in(folder / "state");
    std::string text;
    std::getline(in, text);
    for (auto candidate : {WmiRepositoryState::Healthy, WmiRepositoryState::Inconsistent,
                           WmiRepositoryState::MissingClasses}) {
        if (text == state_name(candidate)) {
            return candidate;
        }
    }
    // A folder without a readable state is not a repository WMI can load.
    return WmiRepositoryState::Corrupt;
}

void WmiRepository::set_state(WmiRepositoryState state) {
    std::lock_guard lock(mutex_);
    if (state == WmiRepositoryState::Missing) {
        std::error_code ec;
        std::filesystem::remove_all(wbem_ / "repository", ec);
        return;
    }
    write_state(state);
}

void WmiRepository::set_service_damaged(bool damaged) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    std::filesystem::create_directories(wbem_, ec);
    if (damaged) {
        std::ofstream(wbem_ / "service.damaged") << "damaged\n";
    } else {
        std::filesystem::remove(wbem_ / "service.damaged", ec);
    }
}

bool WmiRepository::damaged() const {
    std::error_code ec;
    return std::filesystem::exists(wbem_ / "service.damaged", ec);
}

void WmiRepository::write_state(WmiRepositoryState state) {
    const auto folder = wbem_ / "repository";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream(folder / "state", std::ios::trunc) << state_name(state) << '\n';
}

void WmiRepository::rebuild() {
    std::lock_guard lock(mutex_);
    RegistryHandle key;
    std::uint32_t size = 0;
    const bool has_list =
        registry_.open_key(RegistryHiveRoot::LocalMachine, kCimomKey, false, false, false, &key) == 0 &&
        registry_.query_value(key, kAutorecoverValue, nullptr, nullptr, &size) == 0 && size > 0;
    const auto state = has_list ? WmiRepositoryState::Healthy : WmiRepositoryState::MissingClasses;
    std::error_code ec;
    std::filesystem::remove_all(wbem_ / "repository", ec);
    write_state(state);
    journal_.record(std::string("WMI repository rebuilt: ") + state_name(state));
}

HResult WmiRepository::connect() {
    std::lock_guard lock(mutex_);
    if (damaged()) {
        return win::kCoEServerExecFailure;
    }
    if (!services_.is_running(kService)) {
        const auto result = services_.start(kService);
        if (result != win::kErrorSuccess && result != win::kErrorServiceAlreadyRunning) {
            return win::hresult_from_error(result);
        }
    }
    const auto current = state();
    if (current == WmiRepositoryState::Corrupt || current == WmiRepositoryState::Missing) {
        return win::kWbemEInitializationFailure;
    }
    return win::kSOk;
}

HResult WmiRepository::query() const {
    std::lock_guard lock(mutex_);
    switch (state()) {
    case WmiRepositoryState::Healthy: return win::kSOk;
    case WmiRepositoryState::Inconsistent: return win::kWbemEFailed;
    case WmiRepositoryState::MissingClasses: return win::kWbemEInvalidClass;
    default: return win::kWbemEInitializationFailure;
    }
}

ToolResult WmiRepository::winmgmt(const std::vector<std::string>& args) {
    std::lock_guard lock(mutex_);
    const auto verb = args.empty() ? std::string() : QString::fromStdString(args[0]).toLower().toStdString();
    if (verb == "/salvagerepository" && args.size() <= 2) {
        if (damaged()) {
            return {static_cast<int>(win::kCoEServerExecFailure), "WMI repository salvage failed\n"};
        }
        switch (state()) {
        case WmiRepositoryState::Healthy:
            return {0, "WMI repository is consistent\n"};
        case WmiRepositoryState::Inconsistent:
            write_state(WmiRepositoryState::Healthy);
            journal_.record("WMI repository salvaged");
            return {0, "WMI repository has been salvaged\n"};
        default:
            return {static_cast<int>(win::kWbemEInitializationFailure), "WMI repository salvage failed\n"};
        }
    }
    if (verb == "/resetrepository" && args.size() == 1) {
        if (damaged()) {
            return {static_cast<int>(win::kCoEServerExecFailure), "WMI repository reset failed\n"};
        }
        rebuild();
        return {0, "WMI repository has been reset\n"};
    }
    return {1, "Invalid switch\n"};
}

}  // namespace corvane
