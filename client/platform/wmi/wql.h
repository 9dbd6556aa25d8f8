#pragma once
// The subset of WQL the model answers:
//   SELECT * | Prop[, Prop...] FROM Class [WHERE condition]
// where a condition compares a property with a literal (=, <>, !=, <, >, <=,
// >=), tests IS [NOT] NULL, and combines with AND, OR, NOT and parentheses.
// Literals are integers, 'texts' or "texts", TRUE, FALSE and NULL. Texts
// compare without regard to case; a null property matches no comparison.

#include "client/platform/wmi/wmi_object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct WqlLiteral {
    enum class Kind { Null, Integer, Text, Boolean } kind = Kind::Null;
    std::int64_t integer = 0;
    std::wstring text;
    bool boolean = false;
};

struct WqlCondition {
    enum class Kind { Compare, IsNull, And, Or, Not } kind = Kind::Compare;
    std::string property;
    std::string op;            // Compare
    WqlLiteral literal;        // Compare
    bool negated = false;      // IsNull: IS NOT NULL
    std::unique_ptr<WqlCondition> left;
    std::unique_ptr<WqlCondition> right;  // And, Or
};

struct WqlQuery {
    bool all_columns = false;
    std::vector<std::string> columns;
    std::string class_name;
    std::unique_ptr<WqlCondition> where;  // null without WHERE
};

// nullopt for a statement outside the subset.
std::optional<WqlQuery> parse_wql(std::string_view text);
bool wql_matches(const WqlCondition& condition, const WmiObject& object);
// Every property the condition names.
void wql_properties(const WqlCondition& condition, std::vector<std::string>* names);

}  // namespace corvane
