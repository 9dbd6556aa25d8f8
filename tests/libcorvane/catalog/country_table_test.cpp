#include "libcorvane/catalog/country_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace libcorvane {
namespace {

TEST(CountryTable, MapsCodesToTheirContinent) {
    const struct {
        std::string code;
        std::uint8_t continent;
    } cases[] = {
        {"US", 1}, {"VI", 1}, {"AG", 1},   // first and last of a block
        {"BR", 2}, {"VE", 2},
        {"RU", 4}, {"XK", 4}, {"GB", 4},
        {"TR", 8}, {"CY", 8}, {"AM", 8}, {"AZ", 8}, {"GE", 8}, {"XX", 8}, {"YE", 8},
        {"EG", 16}, {"ZW", 16}, {"AO", 16},
        {"AU", 32}, {"WS", 32}, {"NZ", 32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(country_code_to_continent(c.code), c.continent) << c.code;
    }
}

TEST(CountryTable, AnythingButAListedTwoLetterCodeIsUnknown) {
    const std::string cases[] = {
        "AQ", "ZZ", "us", "Us", "", "U", "USA", std::string("\0\0", 2), std::string("U\0", 2),
        std::string("\0U", 2), " US",
    };
    for (const auto& code : cases) {
        EXPECT_EQ(country_code_to_continent(code), 0) << '"' << code << '"';
    }
}

// Sweeps every pair of capitals: catches a dropped, duplicated or misfiled code.
TEST(CountryTable, HoldsTheExpectedNumberOfCodesPerContinent) {
    std::map<int, int> per_continent;
    for (char first = 'A'; first <= 'Z'; ++first) {
        for (char second = 'A'; second <= 'Z'; ++second) {
            const char code[] = {first, second};
            const std::uint8_t bit = country_code_to_continent(std::string_view(code, 2));
            if (bit != 0) {
                ++per_continent[bit];
            }
        }
    }
    const std::map<int, int> expected = {{1, 43}, {2, 14}, {4, 52}, {8, 58}, {16, 58}, {32, 25}};
    EXPECT_EQ(per_continent, expected);
}

}  // namespace
}  // namespace libcorvane
