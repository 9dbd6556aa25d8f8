#include "client/apps/stored_choices.h"

namespace corvane {
namespace {

using C = StoredChoices;

constexpr StoredProperty kProperties[] = {
    {"enabled", &C::enabled},
    {"tcp_connection__tcp_routes", &C::tcp_connection_tcp},
    {"tcp_connection__udp_routes", &C::tcp_connection_udp},
    {"udp_connection__tcp_routes", &C::udp_connection_tcp},
    {"udp_connection__udp_routes", &C::udp_connection_udp},
    {"prefer_local_bridges", &C::prefer_local_bridges},
    {"prefer_ipv6_routes", &C::prefer_ipv6_routes},
    {"proxify_launcher", &C::proxify_launcher},
    {"overlay", &C::overlay},
    {"automatic_fs", &C::automatic},
    // The older name of "automatic_fs", still read.
    {"use_dynamic_fs", &C::automatic},
    {"automatic_fs_continent", &C::continent_alias},
    {"automatic_fs_region_id", &C::region_id},
    {"automatic_fs_region_name", &C::region_name},
    {"community_server_id", &C::cs_id},
    {"community_server_name", &C::cs_name},
    {"fs_group", &C::fs_group},
    {"fs_alias", &C::fs_alias},
    {"fs_name", &C::fs_name},
    {"fs_country", &C::fs_country},
};

void assign(bool& field, const QVariant& value) {
    field = value.toBool();
}
void assign(int& field, const QVariant& value) {
    field = value.toInt();
}
void assign(std::string& field, const QVariant& value) {
    field = value.toString().toStdString();
}
void assign(std::optional<bool>& field, const QVariant& value) {
    field = value.toBool();
}

QVariant stored(bool value) {
    return value;
}
QVariant stored(int value) {
    return value;
}
QVariant stored(const std::string& value) {
    return QString::fromStdString(value);
}
QVariant stored(const std::optional<bool>& value) {
    return value ? QVariant(*value) : QVariant();
}

}  // namespace

void StoredProperty::read(StoredChoices& choices, const QVariant& value) const {
    std::visit([&](auto member) { assign(choices.*member, value); }, field);
}

QVariant StoredProperty::write(const StoredChoices& choices) const {
    return std::visit([&](auto member) { return stored(choices.*member); }, field);
}

std::span<const StoredProperty> stored_properties() {
    return kProperties;
}

const StoredProperty* find_stored_property(QStringView name) {
    for (const StoredProperty& property : kProperties) {
        if (name == QLatin1String(property.name)) {
            return &property;
        }
    }
    return nullptr;
}

}  // namespace corvane
