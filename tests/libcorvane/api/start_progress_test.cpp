// The start-progress query: stage texts, the download share and size texts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/start_progress.h"
#include "libcorvane/webservice/download_progress.h"

namespace libcorvane {
namespace {

struct Progress {
    std::string text;
    bool has_text;
    int percent;
};

Progress query() {
    _CORVANE_START_PROGRESS p;
    std::memset(&p, 0x55, sizeof p);
    EXPECT_EQ(corvane_get_start_progress(&p), kSuccess);
    return {p.text ? std::string(p.text, p.length) : std::string(), p.text != nullptr, p.percent};
}

TEST(StartProgress, SizeTexts) {
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0 B"},          {1023, "1023 B"},     {1024, "1 KB"},         {1536, "1.5 KB"},
        {3072, "3 KB"},      {1048000, "1023 KB"}, {1048576, "1 MB"},      {5 * 1048576 + 524288, "5.5 MB"},
        {1073741824, "1 GB"}, {4294967295ull, "4 GB"}, {1099511627776ull, "1 TB"}, {3298534883328ull, "3 TB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(format_size_text(bytes), text) << bytes;
    }
}

TEST(StartProgress, StagesAndTheDownloadShare) {
    reset_start_stage();
    EXPECT_EQ(query().text, "Initialization");
    EXPECT_EQ(query().percent, 0);

    raise_start_stage(start_stage::kAuthentication);
    raise_start_stage(start_stage::kAuthenticationEnvironment);  // never goes down
    EXPECT_EQ(query().text, "Authentication");
    EXPECT_EQ(query().percent, 10);

    raise_start_stage(start_stage::kLoadingRoutes);
    store_download_expected(0);
    store_download_received(0);
    EXPECT_EQ(query().text, "Loading magic routes");
    EXPECT_EQ(query().percent, 17);

    store_download_expected(3072);
    store_download_received(1536);
    EXPECT_EQ(query().text, "Loading magic routes: 1.5 KB of 3 KB");
    EXPECT_EQ(query().percent, 48);

    // A long download moves the bar from 17 to 79, never back.
    int last = 0;
    store_download_expected(50000000);
    for (std::uint64_t received = 0; received <= 50000000; received += 1250000) {
        store_download_received(received);
        const int percent = query().percent;
        EXPECT_GE(percent, last);
        last = percent;
    }
    EXPECT_EQ(last, 79);

    const std::pair<int, const char*> fixed[] = {
        {start_stage::kDecompress, "Decompress initial data"},
        {start_stage::kDeserialize, "Deserialize initial data"},
        {start_stage::kGeoInformation, "Unpack geo information"},
        {start_stage::kApplications, "Unpack applications"},
        {start_stage::kServers, "Unpack available servers"},
        {start_stage::kCompleted, "Completed"},
    };
    for (const auto& [stage, text] : fixed) {
        raise_start_stage(stage);
        const Progress p = query();
        EXPECT_EQ(p.text, text);
        EXPECT_EQ(p.percent, stage);
    }
    reset_start_stage();
    raise_start_stage(50);  // no such stage: no text
    EXPECT_FALSE(query().has_text);
    EXPECT_EQ(query().percent, 50);
    reset_start_stage();
}

}  // namespace
}  // namespace libcorvane
