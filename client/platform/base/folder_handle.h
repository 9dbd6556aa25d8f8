#pragma once
// A folder opened once, for code that deletes or reads files in a folder that
// others can write to: the folder itself is opened without following a link
// at its last component, and every lookup, test, open and removal afterwards
// is relative to that descriptor and follows no link inside it. A planted
// link can therefore never make the caller read or delete a file elsewhere.
//
// Names compare as on NTFS: the exact name first, then one that differs only
// in letter case. A name is a single component ("." and ".." and names with
// a slash are refused). Failures leave a Windows error code in last_error().
//
// Threads: one object per thread; distinct objects are independent.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Whether a file name fits a search pattern of '*' (any run) and '?' (one
// character), without regard to case.
bool name_fits_pattern(std::string_view name, std::string_view pattern);
// Whether two file names are equal without regard to case.
bool same_file_name(std::string_view a, std::string_view b);

class FolderHandle {
public:
    struct Entry {
        std::string name;
        bool directory = false;
        std::uint64_t size = 0;  // of the entry itself: a link is not followed
    };

    // The entries of the folder whose names fit a pattern, in the order NTFS
    // keeps them (by their upper-case names), over a descriptor of its own.
    // The names are taken when the listing is made; an entry removed before
    // its turn is passed over.
    class Listing {
    public:
        ~Listing();
        Listing(Listing&& other) noexcept;
        Listing& operator=(Listing&&) = delete;
        Listing(const Listing&) = delete;

        bool is_open() const { return fd_ >= 0; }
        // The next entry; false at the end (last error kErrorNoMoreFiles) or
        // when the folder cannot be read further.
        bool next(Entry& entry);

    private:
        friend class FolderHandle;
        Listing(int folder, std::string_view pattern);

        int fd_ = -1;
        std::vector<std::string> names_;
        std::size_t next_ = 0;
    };

    // Opens the folder; is_open() is false on failure (last error 2 or 3
    // when it is missing, 1921 when it is a link, 5 when it cannot be read).
    explicit FolderHandle(std::filesystem::path path);
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&&) = delete;
    FolderHandle(const FolderHandle&) = delete;

    bool is_open() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }

    // The listing of the fitting entries; !is_open() with the last error
    // when the folder cannot be listed.
    Listing list(std::string_view pattern = "*") const;

    // The name the folder holds for a name: the name itself when it exists,
    // else the first entry equal to it without regard to case; nullopt with
    // kErrorFileNotFound (none) or kErrorInvalidName.
    std::optional<std::string> resolve(std::string_view name) const;
    // Whether the entry exists (a link counts, whatever it points to).
    bool exists(std::string_view name) const;
    // A regular file opened for reading: a descriptor the caller closes, or
    // -1 with the last error. Links, FIFOs, sockets, devices and folders are
    // refused (kErrorAccessDenied) without being read; a FIFO never blocks.
    int open_regular_file(std::string_view name) const;
    // Removes the entry itself: a link goes, never its target. A folder is
    // refused (kErrorAccessDenied).
    bool remove_file(std::string_view name) const;

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace corvane
