#include "tools/infsweep/infsweep.h"

#include "client/platform/base/last_error.h"
#include "tools/infsweep/destructor.h"
#include "tools/infsweep/driver_names.h"

#include <QString>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace Corvane {

namespace {

namespace win = corvane::win;

constexpr const char* kSearchPattern = "oem*.inf";
constexpr const char* kFatalCaption = "Cannot delete cached NDIS-driver";
constexpr const char* kPnfCaption = "Cannot delete precompiled INF";

// Standard output as the two streams the cleaner writes: 8-bit texts (each
// byte one character of the 8-bit code page, Latin-1 here) and wide texts
// (file names and paths, UTF-8 already). Both come out as UTF-8, in call
// order, each line flushed.
class Console {
public:
    explicit Console(std::ostream& out) : out_(out) {}

    void narrow_line(const std::string& text) {
        const auto utf8 = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
        out_.write(utf8.constData(), utf8.size());
        end_line();
    }

    void wide_line(const std::string& text) {
        out_ << text;
        end_line();
    }

private:
    void end_line() {
        out_ << '\n';
        out_.flush();
    }

    std::ostream& out_;
};

// A path in an 8-bit message: each UTF-16 unit reduced to its low byte.
std::string narrowed(const std::string& path) {
    const auto text = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar unit : text) {
        bytes.push_back(static_cast<char>(unit.unicode() & 0xFF));
    }
    return bytes;
}

// Deletes a file of the folder (given by its full path and its name there)
// and reports it; throws when it cannot. Callers test first that it exists.
void delete_file(SweepFolder& folder, const std::string& path, const std::string& name, Console& console) {
    if (!folder.delete_file(name)) {
        const auto error = corvane::last_error();
        throw std::runtime_error("Cannot delete file \"" + narrowed(path) + "\" (error " + std::to_string(error) +
                                 ")");
    }
    console.wide_line("Deleted: " + path);
}

// Runs pnputil on the package and waits for it; throws when it did not start.
void run_pnputil(SweepSystem& system, const std::string& windows_folder, const std::string& package) {
    ShellExecuteInfo info;
    info.file = windows_folder + "/System32/pnputil.exe";
    info.parameters = {"/delete-driver", package};
    if (!system.shell_execute(info)) {
        const auto error = corvane::last_error();
        throw std::runtime_error("Cannot execute process (GLE=" + std::to_string(error) +
                                 ", hInst=" + std::to_string(static_cast<std::int32_t>(info.inst_app)) + ")");
    }
    if (static_cast<std::int32_t>(info.inst_app) <= 32) {
        throw std::runtime_error("Cannot execute process (hInst=" +
                                 std::to_string(static_cast<std::int32_t>(info.inst_app)) + ")");
    }
    system.wait_for_process(*info.process);
    // The exit code is pnputil's own business: what counts is what it leaves.
    info.process.reset();
}

// One listed file: read it, and when it names a driver of ours, have pnputil
// delete its package and remove what is left of it.
void sweep_file(SweepSystem& system, SweepFolder& folder, const std::string& windows_folder,
                const std::string& inf_folder, const FindData& data, std::vector<std::byte>& buffer,
                Console& console) {
    console.wide_line("Found: " + data.file_name);
    const auto path = inf_folder + "/" + data.file_name;
    const int file = folder.create_file(data.file_name);
    if (file < 0) {
        console.wide_line("Cannot open file " + data.file_name);
        return;
    }
    Destructor file_guard([&folder, file] { folder.close_handle(file); });
    // One read of the listed size into a zero-filled buffer (only the part
    // the read did not fill needs the zeros).
    buffer.resize(static_cast<std::size_t>(data.file_size));
    std::size_t read = 0;
    if (!folder.read_file(file, buffer, &read)) {
        console.wide_line("Cannot read file " + data.file_name);
        return;
    }
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(std::min(read, buffer.size())), buffer.end(), std::byte{0});
    folder.close_handle(file);
    file_guard.released = true;

    // The whole buffer counts, whatever the read reported.
    if (!holds_driver_name(buffer)) {
        return;
    }
    console.narrow_line("It's a file of Corvane, delete...");

    void* redirection = nullptr;
    if (system.disable_fs_redirection(&redirection)) {
        Destructor redirection_guard([&system, &redirection] { system.revert_fs_redirection(redirection); });
        run_pnputil(system, windows_folder, data.file_name);
    }

    if (folder.path_file_exists(data.file_name)) {
        delete_file(folder, path, data.file_name, console);
    }
    if (path.size() > 3) {
        const auto pnf_path = path.substr(0, path.size() - 3) + "pnf";
        const auto pnf_name = pnf_path.substr(inf_folder.size() + 1);
        if (folder.path_file_exists(pnf_name)) {
            try {
                delete_file(folder, pnf_path, pnf_name, console);
            } catch (const std::runtime_error& error) {
                system.message_box(error.what(), kPnfCaption);
            }
        } else {
            console.wide_line("Precompiled INF was not created");
        }
    }
}

}  // namespace

int run_infsweep(SweepSystem& system, std::ostream& out) {
    Console console(out);
    try {
        std::optional<std::string> windows_folder;
        const auto result = system.get_windows_folder(windows_folder);
        if (result != win::kSOk || !windows_folder) {
            throw std::runtime_error("Cannot get Windows directory, error " +
                                     std::to_string(result != win::kSOk ? result : 0));
        }
        const auto inf_folder = *windows_folder + "/inf";

        FindData data;
        auto search = system.find_first_file(inf_folder, kSearchPattern, data);
        if (!search) {
            const auto error = corvane::last_error();
            if (error != win::kErrorFileNotFound && error != win::kErrorPathNotFound) {
                // The folder is there but cannot be read: not the same as empty.
                throw std::runtime_error("Cannot enumerate files (error" + std::to_string(error) + ")");
            }
            console.narrow_line("No INF-files found");
            return 0;
        }
        Destructor search_guard([&search] { search.reset(); });

        std::vector<std::byte> buffer;
        do {
            if (data.directory) {
                continue;
            }
            sweep_file(system, *search, *windows_folder, inf_folder, data, buffer, console);
        } while (search->find_next_file(data));

        const auto error = corvane::last_error();
        if (error != win::kErrorNoMoreFiles) {
            throw std::runtime_error("Cannot enumerate files (error" + std::to_string(error) + ")");
        }
        return 0;
    } catch (const std::exception& error) {
        console.narrow_line(std::string("Error: ") + error.what());
        system.message_box(error.what(), kFatalCaption);
        return 1;
    }
}

}  // namespace Corvane
