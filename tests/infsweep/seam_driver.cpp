// The cleaner as the program runs it, with one system call made to fail:
// for the failures a fixture folder cannot produce. Usage: seam_driver <seam>
//   inf-undeletable    deleting an INF file fails (access denied)
//   enumeration-fails  the search fails after its first entry (I/O error)
//   launch-no-instance pnputil "starts" but reports an instance value of 32
//   redirection-fails  the file-system redirection cannot be turned off

#include "client/platform/base/console_prompt.h"
#include "client/platform/base/folder_handle.h"
#include "client/platform/base/last_error.h"
#include "client/platform/model/pnputil_model.h"
#include "tools/infsweep/infsweep.h"
#include "tools/infsweep/linux_sweep_system.h"

#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace Corvane;
namespace win = corvane::win;

class SeamFolder final : public SweepFolder {
public:
    SeamFolder(std::unique_ptr<SweepFolder> inner, std::string seam) : inner_(std::move(inner)), seam_(std::move(seam)) {}

    bool find_next_file(FindData& data) override {
        if (seam_ == "enumeration-fails") {
            corvane::set_last_error(win::kErrorIoDevice);
            return false;
        }
        return inner_->find_next_file(data);
    }
    int create_file(const std::string& name) override { return inner_->create_file(name); }
    bool read_file(int file, std::span<std::byte> buffer, std::size_t* read) override {
        return inner_->read_file(file, buffer, read);
    }
    void close_handle(int file) override { inner_->close_handle(file); }
    bool path_file_exists(const std::string& name) override { return inner_->path_file_exists(name); }
    bool delete_file(const std::string& name) override {
        if (seam_ == "inf-undeletable" && corvane::name_fits_pattern(name, "*.inf")) {
            corvane::set_last_error(win::kErrorAccessDenied);
            return false;
        }
        return inner_->delete_file(name);
    }

private:
    std::unique_ptr<SweepFolder> inner_;
    std::string seam_;
};

class SeamSystem final : public LinuxSweepSystem {
public:
    explicit SeamSystem(std::string seam) : seam_(std::move(seam)) {}

    std::unique_ptr<SweepFolder> find_first_file(const std::string& folder, const std::string& pattern,
                                                 FindData& data) override {
        auto search = LinuxSweepSystem::find_first_file(folder, pattern, data);
        return search ? std::make_unique<SeamFolder>(std::move(search), seam_) : nullptr;
    }
    bool disable_fs_redirection(void** old_value) override {
        if (seam_ == "redirection-fails") {
            corvane::set_last_error(win::kErrorInvalidFunction);
            return false;
        }
        return LinuxSweepSystem::disable_fs_redirection(old_value);
    }
    bool shell_execute(ShellExecuteInfo& info) override {
        if (seam_ == "launch-no-instance") {
            info.inst_app = 32;
            return true;
        }
        return LinuxSweepSystem::shell_execute(info);
    }

private:
    std::string seam_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string seam = argc == 2 ? argv[1] : "";
    if (seam != "inf-undeletable" && seam != "enumeration-fails" && seam != "launch-no-instance" &&
        seam != "redirection-fails") {
        std::cerr << "usage: seam_driver inf-undeletable|enumeration-fails|launch-no-instance|redirection-fails\n";
        return 2;
    }
    corvane::Prompt::install(std::make_shared<corvane::ConsolePrompt>());
    corvane::PnpUtilModel::register_tool();
    SeamSystem system(seam);
    return run_infsweep(system, std::cout);
}
