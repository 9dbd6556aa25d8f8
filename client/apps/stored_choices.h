#pragma once
// The choices of an app kept in the table `apps` of the settings store's
// file (one row per app and property name), and the one table that names
// them. Load reads each row into StoredChoices through the table and save
// writes a field of StoredChoices through it, so the name and the value type
// of a property are the same both ways. Names the table does not hold are
// the app's dynamic properties, stored and restored as they are.
//
// Threads: any; the table is constant.

#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

namespace corvane {

struct StoredChoices {
    bool enabled = false;
    int tcp_connection_tcp = 0;
    int tcp_connection_udp = 0;
    int udp_connection_tcp = 0;
    int udp_connection_udp = 0;
    // Applied as they are; absent leaves the app's own value.
    std::optional<bool> prefer_local_bridges;
    std::optional<bool> prefer_ipv6_routes;
    std::optional<bool> proxify_launcher;
    std::optional<bool> overlay;
    bool automatic = false;
    std::string continent_alias;
    int region_id = 0;
    std::string region_name;
    int cs_id = 0;
    std::string cs_name;
    std::string fs_group;
    std::string fs_alias;
    std::string fs_name;
    std::string fs_country;

    bool operator==(const StoredChoices&) const = default;
};

// One property of the table: its row name and the field it fills.
struct StoredProperty {
    using Field = std::variant<bool StoredChoices::*, int StoredChoices::*, std::string StoredChoices::*,
                               std::optional<bool> StoredChoices::*>;

    const char* name;
    Field field;

    // Puts a stored value into its field.
    void read(StoredChoices& choices, const QVariant& value) const;
    // The field's value as it is stored; null for an absent optional.
    QVariant write(const StoredChoices& choices) const;
};

// Every property, in the order they are listed. A field read under two names
// (an older one too) is written under the first.
std::span<const StoredProperty> stored_properties();
// The property stored under the name, or null.
const StoredProperty* find_stored_property(QStringView name);

// The property that stores the field. Every field has one.
template <typename T>
const StoredProperty& stored_property(T StoredChoices::*field) {
    for (const StoredProperty& property : stored_properties()) {
        const auto* member = std::get_if<T StoredChoices::*>(&property.field);
        if (member != nullptr && *member == field) {
            return property;
        }
    }
    throw std::logic_error("A stored choice without a row name");
}

}  // namespace corvane
