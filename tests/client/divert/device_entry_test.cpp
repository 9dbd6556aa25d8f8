// The drivers' device entries as start-up reads them: only a regular file
// of at most 64 KiB is an entry; anything else is refused with a short line,
// and no value is quoted in full.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "client/divert/device_entry.h"
#include "client/divert/netfilter_driver_setup.h"
#include "client/divert/packet_filter_bridge.h"
#include "client/log/log.h"
#include "client/platform/model/system_model.h"
#include "tests/client/divert/divert_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(DeviceEntry, OnlyASmallRegularFileIsAnEntry) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path root = dir.path().toStdString();
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::optional<std::size_t> size;  // read: the text's size
        std::string error;                // refused: the reason
    };
    const std::string too_large = "larger than the 65536 bytes an entry may hold";
    const Case cases[] = {
        {"no entry", [](const fs::path&) {}, std::nullopt, ""},
        {"a few settings", [](const fs::path& p) { write_file(p, "queue-number = 5\n"); }, 17, ""},
        {"empty", [](const fs::path& p) { write_file(p, ""); }, 0, ""},
        {"exactly the limit", [](const fs::path& p) { write_file(p, std::string(64 * 1024, '#')); }, 65536, ""},
        {"a link to a regular file",
         [&](const fs::path& p) {
             write_file(root / "target", "tap-client = tapc\n");
             fs::create_symlink(root / "target", p);
         },
         18, ""},
        {"one byte over", [](const fs::path& p) { write_file(p, std::string(64 * 1024 + 1, '#')); }, std::nullopt,
         too_large + " (65537 bytes)"},
        {"100 MB", [](const fs::path& p) {
             write_file(p, "");
             fs::resize_file(p, 100u << 20);
         },
         std::nullopt, too_large + " (104857600 bytes)"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, std::nullopt,
         "not a regular file"},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); }, std::nullopt, "not a regular file"},
        // Opening a pipe must not wait for a writer.
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, std::nullopt,
         "not a regular file"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path entry = root / ("entry" + std::to_string(n++));
        c.make(entry);
        std::string error = "stale";
        const auto text = device_entry::read(entry, &error);
        EXPECT_EQ(text.has_value(), c.size.has_value());
        if (text && c.size) EXPECT_EQ(text->size(), *c.size);
        EXPECT_EQ(error, c.error);
    }
}

TEST(DeviceEntry, QuotesKeepToSixtyFourCharacters) {
    EXPECT_EQ(device_entry::quoted(""), "\"\"");
    EXPECT_EQ(device_entry::quoted(std::string(64, 'a')), "\"" + std::string(64, 'a') + "\"");
    EXPECT_EQ(device_entry::quoted(std::string(65, 'a')), "\"" + std::string(64, 'a') + "...\"");
}

// What start-up logs for a bad entry of either driver: one Error line that
// names the entry and the reason, short however large the entry is.
TEST(DeviceEntry, BothDriversRefuseABadEntryInOneShortLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path root = dir.path().toStdString();
    SystemModel::set_root(root / "system");
    auto& log = divert_test::LogRecorder::fresh();
    Log::create();
    const std::string huge(60000, 'x');
    const std::string cut = "\"" + std::string(64, 'x') + "...\"";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string packet_filter, netfilter;  // the reasons each driver gives
    };
    const std::string too_large = "larger than the 65536 bytes an entry may hold (104857600 bytes)";
    const Case cases[] = {
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file",
         "not a regular file"},
        {"100 MB",
         [](const fs::path& p) {
             write_file(p, "");
             fs::resize_file(p, 100u << 20);
         },
         too_large, too_large},
        {"a huge value", [&](const fs::path& p) { write_file(p, "tap-client = " + huge + "\ntap-network = n\n"); },
         "line 1: " + cut + " is not a device name", "line 1: unknown key \"tap-client\""},
        {"a huge key", [&](const fs::path& p) { write_file(p, huge + " = 1\n"); }, "line 1: unknown key " + cut,
         "line 1: unknown key " + cut},
        {"a huge queue number", [&](const fs::path& p) { write_file(p, "queue-number = " + huge + "\n"); },
         "line 1: unknown key \"queue-number\"", "line 1: " + cut + " is not a queue number (0 to 65533)"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path entry = root / ("entry" + std::to_string(n++));
        c.make(entry);
        log.take();
        PacketFilterBridge bridge(entry);
        EXPECT_FALSE(bridge.start());
        NetFilterDriverSetup netfilter(entry);
        EXPECT_FALSE(netfilter.start());
        std::vector<std::string> errors;
        for (const auto& line : log.take()) {
            if (line.level == Log::Error) errors.push_back(line.text);
        }
        const std::vector<std::string> expected = {
            "[Proxy] Packet filter device entry " + entry.string() + ", " + c.packet_filter,
            "[Proxy] NetFilter device entry " + entry.string() + ", " + c.netfilter};
        EXPECT_EQ(errors, expected);
    }
    SystemModel::set_root({});
}

}  // namespace
}  // namespace corvane
