#pragma once
// A small synchronous WMI client: connects to one namespace of the model's
// WMI on construction and runs WQL queries, turning the values into text.
// Lives on one thread's stack for one task; not shared between threads.

#include "client/platform/base/win_constants.h"
#include "client/platform/wmi/wmi_model.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvane {

class WmiClient {
public:
    // Initialises COM for the thread and connects; throws std::runtime_error
    // "IWbemLocator::ConnectServer() returned error 0x........" on failure.
    explicit WmiClient(const std::wstring& name_space);
    ~WmiClient();
    WmiClient(const WmiClient&) = delete;
    WmiClient& operator=(const WmiClient&) = delete;

    // Throws "IWbemServices::ExecQuery() returned error <decimal>". The text
    // is reduced to its low bytes on the way, so queries must be ASCII.
    std::unique_ptr<WmiEnumerator> exec_query(const std::wstring& query);

    // SELECT columns FROM class_expression: one row per object, one text per
    // column in the columns' order (integers in decimal, booleans "1"/"0",
    // empty for anything else or a missing property).
    std::vector<std::vector<std::wstring>> query(const std::vector<std::wstring>& columns,
                                                 const std::wstring& class_expression);

    // The first text value of the property over the rows; empty when none.
    std::wstring query_string(const std::wstring& query, const std::wstring& property);
    std::wstring query_string(const std::string& query, const std::wstring& property);
    // The first 32-bit integer value of the property over the rows; 0 when none.
    std::int32_t query_int(const std::wstring& query, const std::wstring& property);
    std::int32_t query_int(const std::string& query, const std::wstring& property);

    // Every property of the class that has a non-empty first value.
    std::unordered_map<std::string, std::wstring> class_properties(const std::wstring& class_name);

    // The connection, for calls beyond queries (methods, class objects).
    WmiServices& services() { return *services_; }

private:
    WmiModel* locator_ = nullptr;
    std::shared_ptr<WmiServices> services_;
};

}  // namespace corvane
