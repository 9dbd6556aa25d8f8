/*
 * Drives the static log calls and the file writer and compares exact output. The log is shared by
 * the whole process: a test creates it, adds writers and sends messages through the static
 * functions, and the fixture removes it afterwards, so no test inherits another's writers.
 * Recorders turn calls on a writer into strings, which makes the order across writers visible. The
 * file tests skip the shared log, build the writer directly on temporary paths and read the result
 * back.
 */
#include "client/log/file_log.h"
#include "client/log/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

using namespace corvane;

namespace {

// Borrows the vector, so several recorders can append to one list and show who was called first.
struct Recorder : Log::Writer {
    explicit Recorder(std::vector<std::string>* out, std::string name) : out(out), name(std::move(name)) {}
    void write(int level, const std::string& message) override {
        // Level 1 with the text Restart proxy, sent to the writer console, is kept as
        // console:1:Restart proxy.
        out->push_back(name + ":" + std::to_string(level) + ":" + message);
    }
    void flush() override { out->push_back(name + ":flush"); }
    std::vector<std::string>* out;
    std::string name;
};

// Fails for one text only, so the same writer can let a later message through.
struct Throwing : Log::Writer {
    void write(int, const std::string& message) override {
        if (message == "boom") throw std::runtime_error("writer failed");
    }
};

class LogTest : public ::testing::Test {
protected:
    void TearDown() override { Log::reset_for_tests(); }
};

TEST_F(LogTest, NothingHappensWithoutALog) {
    EXPECT_FALSE(Log::enabled());
    Log::warning("dropped");  // must not crash
}

// ctest runs this test once without CORVANE_TRACE_PACKETS and once with it
// set to 1.
TEST_F(LogTest, PacketTraceNeedsTheLogAndTheSwitch) {
    const char* value = std::getenv("CORVANE_TRACE_PACKETS");
    const bool asked = value != nullptr && std::string(value) == "1";
    EXPECT_FALSE(Log::packet_trace_enabled());  // no log
    Log::create();
    EXPECT_EQ(Log::packet_trace_enabled(), asked);
}

TEST_F(LogTest, LastWriterAddedReceivesFirstAndFlushFollowsEachWrite) {
    std::vector<std::string> lines;
    auto log = Log::create();
    log->add_writer(std::make_shared<Recorder>(&lines, "file"));
    log->add_writer(std::make_shared<Recorder>(&lines, "console"));
    ASSERT_TRUE(Log::enabled());

    // The true argument brings the flush entries; calls without it record none in the other tests.
    Log::warning("Restart proxy", true);
    EXPECT_EQ(lines, (std::vector<std::string>{"console:1:Restart proxy", "console:flush",
                                               "file:1:Restart proxy", "file:flush"}));
}

TEST_F(LogTest, ThrowingWriterStopsTheWalkForThatMessageOnly) {
    std::vector<std::string> lines;
    auto log = Log::create();
    log->add_writer(std::make_shared<Recorder>(&lines, "behind"));
    // Added last and therefore called first, so its exception keeps the message from the recorder
    // behind it.
    log->add_writer(std::make_shared<Throwing>());

    Log::info("boom");
    EXPECT_TRUE(lines.empty());
    Log::info("fine");
    EXPECT_EQ(lines, std::vector<std::string>{"behind:3:fine"});
}

TEST_F(LogTest, SecondCreateKeepsTheLogAndSaysSo) {
    std::vector<std::string> lines;
    auto first = Log::create();
    first->add_writer(std::make_shared<Recorder>(&lines, "w"));
    // The existing writers stay attached, which is why the first recorder receives the level 0
    // complaint.
    auto second = Log::create();
    EXPECT_EQ(first, second);
    EXPECT_EQ(lines, std::vector<std::string>{"w:0:Log has been already created"});
}

TEST_F(LogTest, FormatsPositionallyAndDropsBrokenFormats) {
    std::vector<std::string> lines;
    Log::create()->add_writer(std::make_shared<Recorder>(&lines, "w"));
    Log::debug(boost::format("[Proxy] %1% of %2%") % 1 % "two");
    // A format with a missing argument throws when it is turned into text, and the caller must not
    // see that exception.
    Log::debug(boost::format("[Proxy] %1% of %2%") % 1);  // too few arguments
    EXPECT_EQ(lines, std::vector<std::string>{"w:4:[Proxy] 1 of two"});
}

TEST(LogLevels, NamesIncludingThePaddedInfoAndUnknown) {
    EXPECT_STREQ(Log::level_name(0), "Error");
    EXPECT_STREQ(Log::level_name(2), "Notice");
    EXPECT_STREQ(Log::level_name(3), "Info ");
    EXPECT_STREQ(Log::level_name(7), "???");
    EXPECT_STREQ(Log::level_name(-1), "???");
}

TEST(FileLogStamp, HoursMinutesSecondsMilliseconds) {
    // Stamps count units of 100 nanoseconds, 10,000 to the millisecond.
    constexpr std::int64_t ms = 10'000;
    EXPECT_EQ(FileLog::stamp(1'250 * ms), "00:00:01.250");
    // 3,725,042 ms is 3,600,000 + 120,000 + 5,000 + 42, one hour, two minutes, five seconds and 42
    // ms.
    EXPECT_EQ(FileLog::stamp(3'725'042 * ms), "01:02:05.042");
    // Hours neither wrap at 24 nor stop at two digits.
    EXPECT_EQ(FileLog::stamp(100LL * 3600 * 1000 * ms), "100:00:00.000");
}

TEST(FileLogFile, WritesStampedLinesAndTruncatesOnOpen) {
    const auto path = std::filesystem::temp_directory_path() / ("corvane_file_log_" + std::to_string(::getpid()));
    {
        std::ofstream(path) << "old content\n";
    }
    std::int64_t now = 0;
    {
        // The clock reads now by reference, so the assignment below decides the time on the lines.
        FileLog log(path, 0, [&] { return now; });
        now = (3 * 60 + 7) * 10'000'000LL + 42 * 10'000;
        log.write(Log::Info, "Start proxy");
        log.write(Log::Notice, "n");
        log.write(7, "odd");
    }
    // Read only after the scope above has destroyed the log.
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(),
              "00:03:07.042 [Info ] Start proxy\n00:03:07.042 [Notice] n\n00:03:07.042 [???] odd\n");
    std::filesystem::remove(path);
}

TEST(FileLogFile, RefusesToWriteThroughALink) {
    const auto dir = std::filesystem::temp_directory_path() / ("corvane_file_log_link_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto target = dir / "elsewhere";
    std::ofstream(target) << "keep\n";
    std::filesystem::create_symlink(target, dir / "client.log");
    // The constructor has to refuse by itself, since opening for writing would already empty the
    // link's target.
    EXPECT_THROW(FileLog(dir / "client.log", 0), std::runtime_error);
    std::ifstream in(target);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "keep");
    std::filesystem::remove_all(dir);
}

TEST(FileLogFile, UnopenableFileThrowsItsText) {
    try {
        FileLog log("/nonexistent-dir/client.log", 0);
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot open /nonexistent-dir/client.log in write mode");
    }
}

}  // namespace
