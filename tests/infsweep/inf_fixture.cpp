/*
 * Builds the folder tree one test case runs on, inside a temporary folder that goes away with the
 * fixture, and reads back what a run left there. The constructor makes just the configuration
 * folder and the one outside the model, so a case without an INF folder is possible; the calls
 * that add entries create it. Snapshots and access times are then taken before and after the run
 * and compared by the caller. Entries are judged by their own status, so a link is recorded as a
 * link and not followed.
 */
#include "inf_fixture.h"

#include <sys/socket.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// The provider's name occurs once, between the quotes of the last line; the other sections refer
// to it as %Provider%. It is inserted as it stands, without escaping.
std::string inf_text(std::string_view provider) {
    std::string text =
        "; Copyright (c) network adapter package\r\n"
        "[Version]\r\n"
        "Signature   = \"$WINDOWS NT$\"\r\n"
        "Class       = NetService\r\n"
        "Provider    = %Provider%\r\n"
        "DriverVer   = 06/21/2023,3.4.9.0\r\n"
        "\r\n"
        "[Manufacturer]\r\n"
        "%Provider% = Models,NTamd64\r\n"
        "\r\n"
        "[Strings]\r\n"
        "Provider = \"";
    text += provider;
    text += "\"\r\n";
    return text;
}

// Each byte is followed by a zero byte, which is right for ASCII only: "In" becomes 49 00 6E 00.
std::string utf16le(std::string_view ascii) {
    std::string units;
    for (char c : ascii) {
        units.push_back(c);
        units.push_back('\0');
    }
    return units;
}

// The mark takes two bytes, so unit n of the text starts at byte 2 + 2n.
std::string utf16_inf(std::string_view provider) {
    return "\xFF\xFE" + utf16le(inf_text(provider));
}

// The blank takes one byte, so unit n starts at byte 1 + 2n, and a reader stepping in pairs from
// the start never lines up with the text.
std::string odd_utf16_inf(std::string_view provider) {
    return " " + utf16le(inf_text(provider));
}

InfFixture::InfFixture(const std::string& config_name) {
    if (!temporary_.isValid()) {
        throw std::runtime_error("no temporary folder");
    }
    base_ = temporary_.path().toStdString();
    // The name is taken as UTF-8, so a case can use letters beyond ASCII in the path.
    config_ = base_ / fs::u8path(config_name);
    fs::create_directories(config_);
    fs::create_directories(outside());
}

void InfFixture::create_inf() {
    fs::create_directories(inf());
}

void InfFixture::file(const std::string& name, std::string_view content) {
    create_inf();
    // Written by length and not up to a zero byte, since the UTF-16 texts are full of them.
    std::ofstream(inf() / name, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

void InfFixture::folder(const std::string& name) {
    create_inf();
    fs::create_directory(inf() / name);
}

// The target is stored as given: a relative one such as "oem20.inf" resolves inside the INF
// folder.
void InfFixture::link(const std::string& name, const fs::path& target) {
    create_inf();
    fs::create_symlink(target, inf() / name);
}

void InfFixture::fifo(const std::string& name) {
    create_inf();
    if (::mkfifo((inf() / name).c_str(), 0644) != 0) {
        throw std::runtime_error("mkfifo failed");
    }
}

void InfFixture::socket(const std::string& name) {
    create_inf();
    const auto path = (inf() / name).string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must fit with its closing zero: with the 108 bytes Linux gives sun_path, 107
    // characters are the most.
    if (path.size() >= sizeof address.sun_path) {
        throw std::runtime_error("socket path too long: " + path);
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding is what creates the entry in the folder; it stays there after the descriptor is
    // closed.
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    if (bound != 0) {
        throw std::runtime_error("cannot bind " + path);
    }
}

fs::path InfFixture::outside_file(const std::string& name, std::string_view content) {
    const auto path = outside() / name;
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    return path;
}

// Creates the root but not the INF folder. A second call replaces the word of the first.
void InfFixture::knob(const std::string& word) {
    fs::create_directories(root());
    std::ofstream(root() / "pnputil.knob") << word << '\n';
}

std::map<std::string, std::string> InfFixture::snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    std::error_code error;
    // A missing folder, a plain file and a link to a folder all give an empty map, the same as an
    // empty folder.
    if (!fs::is_directory(fs::symlink_status(folder, error))) {
        return entries;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        const auto name = entry.path().filename().string();
        if (fs::is_symlink(status)) {
            entries[name] = "link:" + fs::read_symlink(entry.path()).string();
        } else if (fs::is_directory(status)) {
            entries[name] = "folder";
        } else if (fs::is_fifo(status)) {
            entries[name] = "fifo";
        } else if (fs::is_socket(status)) {
            entries[name] = "socket";
        } else {
            // FIFOs must be sorted out before this point, as opening one for reading waits for a
            // writer. The read can also move the file's access time, so access times have to be
            // fetched before a snapshot.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            entries[name] = "file:" + content.str();
        }
    }
    return entries;
}

namespace {

// Seconds since the epoch, in September 2001 and thus well before the change time of a file the
// fixture has just made.
constexpr long long kAgedAccess = 1'000'000'000;

template <typename Visit>
void each_regular_file(const fs::path& folder, Visit visit) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error))) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (fs::is_regular_file(entry.symlink_status())) {
            visit(entry.path());
        }
    }
}

}  // namespace

void InfFixture::age_access_times(const fs::path& folder) {
    each_regular_file(folder, [](const fs::path& path) {
        // The first entry is the access time, the second the modification time, which is left as
        // it was.
        const timespec times[2] = {{kAgedAccess, 0}, {0, UTIME_OMIT}};
        if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
            throw std::runtime_error("cannot set the access time of " + path.string());
        }
    });
}

std::map<std::string, long long> InfFixture::access_times(const fs::path& folder) {
    std::map<std::string, long long> times;
    each_regular_file(folder, [&times](const fs::path& path) {
        struct stat status {};
        // Reads the metadata only, so the check does not itself move the time it reports.
        if (::lstat(path.c_str(), &status) == 0) {
            times[path.filename().string()] = status.st_atim.tv_sec;
        }
    });
    return times;
}

std::vector<std::string> InfFixture::journal() const {
    std::vector<std::string> entries;
    std::ifstream in(root() / "actions.log");
    std::string line;
    while (std::getline(in, line)) {
        // Cuts at the first blank: "T pnputil x" gives "pnputil x". A line without a blank is kept
        // whole, and a missing log gives no entries.
        const auto blank = line.find(' ');
        entries.push_back(blank == std::string::npos ? line : line.substr(blank + 1));
    }
    return entries;
}
