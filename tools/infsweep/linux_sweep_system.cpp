#include "tools/infsweep/linux_sweep_system.h"

#include "client/platform/base/folder_handle.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/prompt.h"
#include "client/platform/model/system_model.h"

#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace Corvane {

namespace {

using corvane::FolderHandle;
namespace win = corvane::win;

// What a launch that failed reports in hInstApp (file not found).
constexpr std::intptr_t kSeErrFileNotFound = 2;
// What a successful launch reports in it.
constexpr std::intptr_t kLaunched = 42;

class LinuxSweepFolder final : public SweepFolder {
public:
    LinuxSweepFolder(FolderHandle folder, FolderHandle::Listing listing)
        : folder_(std::move(folder)), listing_(std::move(listing)) {}

    bool find_next_file(FindData& data) override {
        FolderHandle::Entry entry;
        if (!listing_.next(entry)) {
            return false;
        }
        data = FindData{std::move(entry.name), entry.directory, entry.size};
        return true;
    }

    int create_file(const std::string& name) override { return folder_.open_regular_file(name); }

    bool read_file(int file, std::span<std::byte> buffer, std::size_t* read) override {
        ssize_t count;
        do {
            count = ::read(file, buffer.data(), buffer.size());
        } while (count < 0 && errno == EINTR);
        if (count < 0) {
            corvane::set_last_error(corvane::error_from_errno(errno));
            return false;
        }
        *read = static_cast<std::size_t>(count);
        return true;
    }

    void close_handle(int file) override { ::close(file); }

    bool path_file_exists(const std::string& name) override { return folder_.exists(name); }

    bool delete_file(const std::string& name) override { return folder_.remove_file(name); }

private:
    FolderHandle folder_;
    FolderHandle::Listing listing_;
};

}  // namespace

corvane::HResult LinuxSweepSystem::get_windows_folder(std::optional<std::string>& path) {
    const auto folder = corvane::SystemModel::windows_folder();
    if (!folder.is_absolute()) {
        return win::hresult_from_error(win::kErrorPathNotFound);
    }
    // A model that was never set up has no Windows folder yet: the lookup
    // still names it, and the INF folder is simply missing. A root that
    // cannot hold one (a file on the way, a loop) fails the lookup.
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (!S_ISDIR(status.st_mode)) {
            return win::hresult_from_error(win::kErrorPathNotFound);
        }
    } else if (errno != ENOENT) {
        return win::hresult_from_error(corvane::error_from_errno(errno));
    }
    path = folder.string();
    return win::kSOk;
}

std::unique_ptr<SweepFolder> LinuxSweepSystem::find_first_file(const std::string& folder, const std::string& pattern,
                                                               FindData& data) {
    FolderHandle handle(folder);
    if (!handle.is_open()) {
        return nullptr;
    }
    auto listing = handle.list(pattern);
    if (!listing.is_open()) {
        return nullptr;
    }
    auto search = std::make_unique<LinuxSweepFolder>(std::move(handle), std::move(listing));
    if (!search->find_next_file(data)) {
        if (corvane::last_error() == win::kErrorNoMoreFiles) {
            corvane::set_last_error(win::kErrorFileNotFound);
        }
        return nullptr;
    }
    return search;
}

bool LinuxSweepSystem::disable_fs_redirection(void** old_value) {
    // A 64-bit Linux process sees one file system: nothing to turn off.
    *old_value = nullptr;
    return true;
}

bool LinuxSweepSystem::revert_fs_redirection(void*) {
    return true;
}

bool LinuxSweepSystem::shell_execute(ShellExecuteInfo& info) {
    info.process = corvane::CommandRunner::current()->start({info.file, info.parameters});
    if (!info.process) {
        const auto error = corvane::last_error();
        info.inst_app = kSeErrFileNotFound;
        corvane::set_last_error(error);
        return false;
    }
    info.inst_app = kLaunched;
    return true;
}

void LinuxSweepSystem::wait_for_process(corvane::RunningCommand& process) {
    while (!process.wait_for(std::chrono::hours(24))) {
    }
}

void LinuxSweepSystem::message_box(const std::string& text, const std::string& caption) {
    corvane::Prompt::current()->message_box({QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())),
                                             QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                                             corvane::MessageBoxIcon::Error, corvane::MessageBoxButtons::Ok});
}

}  // namespace Corvane
