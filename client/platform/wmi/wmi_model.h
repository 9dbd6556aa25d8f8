#pragma once
// The model's WMI service: namespaces with their classes, each class a list
// of properties, a provider of its instances and its methods. Whether a
// connection or query succeeds follows the repository's health
// (WmiRepository). The host classes are registered at first use; later
// subsystems register theirs with register_class. Thread-safe.

#include "client/platform/base/win_constants.h"
#include "client/platform/wmi/wmi_object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct WmiClassDefinition {
    std::string name;
    // The class's own (non-system) properties, in its order.
    std::vector<std::string> properties;
    std::function<std::vector<WmiObject>()> instances;
    // Method name -> action on the target instance, returning the method's
    // return value.
    std::map<std::string, std::function<std::uint32_t(const WmiObject& target)>> methods;
};

// The objects of one query, handed out one at a time.
class WmiEnumerator {
public:
    explicit WmiEnumerator(std::vector<WmiObject> objects) : objects_(std::move(objects)) {}
    // False when no object is left.
    bool next(WmiObject* object);

private:
    std::vector<WmiObject> objects_;
    std::size_t position_ = 0;
};

class WmiModel;

// A connection to one namespace.
class WmiServices {
public:
    WmiServices(WmiModel& model, std::wstring name_space) : model_(model), namespace_(std::move(name_space)) {}

    HResult exec_query(std::string_view wql, std::unique_ptr<WmiEnumerator>* result);
    HResult get_object(std::string_view class_name, std::shared_ptr<const WmiClassDefinition>* definition);
    // Runs a method on the instance an object path names, such as
    // Win32_NetworkAdapter.DeviceID="3"; the method's own return value goes
    // to return_value when given.
    HResult exec_method(std::string_view object_path, std::string_view method, std::uint32_t* return_value);

private:
    WmiModel& model_;
    std::wstring namespace_;
};

class WmiModel {
public:
    static WmiModel& instance();

    void register_class(std::wstring_view name_space, WmiClassDefinition definition);
    HResult connect(std::wstring_view name_space, std::shared_ptr<WmiServices>* services);

    std::shared_ptr<const WmiClassDefinition> find_class(std::wstring_view name_space, std::string_view name) const;

private:
    WmiModel();

    static std::string key(std::wstring_view text);
    static std::string key(std::string_view text);

    mutable std::mutex mutex_;
    // namespace key -> class key -> definition
    std::map<std::string, std::map<std::string, std::shared_ptr<const WmiClassDefinition>>> namespaces_;
};

}  // namespace corvane
