#include "child_process.h"
#include "client/platform/system/file_version.h"
#include "client/platform/system/version_resource.h"
#include "platform_fixture.h"

#include <fstream>

using namespace corvane;

namespace {

std::wstring wide(const std::string& path) {
    return std::wstring(path.begin(), path.end());
}

class FileVersionTest : public PlatformTest {};

TEST_F(FileVersionTest, VersionsAreFourNumbers) {
    const std::pair<std::string, std::string> cases[] = {
        {CORVANE_VERSION_FIXTURE_FULL, "10.0.19041.1"},
        {CORVANE_VERSION_FIXTURE_EMPTY_NAME, "1.0.0.0"},
        {CORVANE_VERSION_FIXTURE_VERSION_ONLY, "2.5.0.7"},
        {CORVANE_LIBRARY_FILE, "5.16.0.0"},  // our own library's note
        {helper_path(), ""},                  // no version resource
        {"/nonexistent/file.so", ""},
    };
    for (const auto& [file, version] : cases) {
        EXPECT_EQ(get_file_version(wide(file)), version) << file;
    }
    EXPECT_TRUE(log().lines().empty()) << "the version reader never logs";
}

TEST_F(FileVersionTest, ProductNameComesFromTheFirstTranslation) {
    EXPECT_EQ(get_file_product_name(wide(CORVANE_VERSION_FIXTURE_FULL)), "Fixture");
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(FileVersionTest, EachMissingPieceIsOneDebugLine) {
    const std::pair<std::string, std::string> cases[] = {
        {helper_path(), "[Processes] GetFileVersionInfoSize failed (1813)"},
        {"/nonexistent/file.so", "[Processes] GetFileVersionInfoSize failed (2)"},
        {CORVANE_VERSION_FIXTURE_VERSION_ONLY, "[Processes] VerQueryValue[1] failed (1813)"},
        {CORVANE_VERSION_FIXTURE_EMPTY_NAME, "[Processes] VerQueryValue[2] failed (1813)"},
    };
    for (const auto& [file, line] : cases) {
        const auto before = log().lines().size();
        EXPECT_EQ(get_file_product_name(wide(file)), "") << file;
        const auto lines = log().lines();
        ASSERT_EQ(lines.size(), before + 1) << file;
        EXPECT_EQ(lines.back().level, Log::Debug);
        EXPECT_EQ(lines.back().text, line);
    }
}

TEST_F(FileVersionTest, MalformedFilesHaveNoResource) {
    TempFolder folder;
    std::ifstream in(CORVANE_VERSION_FIXTURE_FULL, std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(in)), {});
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string bad_table = image;
    bad_table[0x28] = '\xff';  // section headers far past the end
    bad_table[0x2f] = '\x7f';
    const Case cases[] = {
        {"empty", ""},
        {"short", image.substr(0, 30)},
        {"truncated", image.substr(0, image.size() / 3)},
        {"not elf", std::string(4096, 'x')},
        {"bad section table", bad_table},
    };
    for (const auto& c : cases) {
        const auto path = folder.path() / c.name;
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(version_resource_size(path), 0u) << c.name;
        EXPECT_FALSE(read_version_resource(path).has_value()) << c.name;
    }
}

}  // namespace
