#pragma once
// Small typed numbers used across the library boundary. Each wraps one value,
// compares and hashes by it, and never converts to another on its own.

#include <compare>
#include <cstdint>
#include <functional>

namespace libcorvane {

#define CORVANE_CATALOG_ID(Name, Type)                                   \
    struct Name {                                                        \
        using value_type = Type;                                         \
        using is_catalog_id = void;                                      \
        Type value = 0;                                                  \
        friend constexpr auto operator<=>(Name, Name) noexcept = default; \
        friend constexpr bool operator==(Name, Name) noexcept = default;  \
    }

CORVANE_CATALOG_ID(AppID, std::uint32_t);
CORVANE_CATALOG_ID(CommunityServerID, std::uint32_t);
CORVANE_CATALOG_ID(FinalServerID, std::uint32_t);
CORVANE_CATALOG_ID(BridgeServerID, std::uint32_t);
CORVANE_CATALOG_ID(DatacenterID, std::uint32_t);
CORVANE_CATALOG_ID(NetworkInterfaceID, std::uint32_t);
CORVANE_CATALOG_ID(Port, std::uint16_t);

#undef CORVANE_CATALOG_ID

template <typename T>
concept CatalogId = requires { typename T::is_catalog_id; };

}  // namespace libcorvane

template <libcorvane::CatalogId T>
struct std::hash<T> {
    std::size_t operator()(T id) const noexcept { return std::hash<typename T::value_type>{}(id.value); }
};
