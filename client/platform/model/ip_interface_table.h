#pragma once
// The model's IP interface table: per address family and interface index,
// whether the system picks the metric itself and the metric in force. The
// rows are the machine's interfaces (an IPv6 row only where the interface
// has IPv6 addresses); what a program wrote is kept in the model's folder
// and journaled, and the host's routing is never touched. Thread-safe.

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace corvane {

struct IpInterfaceRow {
    int Family = 0;  // AF_INET or AF_INET6
    std::uint32_t InterfaceIndex = 0;
    bool UseAutomaticMetric = true;
    std::uint32_t Metric = 0;
    std::uint8_t SitePrefixLength = 0;
};

class IpInterfaceTable {
public:
    // The metric the system gives an interface it chooses for itself.
    static constexpr std::uint32_t kAutomaticMetric = 25;
    static constexpr std::uint32_t kErrorNotFound = 1168;

    static IpInterfaceTable& instance();

    // As GetIpInterfaceTable: every row of the family; 0 or an error code.
    std::uint32_t table(int family, std::vector<IpInterfaceRow>& rows);
    // As GetIpInterfaceEntry: fills the row named by Family and InterfaceIndex.
    std::uint32_t entry(IpInterfaceRow& row);
    // As SetIpInterfaceEntry: stores the row's metric choice and journals it.
    std::uint32_t set_entry(const IpInterfaceRow& row);

    // Tests: make the reads or the writes for one index fail with a code.
    std::optional<std::uint32_t> fail_table;
    std::set<std::uint32_t> refuse_writes_for;
    // Tests: forget what was written.
    void clear();

private:
    void load();
    void save();

    std::mutex mutex_;
    bool loaded_ = false;
    std::vector<IpInterfaceRow> written_;
};

}  // namespace corvane
