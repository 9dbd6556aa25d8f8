#include "client/platform/wmi/wmi_object.h"

#include <QString>

namespace corvane {

const WmiValue* WmiObject::get(std::string_view name) const {
    const auto wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (const auto& [property, value] : properties) {
        if (QString::fromStdString(property).compare(wanted, Qt::CaseInsensitive) == 0) {
            return &value;
        }
    }
    return nullptr;
}

}  // namespace corvane
