#include "client/platform/base/last_error.h"
#include "client/platform/base/win_api_error.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

struct ErrorCase {
    std::uint32_t last_error;
    std::string message;
    std::string text;
};

TEST(WinApiErrorTest, CarriesTheLastErrorInItsTextAndCode) {
    const ErrorCase cases[] = {
        {5, "Failed to increase process priority", "Failed to increase process priority (error 5)"},
        {5, "", " (error 5)"},
        // Codes past the signed range print unsigned.
        {0x80000005u, "Cannot open", "Cannot open (error 2147483653)"},
        {0, "No error", "No error (error 0)"},
    };
    for (const auto& c : cases) {
        set_last_error(c.last_error);
        const WinApiError error(c.message);
        EXPECT_EQ(error.what(), c.text);
        EXPECT_EQ(error.code(), c.last_error);

        const WinApiError copy = error;  // thrown errors are copied
        EXPECT_STREQ(copy.what(), error.what());
        EXPECT_EQ(copy.code(), c.last_error);
    }
}

TEST(WinApiErrorTest, IsARuntimeError) {
    set_last_error(2);
    try {
        throw WinApiError("Cannot open process 7 with access rights 1024");
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot open process 7 with access rights 1024 (error 2)");
    }
}

}  // namespace
