#include "client/apps/wildcard_mask.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace corvane;

namespace {

TEST(WildcardMask, Matching) {
    struct Case {
        const char16_t* mask;
        const char16_t* text;
        bool matches;
    };
    const Case cases[] = {
        {u"", u"", true},
        {u"", u"anything.exe", true},
        // Without an asterisk the mask is a prefix.
        {u"client.exe", u"client.exe", true},
        {u"client.exe", u"client.exe.old", true},
        {u"client.exe", u"my-client.exe", false},
        {u"client.exe", u"client.ex", false},
        {u"*", u"", true},
        {u"*", u"x", true},
        {u"*.exe", u"game.exe", true},
        {u"*.exe", u".exe", true},
        {u"*.exe", u"game.exe.bak", false},
        {u"launcher*", u"launcher", true},
        {u"launcher*", u"launcher-x64.exe", true},
        {u"launcher*", u"the-launcher", false},
        {u"a*b", u"ab", true},
        {u"a*b", u"axxb", true},
        {u"a*b", u"ba", false},
        // Prefix and suffix are tested on the whole text independently.
        {u"ab*ba", u"aba", true},
        {u"ab*ba", u"ab", false},
        // Exact per code unit: no case folding, no other wildcard.
        {u"Client*", u"client.exe", false},
        {u"a?c", u"abc", false},
        {u"a?c", u"a?c", true},
        {u"[ab]*", u"[ab].exe", true},
        {u"\u00e9*", u"\u00e9lite.exe", true},
    };
    for (const auto& c : cases) {
        const WildcardMask mask{std::u16string(c.mask)};
        EXPECT_EQ(mask.matches(c.text), c.matches)
            << "mask " << std::string(c.mask, c.mask + std::char_traits<char16_t>::length(c.mask)) << " text "
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    }
}

TEST(WildcardMask, MoreThanOneAsteriskIsRefusedWithTheMaskInTheMessage) {
    for (const char16_t* text : {u"a*b*c", u"**"}) {
        try {
            WildcardMask mask{std::u16string(text)};
            FAIL() << "accepted";
        } catch (const std::logic_error& e) {
            const std::u16string shown(text);
            EXPECT_EQ(std::string(e.what()),
                      "Multiple asterisk (*) is not supported: " + std::string(shown.begin(), shown.end()));
        }
    }
    // Non-ASCII code units keep only their low byte in the message.
    try {
        WildcardMask mask{std::u16string(u"\u0141*\u0141*")};
        FAIL() << "accepted";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Multiple asterisk (*) is not supported: \x41*\x41*");
    }
}

TEST(WildcardMask, CopiesAndMovesOwnTheirText) {
    // Short texts live inside the string object: views copied from another
    // mask would point into that other object.
    auto original = std::make_unique<WildcardMask>(std::u16string(u"ab*yz"));
    WildcardMask copy(*original);
    WildcardMask assigned{std::u16string(u"other")};
    assigned = *original;
    original.reset();
    EXPECT_TRUE(copy.matches(u"ab-yz"));
    EXPECT_FALSE(copy.matches(u"ab-y"));
    EXPECT_TRUE(assigned.matches(u"abyz"));

    WildcardMask moved(std::move(copy));
    EXPECT_TRUE(moved.matches(u"ab--yz"));
    WildcardMask target{std::u16string(u"x*")};
    target = std::move(moved);
    EXPECT_TRUE(target.matches(u"ab--yz"));
    EXPECT_FALSE(target.matches(u"x1"));

    auto& self = target;
    target = self;
    EXPECT_TRUE(target.matches(u"abyz"));
}

}  // namespace
