#include "client/platform/wmi/wmi_model.h"

#include "client/platform/base/wide_text.h"
#include "client/platform/model/system_model.h"
#include "client/platform/wmi/wmi_host_classes.h"
#include "client/platform/wmi/wmi_repository.h"
#include "client/platform/wmi/wql.h"

#include <QString>

namespace corvane {

bool WmiEnumerator::next(WmiObject* object) {
    if (position_ >= objects_.size()) {
        return false;
    }
    *object = std::move(objects_[position_++]);
    return true;
}

WmiModel::WmiModel() {
    register_host_classes(*this);
}

WmiModel& WmiModel::instance() {
    static WmiModel model;
    return model;
}

std::string WmiModel::key(std::wstring_view text) {
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

std::string WmiModel::key(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

void WmiModel::register_class(std::wstring_view name_space, WmiClassDefinition definition) {
    std::lock_guard lock(mutex_);
    const auto class_key = key(std::string_view(definition.name));
    namespaces_[key(name_space)][class_key] = std::make_shared<const WmiClassDefinition>(std::move(definition));
}

std::shared_ptr<const WmiClassDefinition> WmiModel::find_class(std::wstring_view name_space,
                                                               std::string_view name) const {
    std::lock_guard lock(mutex_);
    const auto ns = namespaces_.find(key(name_space));
    if (ns == namespaces_.end()) {
        return nullptr;
    }
    const auto found = ns->second.find(key(name));
    return found == ns->second.end() ? nullptr : found->second;
}

HResult WmiModel::connect(std::wstring_view name_space, std::shared_ptr<WmiServices>* services) {
    const auto health = SystemModel::wmi_repository().connect();
    if (win::failed(health)) {
        return health;
    }
    {
        std::lock_guard lock(mutex_);
        if (namespaces_.count(key(name_space)) == 0) {
            return win::kWbemEInvalidNamespace;
        }
    }
    *services = std::make_shared<WmiServices>(*this, std::wstring(name_space));
    return win::kSOk;
}

HResult WmiServices::exec_query(std::string_view wql, std::unique_ptr<WmiEnumerator>* result) {
    const auto health = SystemModel::wmi_repository().query();
    if (win::failed(health)) {
        return health;
    }
    const auto query = parse_wql(wql);
    if (!query) {
        return win::kWbemEInvalidQuery;
    }
    const auto definition = model_.find_class(namespace_, query->class_name);
    if (!definition) {
        return win::kWbemEInvalidClass;
    }
    if (query->where) {
        std::vector<std::string> named;
        wql_properties(*query->where, &named);
        for (const auto& name : named) {
            bool known = false;
            for (const auto& property : definition->properties) {
                known = known || QString::fromStdString(property).compare(QString::fromStdString(name),
                                                                          Qt::CaseInsensitive) == 0;
            }
            if (!known) {
                return win::kWbemEInvalidQuery;
            }
        }
    }
    std::vector<WmiObject> objects;
    for (auto& object : definition->instances ? definition->instances() : std::vector<WmiObject>{}) {
        if (!query->where || wql_matches(*query->where, object)) {
            objects.push_back(std::move(object));
        }
    }
    *result = std::make_unique<WmiEnumerator>(std::move(objects));
    return win::kSOk;
}

HResult WmiServices::get_object(std::string_view class_name,
                                std::shared_ptr<const WmiClassDefinition>* definition) {
    const auto health = SystemModel::wmi_repository().query();
    if (win::failed(health)) {
        return health;
    }
    auto found = model_.find_class(namespace_, class_name);
    if (!found) {
        return win::kWbemENotFound;
    }
    *definition = std::move(found);
    return win::kSOk;
}

HResult WmiServices::exec_method(std::string_view object_path, std::string_view method,
                                 std::uint32_t* return_value) {
    // Class.Key="value" or Class.Key=value
    const auto dot = object_path.find('.');
    const auto eq = object_path.find('=');
    if (dot == std::string_view::npos || eq == std::string_view::npos || eq < dot) {
        return win::kWbemEInvalidQuery;
    }
    const auto class_name = object_path.substr(0, dot);
    const auto key_name = object_path.substr(dot + 1, eq - dot - 1);
    auto key_value = object_path.substr(eq + 1);
    if (key_value.size() >= 2 && key_value.front() == '"' && key_value.back() == '"') {
        key_value = key_value.substr(1, key_value.size() - 2);
    }
    std::shared_ptr<const WmiClassDefinition> definition;
    const auto found = get_object(class_name, &definition);
    if (win::failed(found)) {
        return found;
    }
    std::function<std::uint32_t(const WmiObject&)> action;
    for (const auto& [name, candidate] : definition->methods) {
        if (QString::fromStdString(name).compare(QString::fromUtf8(method.data(), static_cast<qsizetype>(method.size())),
                                                 Qt::CaseInsensitive) == 0) {
            action = candidate;
        }
    }
    if (!action) {
        return win::kWbemEInvalidMethod;
    }
    const auto wanted = QString::fromUtf8(key_value.data(), static_cast<qsizetype>(key_value.size()));
    for (const auto& object : definition->instances ? definition->instances() : std::vector<WmiObject>{}) {
        const auto* value = object.get(key_name);
        if (value == nullptr) {
            continue;
        }
        QString text;
        if (const auto* s = std::get_if<std::wstring>(value)) {
            text = QString::fromStdWString(*s);
        } else if (const auto* n = std::get_if<std::int32_t>(value)) {
            text = QString::number(*n);
        }
        if (text.compare(wanted, Qt::CaseInsensitive) == 0) {
            const auto result = action(object);
            if (return_value != nullptr) {
                *return_value = result;
            }
            return win::kSOk;
        }
    }
    return win::kWbemENotFound;
}

}  // namespace corvane
