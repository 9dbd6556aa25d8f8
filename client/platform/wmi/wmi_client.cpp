#include "client/platform/wmi/wmi_client.h"

#include "client/platform/base/com.h"
#include "client/platform/base/wide_text.h"

#include <set>
#include <stdexcept>

namespace corvane {

namespace {

std::wstring widen(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (unsigned char c : text) {
        wide.push_back(static_cast<wchar_t>(c));
    }
    return wide;
}

}  // namespace

WmiClient::WmiClient(const std::wstring& name_space) {
    initialize_com();
    locator_ = &WmiModel::instance();
    const HResult result = locator_->connect(name_space, &services_);
    if (win::failed(result)) {
        locator_ = nullptr;
        throw std::runtime_error("IWbemLocator::ConnectServer() returned error " + hresult_to_hex(result));
    }
}

WmiClient::~WmiClient() {
    services_.reset();
    locator_ = nullptr;
}

std::unique_ptr<WmiEnumerator> WmiClient::exec_query(const std::wstring& query) {
    std::unique_ptr<WmiEnumerator> enumerator;
    const HResult result = services_->exec_query(low_bytes(query), &enumerator);
    if (win::failed(result)) {
        throw std::runtime_error("IWbemServices::ExecQuery() returned error " + std::to_string(result));
    }
    return enumerator;
}

std::vector<std::vector<std::wstring>> WmiClient::query(const std::vector<std::wstring>& columns,
                                                        const std::wstring& class_expression) {
    std::wstring statement = L"SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        statement += (i == 0 ? L"" : L",") + columns[i];
    }
    statement += L" FROM " + class_expression;
    auto enumerator = exec_query(statement);

    std::vector<std::vector<std::wstring>> rows;
    WmiObject object;
    while (enumerator->next(&object)) {
        auto& row = rows.emplace_back();
        for (const auto& column : columns) {
            const auto* value = object.get(low_bytes(column));
            std::wstring text;
            if (value != nullptr) {
                if (const auto* number = std::get_if<std::int32_t>(value)) {
                    text = std::to_wstring(*number);
                } else if (const auto* string = std::get_if<std::wstring>(value)) {
                    text = *string;
                } else if (const auto* flag = std::get_if<bool>(value)) {
                    text = *flag ? L"1" : L"0";
                }
            }
            row.push_back(std::move(text));
        }
    }
    return rows;
}

std::wstring WmiClient::query_string(const std::wstring& query, const std::wstring& property) {
    auto enumerator = exec_query(query);
    const auto name = low_bytes(property);
    WmiObject object;
    while (enumerator->next(&object)) {
        const auto* value = object.get(name);
        if (value != nullptr && std::holds_alternative<std::wstring>(*value)) {
            return std::get<std::wstring>(*value);
        }
    }
    return {};
}

std::wstring WmiClient::query_string(const std::string& query, const std::wstring& property) {
    return query_string(widen(query), property);
}

std::int32_t WmiClient::query_int(const std::wstring& query, const std::wstring& property) {
    auto enumerator = exec_query(query);
    const auto name = low_bytes(property);
    WmiObject object;
    while (enumerator->next(&object)) {
        const auto* value = object.get(name);
        if (value != nullptr && std::holds_alternative<std::int32_t>(*value)) {
            return std::get<std::int32_t>(*value);
        }
    }
    return 0;
}

std::int32_t WmiClient::query_int(const std::string& query, const std::wstring& property) {
    return query_int(widen(query), property);
}

std::unordered_map<std::string, std::wstring> WmiClient::class_properties(const std::wstring& class_name) {
    std::shared_ptr<const WmiClassDefinition> definition;
    const HResult result = services_->get_object(low_bytes(class_name), &definition);
    if (win::failed(result)) {
        throw std::runtime_error("IWbemServices::GetObject() failed with error " + std::to_string(result));
    }
    std::set<std::string> names;
    for (const auto& property : definition->properties) {
        if (!property.empty()) {
            names.insert(property);
        }
    }
    std::unordered_map<std::string, std::wstring> values;
    for (const auto& name : names) {
        auto value = query_string("SELECT " + name + " FROM " + low_bytes(class_name), widen(name));
        if (!value.empty()) {
            values.emplace(name, std::move(value));
        }
    }
    return values;
}

}  // namespace corvane
