#include "client/platform/wmi/wql.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

std::vector<WmiObject> objects() {
    return {
        WmiObject{"C", {{"Id", std::int32_t{1}}, {"Name", std::wstring(L"Ethernet")}, {"Up", true}, {"Note", {}}}},
        WmiObject{"C", {{"Id", std::int32_t{2}}, {"Name", std::wstring(L"wlan")}, {"Up", false}, {"Note", std::wstring(L"x")}}},
        WmiObject{"C", {{"Id", std::int32_t{-3}}, {"Name", std::wstring(L"loopback")}, {"Up", true}, {"Note", {}}}},
    };
}

std::vector<int> matching(const std::string& where) {
    const auto query = parse_wql("SELECT * FROM C WHERE " + where);
    EXPECT_TRUE(query.has_value()) << where;
    std::vector<int> ids;
    if (!query) return ids;
    for (const auto& object : objects()) {
        if (wql_matches(*query->where, object)) {
            ids.push_back(std::get<std::int32_t>(*object.get("id")));
        }
    }
    return ids;
}

TEST(WqlTest, ConditionsSelectTheRightObjects) {
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"Up=1", {1, -3}},
        {"Up = TRUE", {1, -3}},
        {"Up=0", {2}},
        {"Id > 1", {2}},
        {"Id <= -3", {-3}},
        {"Id <> 2", {1, -3}},
        {"Id != 2", {1, -3}},
        {"Name='ETHERNET'", {1}},
        {"name = \"wlan\"", {2}},
        {"Name < 'm'", {1, -3}},
        {"Note IS NULL", {1, -3}},
        {"Note IS NOT NULL", {2}},
        {"Note = NULL", {1, -3}},
        {"Note = 'x'", {2}},
        {"Up=1 AND Id>0 OR Id=2", {1, 2}},
        {"Up=1 AND (Id>0 OR Id=2)", {1}},
        {"NOT Up=1", {2}},
        {"NOT (Id=1 OR Id=2)", {-3}},
        {"Id = '2'", {2}},
        {"Name = 2", {}},
    };
    for (const auto& [where, ids] : cases) {
        EXPECT_EQ(matching(where), ids) << where;
    }
}

TEST(WqlTest, ReadsColumnsClassAndOptionalCondition) {
    const auto all = parse_wql("select * from Win32_ComputerSystem");
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->all_columns);
    EXPECT_EQ(all->class_name, "Win32_ComputerSystem");
    EXPECT_EQ(all->where, nullptr);

    const auto some = parse_wql("SELECT GroupComponent,PartComponent FROM Win32_LogicalDiskRootDirectory");
    ASSERT_TRUE(some);
    EXPECT_EQ(some->columns, (std::vector<std::string>{"GroupComponent", "PartComponent"}));
}

TEST(WqlTest, RejectsStatementsOutsideTheSubset) {
    for (const char* text : {"", "SELECT FROM C", "SELECT * C", "SELECT * FROM", "SELECT * FROM C WHERE",
                             "SELECT * FROM C WHERE Id", "SELECT * FROM C WHERE Id = 'open", "SELECT * FROM C WHERE (Id=1",
                             "SELECT * FROM C WHERE Id < NULL", "SELECT * FROM C extra", "SELECT * FROM C WHERE Id ! 1",
                             "DELETE FROM C", "SELECT * FROM WHERE"}) {
        EXPECT_FALSE(parse_wql(text).has_value()) << text;
    }
}

}  // namespace
