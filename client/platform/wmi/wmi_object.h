#pragma once
// One WMI object as the model hands it out: a class name and its properties
// in the class's order. Values are null, 32-bit integers (as WMI delivers
// uint32 and sint32), texts or booleans; larger integers travel as text, as
// WMI sends them.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace corvane {

using WmiValue = std::variant<std::monostate, std::int32_t, std::wstring, bool>;

struct WmiObject {
    std::string class_name;
    std::vector<std::pair<std::string, WmiValue>> properties;

    // The property of that name (matched without regard to case), or null.
    const WmiValue* get(std::string_view name) const;
};

}  // namespace corvane
