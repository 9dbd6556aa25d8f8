#include "client/platform/base/folder_handle.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"
#include "platform_fixture.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

using namespace corvane;
namespace fs = std::filesystem;

namespace {

void write(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string read_all(int fd) {
    std::string content;
    char chunk[256];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) {
        content.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

void bind_socket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

class FolderHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = temp_.path() / "inf";
        outside_ = temp_.path() / "outside";
        fs::create_directories(folder_);
        fs::create_directories(outside_);
    }

    TempFolder temp_;
    fs::path folder_;
    fs::path outside_;
};

TEST_F(FolderHandleTest, KeepsActingOnTheFolderItOpenedWhenThePathIsBent) {
    write(folder_ / "oem1.inf", "ours");
    write(outside_ / "oem1.inf", "someone else's");
    const FolderHandle handle(folder_);
    ASSERT_TRUE(handle.is_open());

    // The folder moves away and a link to another folder takes its place.
    fs::rename(folder_, temp_.path() / "moved");
    fs::create_directory_symlink(outside_, folder_);

    const int file = handle.open_regular_file("oem1.inf");
    ASSERT_GE(file, 0);
    EXPECT_EQ(read_all(file), "ours");
    auto listing = handle.list("*.inf");
    FolderHandle::Entry entry;
    ASSERT_TRUE(listing.next(entry));
    EXPECT_EQ(entry.size, 4u);
    ASSERT_TRUE(handle.remove_file("oem1.inf"));
    EXPECT_FALSE(fs::exists(temp_.path() / "moved" / "oem1.inf"));
    EXPECT_TRUE(fs::exists(outside_ / "oem1.inf"));
}

TEST_F(FolderHandleTest, OpensOnlyAFolderThatIsNoLink) {
    write(temp_.path() / "plain", "x");
    fs::create_directory_symlink(outside_, temp_.path() / "link");
    const struct {
        fs::path path;
        std::uint32_t error;
    } cases[] = {
        {temp_.path() / "missing", win::kErrorPathNotFound},
        {temp_.path() / "plain", win::kErrorPathNotFound},
        {temp_.path() / "link", win::kErrorCantResolveFilename},
    };
    for (const auto& c : cases) {
        const FolderHandle handle(c.path);
        EXPECT_FALSE(handle.is_open()) << c.path;
        EXPECT_EQ(last_error(), c.error) << c.path;
        EXPECT_FALSE(handle.list().is_open()) << c.path;
        EXPECT_FALSE(handle.exists("anything")) << c.path;
    }
}

TEST_F(FolderHandleTest, ReadsOnlyRegularFilesAndNeverThroughALink) {
    write(outside_ / "target.inf", "outside");
    write(folder_ / "plain.inf", "inside");
    fs::create_symlink(outside_ / "target.inf", folder_ / "link.inf");
    ASSERT_EQ(::mkfifo((folder_ / "fifo.inf").c_str(), 0644), 0);  // a read would block
    bind_socket(folder_ / "socket.inf");
    fs::create_directory(folder_ / "folder.inf");

    const FolderHandle handle(folder_);
    const struct {
        const char* name;
        std::uint32_t error;  // 0: opens
    } cases[] = {
        {"plain.inf", 0},
        {"PLAIN.INF", 0},
        {"link.inf", win::kErrorAccessDenied},
        {"fifo.inf", win::kErrorAccessDenied},
        {"socket.inf", win::kErrorAccessDenied},
        {"folder.inf", win::kErrorAccessDenied},
        {"missing.inf", win::kErrorFileNotFound},
        {"../outside/target.inf", win::kErrorInvalidName},
        {"..", win::kErrorInvalidName},
        {"", win::kErrorInvalidName},
    };
    for (const auto& c : cases) {
        const int file = handle.open_regular_file(c.name);
        if (c.error == 0) {
            ASSERT_GE(file, 0) << c.name;
            EXPECT_EQ(read_all(file), "inside") << c.name;
        } else {
            EXPECT_EQ(file, -1) << c.name;
            EXPECT_EQ(last_error(), c.error) << c.name;
        }
    }
}

TEST_F(FolderHandleTest, RemovesALinkItselfButNoFolder) {
    write(outside_ / "target.inf", "outside");
    fs::create_symlink(outside_ / "target.inf", folder_ / "link.inf");
    fs::create_directory(folder_ / "folder.pnf");
    const FolderHandle handle(folder_);

    EXPECT_TRUE(handle.exists("link.inf"));
    ASSERT_TRUE(handle.remove_file("link.inf"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder_ / "link.inf")));
    EXPECT_TRUE(fs::exists(outside_ / "target.inf"));

    EXPECT_FALSE(handle.remove_file("folder.pnf"));
    EXPECT_EQ(last_error(), win::kErrorAccessDenied);
    EXPECT_TRUE(fs::is_directory(folder_ / "folder.pnf"));
    EXPECT_FALSE(handle.remove_file("gone.pnf"));
    EXPECT_EQ(last_error(), win::kErrorFileNotFound);
}

TEST_F(FolderHandleTest, NamesMatchExactlyFirstThenWithoutCase) {
    write(folder_ / "Oem1.inf", "mixed");
    write(folder_ / "OEM1.INF", "upper");
    write(folder_ / "OEM10.PNF", "precompiled");
    const FolderHandle handle(folder_);

    EXPECT_EQ(handle.resolve("Oem1.inf"), "Oem1.inf");
    EXPECT_EQ(handle.resolve("OEM1.INF"), "OEM1.INF");
    EXPECT_EQ(handle.resolve("oem10.pnf"), "OEM10.PNF");
    EXPECT_EQ(handle.resolve("oem10.inf"), std::nullopt);
    ASSERT_TRUE(handle.remove_file("OEM10.pnf"));
    EXPECT_FALSE(fs::exists(folder_ / "OEM10.PNF"));
}

TEST_F(FolderHandleTest, ListsFittingEntriesInUpperCaseOrder) {
    for (const char* name : {"oem2.inf", "OEM10.INF", "oem1.INF", "oem1.inf.bak", "xoem3.inf", "oem.txt", "gone.inf"}) {
        write(folder_ / name, name);
    }
    fs::create_directory(folder_ / "oem9.inf");
    fs::create_symlink(outside_, folder_ / "oem8.inf");
    write(folder_ / "oem5.inf", "removed after listing");
    const FolderHandle handle(folder_);

    auto listing = handle.list("oem*.inf");
    ASSERT_TRUE(listing.is_open());
    fs::remove(folder_ / "oem5.inf");
    std::vector<std::pair<std::string, bool>> seen;
    FolderHandle::Entry entry;
    while (listing.next(entry)) {
        seen.emplace_back(entry.name, entry.directory);
    }
    EXPECT_EQ(last_error(), win::kErrorNoMoreFiles);
    // A link to a folder is listed as what it is: no folder.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{
                        {"oem1.INF", false}, {"OEM10.INF", false}, {"oem2.inf", false},
                        {"oem8.inf", false}, {"oem9.inf", true}}));
    EXPECT_TRUE(name_fits_pattern("OEM12.Inf", "oem*.inf"));
    EXPECT_FALSE(name_fits_pattern("oem12.inf.bak", "oem*.inf"));
    EXPECT_TRUE(name_fits_pattern("oem.inf", "oem*.inf"));
}

}  // namespace
