/*
 * Replaces the surroundings of an app with in-memory doubles whose state is public, so that a test
 * sets the inputs and reads the effects back directly. FakeHost is the centre: it creates a map
 * and a DNS double, hands them out through the AppsHost interface and records calls such as cache
 * flushes and session data. LogCapture and SignalLog turn log output and app signals into plain
 * strings that can be compared. AppBuilder fills one AppInfo step by step, and the built record
 * goes to the app under test.
 */
#pragma once
// Doubles and helpers shared by the tests of the apps: a host with a network
// map, a DNS component and CDN redirectors of its own, a capture of the log,
// a recorder of an app's signals, and builders of app records.

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/apps/app.h"
#include "client/apps/app_types.h"
#include "client/apps/apps_host.h"
#include "client/apps/cdn_redirector.h"
#include "client/apps/domain_name_service.h"
#include "client/apps/final_server_directory.h"
#include "client/core/app_info.h"
#include "client/core/final_server.h"
#include "client/log/log.h"
#include "libcorvane/catalog/app.h"

namespace corvane {

namespace apps_test {

// Every log line as "<level>:<text>", in order.
class LogCapture : public Log::Writer {
public:
    static std::shared_ptr<LogCapture> install();

    void write(int level, const std::string& message) override;
    std::vector<std::string> lines() const;
    // Lines of the level at most (0 errors, 1 warnings, ...).
    std::vector<std::string> lines_up_to(int level) const;
    bool contains(const std::string& line) const;
    void clear();

private:
    // Mutable so that const readers can lock it as well. lines() returns a copy, which stays valid
    // while further messages arrive.
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

class FakeNetworkMap : public FinalServerDirectory {
public:
    // Kept in insertion order, which is the map's order.
    FakeNetworkMap& add(std::int32_t id, const QString& name, const std::string& alias, const std::string& group,
                        const std::string& country, std::uint8_t continent, bool ipv6 = false);

    std::shared_ptr<const FinalServer> get_final_server(std::uint32_t id) const override;
    std::shared_ptr<const FinalServer> find_final_server(std::string_view alias) const override;
    // Hands out a copy of the list, so a caller may keep iterating while the test adds servers.
    std::vector<std::shared_ptr<const FinalServer>> final_servers() const override { return servers; }

    std::vector<std::shared_ptr<const FinalServer>> servers;
};

class FakeDns : public DomainNameService {
public:
    std::shared_ptr<domain_name_server::SniffedRecord> watch_domain(const std::string& domain) override;
    std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain(const std::string& name) override;

    std::set<std::string> refused;
    std::map<std::string, std::shared_ptr<domain_name_server::SniffedRecord>> watched;
    std::vector<std::string> resolved;
};

class FakeRedirector : public CdnRedirector {
public:
    // In each initializer the outer name is the member and the inner one the parameter. The
    // parameters are moved from, so code added to the body would see them emptied and has to use
    // this->app and the like.
    FakeRedirector(std::string app, std::string source, std::string destination)
        : app(std::move(app)), source(std::move(source)), destination(std::move(destination)) {}
    void start(const std::shared_ptr<DomainNameService>& dns) override;
    // Clears the flag alone. The start count and started_with keep their values, so they can still
    // be checked after a stop.
    void stop() override { started = false; }

    std::string app, source, destination;
    bool started = false;
    int starts = 0;  // effective starts
    std::shared_ptr<DomainNameService> started_with;
};

class FakeHost : public AppsHost {
public:
    // Installs itself as the host; the destructor uninstalls it.
    FakeHost();
    ~FakeHost() override;

    // The returned pointer shares ownership, so a holder keeps the map alive beyond the host. A
    // test that sets the member to null makes the host report no map.
    std::shared_ptr<const FinalServerDirectory> network_map() override { return map; }
    std::shared_ptr<DomainNameService> domain_name_server() override { return dns; }
    std::shared_ptr<CdnRedirector> make_game_redirector(const std::string& app_name, const std::string& source,
                                                        const std::string& destination) override;
    // The registry and the storage are borrowed and null by default. A test that sets them has to
    // keep them alive for as long as the host may hand them out.
    AppsRegistry* apps_registry() override { return registry; }
    DiskStorage* storage() override { return store; }
    // One answer for every app, whatever the id; empty until the test sets it.
    std::optional<bool> is_login_redirected(libcorvane::AppID) override { return login_redirected; }
    void flush_dns_cache() override { ++dns_flushes; }
    void show_error(const QString& title, const QString& text) override;
    void set_last_session_data(const AppSessionData& data) override { last_sessions.push_back(data); }
    // The call is counted before it is answered. With interrupt_at_check = 3 the first two calls
    // return false, the third and later ones true; interrupted = true takes effect at once,
    // whatever the count.
    bool loading_interrupted() override {
        ++interrupt_checks;
        return interrupted || (interrupt_at_check > 0 && interrupt_checks >= interrupt_at_check);
    }
    bool schedule_ping_for_explicit_optimization(int reason, const std::vector<std::uint8_t>& continents,
                                                 std::int64_t value) override;
    std::string proxify_tools() override { return tools_fs; }

    std::shared_ptr<FakeNetworkMap> map = std::make_shared<FakeNetworkMap>();
    std::shared_ptr<FakeDns> dns = std::make_shared<FakeDns>();
    std::vector<std::shared_ptr<FakeRedirector>> redirectors;
    AppsRegistry* registry = nullptr;
    DiskStorage* store = nullptr;
    std::optional<bool> login_redirected;
    int dns_flushes = 0;
    std::vector<std::pair<QString, QString>> errors_shown;
    std::vector<AppSessionData> last_sessions;
    bool interrupted = false;
    int interrupt_checks = 0;
    int interrupt_at_check = 0;  // 0: never
    bool has_network_map_controller = true;
    std::vector<std::string> ping_requests;
    std::string tools_fs;
};

// The signals of one app, as "name(args)" in emission order.
class SignalLog : public QObject {
public:
    explicit SignalLog(App* app);
    std::vector<std::string> take();

    std::vector<std::string> events;
};

std::shared_ptr<const libcorvane::App> catalogue(bool is_game = true, bool tcp = true, bool udp = true);

struct AppBuilder {
    AppInfo info;

    explicit AppBuilder(std::uint32_t id, const QString& name = QStringLiteral("Game"));
    AppBuilder& fs(std::vector<std::uint32_t> ids);
    AppBuilder& rules(const QString& text);
    AppBuilder& region(std::uint32_t id, const QString& name, std::uint64_t continent, std::vector<std::uint32_t> fs,
                       std::vector<std::uint32_t> datacenters = {});
    AppBuilder& flags(bool is_game, bool tcp, bool udp);
    // Returns a copy, so one builder can yield several records and be changed between them.
    AppInfo build() const { return info; }
};

}  // namespace apps_test

}  // namespace corvane
