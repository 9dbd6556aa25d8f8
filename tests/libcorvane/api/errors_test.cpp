#include "libcorvane/api/errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace libcorvane {
namespace {

constexpr const char* kUndefined = "String description of the error is not defined";

TEST(ErrorCodes, KnownCodesHaveTheirTexts) {
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {0, "Operation is completed successfully"},
        {5, "Data or message recevied from remote side is invalid."},
        {30, "Coroutine suspended, resume later"},
        {62, "The resource is marked non-blocking and the requested operation would block."},
        {91, "C++ operator `new` returned nullptr"},
        {94, "Skip Protocol Buffers field"},
        {114, "Too many bridge pools"},
        {116, "Initial routes not found."},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(corvane_error_to_string(c.code), c.text) << c.code;
        EXPECT_EQ(corvane_get_error_string(c.code), corvane_error_to_string(c.code)) << c.code;
    }
}

TEST(ErrorCodes, UnusedNegativeAndLargeCodesGiveTheDefaultText) {
    for (int code : {52, 61, 64, 66, 71, -1, -1000, 117, 1 << 30}) {
        EXPECT_STREQ(corvane_error_to_string(code), kUndefined) << code;
    }
}

// The library returns only codes of its list; each has a text of its own,
// including the two that the first table lacked (a region the app does not
// have, a pool without any usable bridge socket).
TEST(ErrorCodes, EveryCodeTheLibraryReturnsHasItsOwnText) {
    std::set<std::string> seen;
    std::set<int> listed;
    for (const ErrorCode code : kErrorCodes) {
        listed.insert(code);
        const char* text = corvane_error_to_string(code);
        ASSERT_NE(text, nullptr);
        EXPECT_STRNE(text, kUndefined) << code;
        EXPECT_TRUE(seen.insert(text).second) << "duplicate text for " << code;
        EXPECT_EQ(error_text(code), text) << code;
    }
    EXPECT_STREQ(corvane_error_to_string(kRegionNotAllowed), "Region is not allowed for the application");
    EXPECT_STREQ(corvane_error_to_string(kNoSocket), "No bridge socket available");
    // Every code of 0..116 but the five unused ones is on the list.
    const std::set<int> unused = {52, 61, 64, 66, 71};
    for (int code = 0; code <= kLastErrorCode; ++code) {
        EXPECT_NE(listed.count(code) != 0, unused.count(code) != 0) << code;
    }
    EXPECT_EQ(kRegionNotAllowed, 31);
    EXPECT_EQ(kNoSocket, 90);
}

TEST(ErrorValue, DefaultIsSuccessAndStaticTextIsKept) {
    Error ok;
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(ok.message(), nullptr);

    static const char kText[] = "static";
    Error e(kText);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.message(), kText);
}

TEST(ErrorValue, MoveLeavesSourceAsSuccessAndMessageSurvivesIt) {
    Error moved;
    {
        Error source(std::string("built at run time, long enough to live on the heap"));
        moved = std::move(source);
        EXPECT_TRUE(source.ok());
    }
    EXPECT_STREQ(moved.message(), "built at run time, long enough to live on the heap");

    Error small(std::string("sso"));
    Error target(std::move(small));
    EXPECT_TRUE(small.ok());
    EXPECT_STREQ(target.message(), "sso");
}

TEST(ErrorValue, CopyPointsAtItsOwnStorage) {
    Error a(std::string("copied"));
    Error b(a);
    EXPECT_STREQ(b.message(), "copied");
    EXPECT_NE(a.message(), b.message());
    Error c;
    c = b;
    EXPECT_STREQ(c.message(), "copied");
    EXPECT_NE(c.message(), b.message());
}

TEST(ErrorValue, EmptyRuntimeTextIsStillAFailure) {
    Error e{std::string()};
    EXPECT_FALSE(e.ok());
    EXPECT_STREQ(e.message(), "");
}

TEST(ErrorValue, FormatsPlaceholders) {
    EXPECT_STREQ(Error::from_code("Cannot generate bridge pool descriptor", kTooManyBridgePools)
                     .message(),
                 "Cannot generate bridge pool descriptor: Too many bridge pools");
    EXPECT_STREQ(Error::format("{} of {}", 3, std::string("four")).message(), "3 of four");
    EXPECT_STREQ(Error::format("missing {} {}", 1).message(),
                 "Cannot format error string due to exception");
}

}  // namespace
}  // namespace libcorvane
