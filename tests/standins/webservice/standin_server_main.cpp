// The web-service stand-in as a program of its own, for tests of the client
// that link the shared core library (which must not meet a second copy of
// it in one process). It serves its accounts and a small catalogue on
// loopback, prints "port <n>" and "ca <PEM file>" and runs until its
// standard input closes. The input line "read-times" asks for the alert
// read times the server-events requests carried so far, "requests <path>"
// for the count of requests to <path> (query excluded) received so far,
// answered "requests <n>".
//
//   webservice_standin_server <pong token> [<e-mail> <password>]
//                             [bridge=<id>,<ipv4>,<tcp port>,<udp port>[,<ipv6>] ...]
//                             [token=<token>,<e-mail>] [discord=<credential>,<e-mail>]
//                             [accounts=<file>] [sessions=<file>] [key=<file>]
//                             [datacenter=<id>,<ipv4 network>/<prefix> ...]
//                             [content=<path>,<file> ...] [events=<path prefix>] [catalogue=full]
//                             [community=<ipv4>] [pictures=<folder>] [ip-info=<path>]
//
// A password given here is visible to every user of the machine (in the
// process list): the demo keeps its passwords in an accounts file instead.
// The environment variable CORVANE_UPDATE_AUTHORIZATION, when set, is the
// value the update check must carry (the client build's setting).
//
// A password or address the service does not know is refused with status 1
// (TOKEN_NOT_FOUND), as the service refuses a bad credential.
//
// "key=" keeps the service's RSA key pair in that file (PEM, mode 0600,
// made when missing): a password the client saved encrypted for the
// service ("Keep me logged in") still decrypts when the stand-in starts
// again. "sessions=" keeps the token of every successful login in that file
// (mode 0600, one "<token> <e-mail>" a line, the newest 100) and accepts the
// tokens in it from the start. With both, a client that kept its password
// or its token signs in by itself at the next run, as against the service.
//
// "events=" answers every request under that path prefix with 200 and "{}",
// as the event service acknowledges the client's events (the demo points
// the client's event host at this stand-in).
//
// Each bridge is listed with the service's ping from final server 10 (alias
// "fs-alias-10", the name a tunnel set-up request carries) to it: 20 ms plus
// its id. An IPv6 address is listed only where given. A successful login's
// account reply carries the issued token as the account service would
// ({"token": ..., "user": {...}}).
//
// "catalogue=full" adds what the region selection has to offer: final
// servers on every continent (flags by country, the service's pings from
// each to every bridge, all different), for both games (the first also
// offering the automatic choice by continent), and a third game,
// "Stand-in Arena", with regions on two continents and three community
// servers on loopback, whose process rule takes the flows of the demo's
// stand-in game (arena.exe), and a fourth game, "Stand-in Ping Arena", whose
// game servers (all in Berlin) the game ping check measures on loopback:
// two over ICMP (which the system answers itself), one over TCP (this
// stand-in's own port) and one over UDP to a port where nothing listens
// (an unresponsive server). Without it the catalogue is the two games on
// final server 10 alone, as the tests that count them expect.
//
// "ip-info=<path>" is the path of the public-address lookup (the client
// build's; /v1/ip-info by default): GET there answers with the address the
// connection came from and the stand-in's provider, "Stand-in Broadband".
//
// "community=<ipv4>" puts the community servers at that address instead of
// loopback: the client pings only addresses that are not loopback.
//
// "content=" answers GET <path> (any query) with 200 and the file's bytes,
// for the plain JSON requests the client makes of the service (its remote
// configuration, its statistics). Every "{standin}" in such a file is
// served as this stand-in's own address ("https://localhost:<port>"), so
// that a file can point at the pictures below.
//
// "pictures=<folder>" serves every file below the folder at
// "/pictures/<path in the folder>" (the demo's news covers, provider logos
// and game icons), and the full catalogue's community servers then name
// their provider's logo there: "providers/standin-hosting.png" and
// "providers/weekend-league.png". Every app of the catalogue whose icon
// "icons/app-<app id>.png" is served there gets its address and the MD5 of
// the served bytes, as the service lists an app's icon; the others have
// none. The input line "icons" prints "icon <app id> <address> <MD5>" for
// each app with an icon, then "ok".
//
// An accounts file adds demo accounts, one a line ("#" starts a comment):
//
//   <e-mail> <password> normal
//   <e-mail> <password> temporary <portal token>   (must change its password;
//                                                  the account service's token
//                                                  is <portal token>)
//   <e-mail> <password> refuse <status>            (the right password gets
//                                                  the refusal <status>)
//
// Lines on standard input change the login reply: "refuse <status>" refuses
// every login with that status code, "accept" undoes it; "content <path>
// <file>" answers GET and POST of <path> with the file's bytes from now on
// (a test changes the ping rule this way); "stall <path>" leaves every
// request whose path starts with <path> unanswered from now on, "unstall"
// answers them again; "drip <path>" answers them one byte a second from now
// on, "undrip" at once again; each is answered with "ok" once in force.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <cstdlib>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/asio/ip/address_v4.hpp>

#include "tests/standins/test_ca.h"
#include "tests/standins/webservice/service_codec.h"
#include "tests/standins/webservice/standin_service.h"
#include "tests/standins/webservice/webservice_standin.h"

namespace {

using namespace corvane::standins;

struct BridgeArgument {
    int id = 0;
    std::string ipv4;
    unsigned tcp_port = 0;
    unsigned udp_port = 0;
    std::string ipv6;
};

// "bridge=<id>,<ipv4>,<tcp port>,<udp port>[,<ipv6>]"; empty when malformed.
std::optional<BridgeArgument> parse_bridge(const std::string& text) {
    const std::string prefix = "bridge=";
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    std::vector<std::string> parts;
    std::stringstream fields(text.substr(prefix.size()));
    for (std::string part; std::getline(fields, part, ',');) parts.push_back(part);
    if (parts.size() != 4 && parts.size() != 5) return std::nullopt;
    try {
        BridgeArgument b{std::stoi(parts[0]), parts[1], static_cast<unsigned>(std::stoul(parts[2])),
                         static_cast<unsigned>(std::stoul(parts[3])), parts.size() == 5 ? parts[4] : ""};
        if (b.id <= 0 || b.tcp_port == 0 || b.tcp_port > 65535 || b.udp_port == 0 || b.udp_port > 65535) {
            return std::nullopt;
        }
        return b;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// "datacenter=<id>,<ipv4 network>/<prefix>": a datacenter in Berlin, so
// that the library places addresses of that network there.
struct DatacenterArgument {
    int id;
    std::uint32_t network;  // host order
    std::uint32_t prefix;
};

std::optional<DatacenterArgument> parse_datacenter(const std::string& text) {
    const std::string prefix = "datacenter=";
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string rest = text.substr(prefix.size());
    const auto comma = rest.find(',');
    const auto slash = rest.find('/');
    if (comma == std::string::npos || slash == std::string::npos || slash < comma) return std::nullopt;
    try {
        const int id = std::stoi(rest.substr(0, comma));
        const auto network = boost::asio::ip::make_address_v4(rest.substr(comma + 1, slash - comma - 1)).to_uint();
        const auto bits = std::stoul(rest.substr(slash + 1));
        if (id <= 0 || bits > 32) return std::nullopt;
        return DatacenterArgument{id, network, static_cast<std::uint32_t>(bits)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The full catalogue's final servers besides 10: id, name, country, and the
// service's ping from it to a bridge before the bridge's id is added.
struct ExtraFinal {
    int id;
    const char* name;
    const char* country;
    std::uint32_t ping;
};
const std::vector<ExtraFinal> kExtraFinals{
    {11, "Paris 1", "FR", 30},         {12, "Amsterdam 1", "NL", 12}, {13, "Warsaw 1", "PL", 48},
    {14, "London 1", "GB", 25},        {15, "New York 1", "US", 90},  {16, "Sao Paulo 1", "BR", 140},
    {17, "Tokyo 1", "JP", 160},        {18, "Sydney 1", "AU", 210},   {19, "Johannesburg 1", "ZA", 180}};

void add_region(proto::App* app, std::uint32_t id, const char* name, proto::Continent continent,
                std::initializer_list<int> finals) {
    auto* region = app->add_regions();
    region->set_id(id);
    region->set_name(name);
    region->set_continent(continent);
    for (const int fs : finals) region->add_allowed_fs_ids(fs);
}

// A game server the game ping check probes.
void add_game_server(proto::InitialData2& data, std::int32_t id, std::int32_t city, const char* address,
                     proto::InternetProtocol protocol, std::uint32_t port) {
    auto* dc = data.add_sorted_datacenters();
    dc->set_id(id);
    dc->set_city_id(city);
    dc->set_ipv4(boost::asio::ip::make_address_v4(address).to_uint());  // host order, as the service sends it
    dc->set_protocol(protocol);
    if (port != 0) dc->set_port(port);
    if (protocol == proto::INTERNET_PROTOCOL_UDP) dc->set_payload("ping");
    dc->set_alias("dc-" + std::to_string(id));
}

// An app's icon among the served pictures: its address and the MD5 of its
// bytes.
struct AppIcon {
    std::string url;
    std::string md5;
};

// The icons of the apps among `pictures` ("/pictures/icons/app-<id>.png"),
// by app id, at `self`.
std::map<int, AppIcon> app_icons(const std::vector<std::pair<std::string, std::string>>& pictures,
                                 const std::string& self) {
    const std::string prefix = "/pictures/icons/app-";
    const std::string suffix = ".png";
    std::map<int, AppIcon> icons;
    for (const auto& [path, body] : pictures) {
        if (path.rfind(prefix, 0) != 0 || path.size() <= prefix.size() + suffix.size() ||
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string number = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
        if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 9) continue;
        icons[std::stoi(number)] = AppIcon{self + path, md5_hex(body)};
    }
    return icons;
}

// `tcp_port` is a port on 127.0.0.1 that accepts connections (the full
// catalogue's TCP game server).
// `pictures` is the address the served pictures start with, empty when
// none are served; `icons` the apps' icons there.
proto::InitialData2 catalogue(const std::vector<BridgeArgument>& bridges,
                              const std::vector<DatacenterArgument>& datacenters, bool full, std::uint16_t tcp_port,
                              std::uint32_t community_ipv4, const std::string& pictures,
                              const std::map<int, AppIcon>& icons) {
    proto::InitialData2 data;
    auto* city = data.add_sorted_cities();
    city->set_id(1);
    city->set_name("Berlin");
    city->set_country_code('D' | ('E' << 8));
    if (full) {
        add_game_server(data, 401, 1, "127.0.0.1", proto::INTERNET_PROTOCOL_ICMP, 0);
        add_game_server(data, 402, 1, "127.0.0.1", proto::INTERNET_PROTOCOL_TCP, tcp_port);
        add_game_server(data, 403, 1, "127.0.0.3", proto::INTERNET_PROTOCOL_ICMP, 0);
        add_game_server(data, 404, 1, "127.0.0.4", proto::INTERNET_PROTOCOL_UDP, 9);
    }
    for (const auto& d : datacenters) {
        auto* dc = data.add_sorted_datacenters();
        dc->set_id(d.id);
        dc->set_city_id(1);
        dc->add_ranges__subnet(d.network);
        dc->add_ranges__mask(d.prefix);
    }
    auto* fs = data.add_sorted_finals();
    fs->set_id(10);
    fs->set_name("fs-10");
    fs->set_alias("fs-alias-10");
    fs->set_country_code("DE");
    if (full) {
        for (const auto& extra : kExtraFinals) {
            auto* final_server = data.add_sorted_finals();
            final_server->set_id(extra.id);
            final_server->set_name(extra.name);
            final_server->set_alias("fs-alias-" + std::to_string(extra.id));
            final_server->set_country_code(extra.country);
        }
    }
    const int games = full ? 4 : 2;
    for (int id = 1; id <= games; ++id) {
        auto* app = data.add_sorted_apps();
        app->set_id(id);
        app->set_name(id == 3   ? std::string("Stand-in Arena")
                      : id == 4 ? std::string("Stand-in Ping Arena")
                                : "Game " + std::to_string(id));
        app->set_protocol(proto::APP_PROTOCOL_UDP);
        if (const auto icon = icons.find(id); icon != icons.end()) {
            app->mutable_icon()->set_url(icon->second.url);
            app->mutable_icon()->set_md5(icon->second.md5);
        }
        app->add_allowed_fs_ids(10);
        if (full) {
            for (const auto& extra : kExtraFinals) app->add_allowed_fs_ids(extra.id);
        }
        if (full && id == 1) {
            // A route a connection, and the automatic choice by continent
            // as well as worldwide.
            app->set_proxy_rules("default { tcp_bridges: 1; udp_bridges: 1; semi_auto_fs: true; }");
        }
        if (id == 3) {
            // A game with two routes a connection: its final servers get
            // estimates. Its process is the demo's stand-in game.
            app->set_category("Game");
            app->set_proxy_rules("default { tcp_bridges: 2; udp_bridges: 2; }\nproxify { file: arena.exe; }");
            add_region(app, 31, "Europe West", proto::CONTINENT_EUROPE, {10, 11, 12, 14});
            add_region(app, 32, "Europe East", proto::CONTINENT_EUROPE, {13});
            add_region(app, 33, "US East", proto::CONTINENT_NORTH_AMERICA, {15});
        }
        if (id == 4) {
            app->set_category("Game");
            app->set_use_datacenter_ip_to_measure_ping(true);
            for (const int dc : {401, 402, 403, 404}) app->add_datacenter_ids(dc);
        }
    }
    if (full) {
        // Community servers of the third game (address in network order),
        // with what their cards show: a host, a description, genres and an
        // age for the sorts, and their provider's logo where pictures are
        // served (their own pictures are the client's default).
        struct Community {
            int id;
            const char* name;
            const char* description;
            std::vector<const char*> genres;
            const char* partner;
            const char* logo;
            std::int64_t created_at;
        };
        const Community communities[] = {
            {301, "Arena Classic", "The original rules, round after round, on the classic maps.",
             {"FPS", "Shooter"}, "Stand-in Hosting", "standin-hosting.png", 1700000000},
            {302, "Arena Hardcore", "One life a round, no radar, friendly fire on.", {"FPS", "Survivor"},
             "Stand-in Hosting", "standin-hosting.png", 1710000000},
            {303, "Arena Weekend", "Open from Friday to Sunday: team play with the community.", {"CoOp", "TPS"},
             "Weekend League", "weekend-league.png", 1720000000},
        };
        for (const Community& c : communities) {
            auto* server = data.add_sorted_community_servers();
            server->set_id(c.id);
            server->set_original_app_id(3);
            server->set_name(c.name);
            server->set_game_name("Stand-in Arena");
            server->set_description(c.description);
            server->set_category("Game");
            for (const char* genre : c.genres) server->add_genre_names(genre);
            server->set_partner_name(c.partner);
            if (!pictures.empty()) server->mutable_partner_logo()->set_url(pictures + "/providers/" + c.logo);
            server->set_created_at_timestamp(c.created_at);
            server->add_allowed_fs_ids(10);
            server->set_ipv4(htonl(community_ipv4));
            server->set_port(27015 + static_cast<std::uint32_t>(c.id - 301));
            server->set_status(proto::CommunityServer::COMMUNITY_SERVER_STATUS_ONLINE);
        }
    }
    // Without bridges there is nothing to ping; the remote pings must be
    // present all the same.
    auto* pings = data.mutable_remote_pings3();
    if (!bridges.empty()) {
        auto* from_final = pings->add_from_finals();
        from_final->set_id(10);
        for (const auto& b : bridges) {
            auto* bridge = data.add_sorted_bridges();
            bridge->set_id(b.id);
            bridge->set_name("standin-" + std::to_string(b.id));
            bridge->set_ipv4(b.ipv4);
            if (!b.ipv6.empty()) {
                bridge->set_ipv6(b.ipv6);
            }
            bridge->set_tcp_port(b.tcp_port);
            bridge->set_udp_port(b.udp_port);
            bridge->set_country_code("DE");
            from_final->add_to_bridges__bridge_id(static_cast<std::uint32_t>(b.id));
            from_final->add_to_bridges__ping(20 + static_cast<std::uint32_t>(b.id));
        }
        if (full) {
            for (const auto& extra : kExtraFinals) {
                auto* from_extra = pings->add_from_finals();
                from_extra->set_id(static_cast<std::uint32_t>(extra.id));
                for (const auto& b : bridges) {
                    from_extra->add_to_bridges__bridge_id(static_cast<std::uint32_t>(b.id));
                    from_extra->add_to_bridges__ping(extra.ping + static_cast<std::uint32_t>(b.id));
                }
            }
        }
    }
    return data;
}

}  // namespace

// "<prefix><secret>,<e-mail>"; empty when the argument has another form.
std::optional<std::pair<std::string, std::string>> parse_account(const std::string& text, const std::string& prefix) {
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string rest = text.substr(prefix.size());
    const auto comma = rest.find(',');
    if (comma == std::string::npos || comma == 0 || comma + 1 == rest.size()) return std::nullopt;
    return std::make_pair(rest.substr(0, comma), rest.substr(comma + 1));
}

// What a demo account's successful password check turns into.
struct DemoAccount {
    std::string password;
    std::string kind;  // "normal", "temporary" or "refuse"
    std::string argument;
};

// Reads an accounts file; false (with a message) when a line is malformed.
bool read_accounts(const std::string& path, std::map<std::string, DemoAccount>& accounts) {
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string email;
        DemoAccount account;
        if (!(fields >> email)) continue;
        fields >> account.password >> account.kind;
        std::getline(fields >> std::ws, account.argument);
        const bool takes_argument = account.kind == "temporary" || account.kind == "refuse";
        if (account.password.empty() || (account.kind != "normal" && !takes_argument) ||
            takes_argument == account.argument.empty() ||
            (account.kind == "refuse" && std::atoi(account.argument.c_str()) <= 0)) {
            std::fprintf(stderr, "%s:%d: expected <e-mail> <password> normal|temporary <token>|refuse <status>\n",
                         path.c_str(), number);
            return false;
        }
        accounts[email] = account;
    }
    return true;
}

// Edits a login reply; gives the token the client keeps ("Keep me logged
// in") when the login succeeded.
std::optional<std::string> edit_login(proto::AuthResponse& response, int refusal,
                                      const std::map<std::string, DemoAccount>& accounts) {
    if (refusal != 0) {
        response.Clear();
        response.set_status(static_cast<proto::AuthResponse::Status>(refusal));
        return std::nullopt;
    }
    if (response.status() == proto::AuthResponse::WHMCS_UNAUTHORIZED) {
        // A wrong password or an unknown address: the service's refusal of
        // a bad credential.
        response.Clear();
        response.set_status(proto::AuthResponse::TOKEN_NOT_FOUND);
        return std::nullopt;
    }
    if (response.status() != proto::AuthResponse::SUCCESS) {
        return std::nullopt;
    }
    std::string token = response.authentication_token();
    bool temporary = false;
    if (const auto it = accounts.find(response.user().email()); it != accounts.end()) {
        if (it->second.kind == "refuse") {
            response.Clear();
            response.set_status(static_cast<proto::AuthResponse::Status>(std::atoi(it->second.argument.c_str())));
            return std::nullopt;
        }
        if (it->second.kind == "temporary") {
            token = it->second.argument;
            temporary = true;
        }
    }
    response.set_whmcs_http_response_body(R"({"token":")" + token + R"(","requirePasswordChange":)" +
                                          (temporary ? "true" : "false") +
                                          R"(,"user":{"affiliateId":7,"clientId":4242}})");
    return token;
}

// The tokens of earlier logins, kept in a file of their own: read at the
// start, appended to at every successful login.
class SessionFile {
public:
    static constexpr std::size_t kKept = 100;

    // Reads the file (missing: none yet) and writes back its newest lines;
    // false (with a message) when it cannot be written.
    bool open(const std::string& path, std::vector<std::pair<std::string, std::string>>& sessions) {
        path_ = path;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string token, email;
            if (fields >> token >> email) sessions.emplace_back(token, email);
        }
        if (sessions.size() > kKept) {
            sessions.erase(sessions.begin(), sessions.end() - kKept);
        }
        std::string text;
        for (const auto& [token, email] : sessions) text += token + ' ' + email + '\n';
        if (!write(text, O_TRUNC)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
        return true;
    }

    void add(const std::string& token, const std::string& email) {
        if (!path_.empty() && !write(token + ' ' + email + '\n', O_APPEND)) {
            std::fprintf(stderr, "cannot write %s\n", path_.c_str());
        }
    }

private:
    // The tokens sign a user in: the file is its owner's alone.
    bool write(const std::string& text, int mode) {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0600);
        if (fd < 0) return false;
        ::fchmod(fd, 0600);
        const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        return ::close(fd) == 0 && ok;
    }

    std::string path_;
};

// "content=<path>,<file>": the path without its query and the file's bytes;
// empty (with a message) when malformed or unreadable.
std::optional<std::pair<std::string, std::string>> parse_content(const std::string& text) {
    const std::string prefix = "content=";
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    const std::size_t comma = text.find(',', prefix.size());
    if (comma == std::string::npos || text[prefix.size()] != '/') return std::nullopt;
    const std::string path = text.substr(prefix.size(), comma - prefix.size());
    std::ifstream file(text.substr(comma + 1), std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", text.substr(comma + 1).c_str());
        return std::nullopt;
    }
    std::stringstream body;
    body << file.rdbuf();
    return std::make_pair(path.substr(0, path.find('?')), body.str());
}

// Every file below `folder`, as the path it is served at and its bytes.
std::optional<std::vector<std::pair<std::string, std::string>>> read_pictures(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "not a folder: %s\n", folder.c_str());
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> pictures;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::ifstream file(it->path(), std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", it->path().c_str());
            return std::nullopt;
        }
        std::stringstream body;
        body << file.rdbuf();
        pictures.emplace_back("/pictures/" + fs::relative(it->path(), folder).generic_string(), body.str());
    }
    if (ec) {
        std::fprintf(stderr, "cannot read %s: %s\n", folder.c_str(), ec.message().c_str());
        return std::nullopt;
    }
    return pictures;
}

// `body` with every "{standin}" replaced by `self`.
std::string with_own_address(std::string body, const std::string& self) {
    const std::string mark = "{standin}";
    for (std::size_t at = body.find(mark); at != std::string::npos; at = body.find(mark, at + self.size())) {
        body.replace(at, mark.size(), self);
    }
    return body;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s <pong token> [<e-mail> <password>] [accounts=<file> | sessions=<file> | "
                     "bridge=<id>,<ipv4>,<tcp>,<udp>[,<ipv6>] | datacenter=<id>,<ipv4>/<prefix> | catalogue=full | ...]\n",
                     argv[0]);
        return 2;
    }
    // An account on the command line comes first, as two words without "=".
    int first_option = 2;
    std::optional<std::pair<std::string, std::string>> account;
    if (argc >= 4 && std::string(argv[2]).find('=') == std::string::npos) {
        account.emplace(argv[2], argv[3]);
        first_option = 4;
    }
    std::vector<std::pair<std::string, std::string>> sessions;
    SessionFile session_file;
    std::string key_file;
    std::vector<std::string> event_prefixes;
    std::vector<BridgeArgument> bridges;
    std::vector<std::pair<std::string, std::string>> tokens;
    std::vector<std::pair<std::string, std::string>> discord;
    std::map<std::string, DemoAccount> accounts;
    std::vector<DatacenterArgument> datacenters;
    std::vector<std::pair<std::string, std::string>> contents;
    std::vector<std::pair<std::string, std::string>> pictures;
    bool full_catalogue = false;
    std::uint32_t community_ipv4 = 0x7f000001;
    ServiceProtocol protocol;
    for (int i = first_option; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "catalogue=full") {
            full_catalogue = true;
            continue;
        }
        if (argument.rfind("community=", 0) == 0) {
            boost::system::error_code ec;
            const auto address = boost::asio::ip::make_address_v4(argument.substr(10), ec);
            if (ec) {
                std::fprintf(stderr, "bad argument: %s\n", argv[i]);
                return 2;
            }
            community_ipv4 = address.to_uint();
            continue;
        }
        if (argument.rfind("ip-info=/", 0) == 0) {
            protocol.ip_info_path = argument.substr(8);
            continue;
        }
        if (argument.rfind("pictures=", 0) == 0) {
            const auto read = read_pictures(argument.substr(9));
            if (!read) return 2;
            pictures.insert(pictures.end(), read->begin(), read->end());
            continue;
        }
        if (argument.rfind("sessions=", 0) == 0) {
            if (!session_file.open(argument.substr(9), sessions)) return 2;
            continue;
        }
        if (argument.rfind("key=", 0) == 0 && argument.size() > 4) {
            key_file = argument.substr(4);
            continue;
        }
        if (argument.rfind("events=/", 0) == 0) {
            event_prefixes.push_back(argument.substr(7));
            continue;
        }
        if (const auto content = parse_content(argv[i])) {
            contents.push_back(*content);
            continue;
        }
        if (std::string(argv[i]).rfind("accounts=", 0) == 0) {
            if (!read_accounts(std::string(argv[i]).substr(9), accounts)) return 2;
            continue;
        }
        if (const auto token = parse_account(argv[i], "token=")) {
            tokens.push_back(*token);
            continue;
        }
        if (const auto credential = parse_account(argv[i], "discord=")) {
            discord.push_back(*credential);
            continue;
        }
        if (const auto datacenter = parse_datacenter(argv[i])) {
            datacenters.push_back(*datacenter);
            continue;
        }
        const auto bridge = parse_bridge(argv[i]);
        if (!bridge) {
            std::fprintf(stderr, "bad argument: %s\n", argv[i]);
            return 2;
        }
        bridges.push_back(*bridge);
    }
    protocol.pong_token = argv[1];
    if (const char* authorization = std::getenv("CORVANE_UPDATE_AUTHORIZATION"); authorization != nullptr) {
        protocol.update_authorization = authorization;
    }
    std::shared_ptr<StandinService> service;
    try {
        service = std::make_shared<StandinService>(protocol, key_file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (account) service->add_password_account(account->first, account->second);
    for (const auto& [email, demo] : accounts) service->add_password_account(email, demo.password);
    for (const auto& [token, email] : tokens) service->add_token(token, email);
    for (const auto& [credential, email] : discord) service->add_discord_credential(credential, email);
    for (const auto& [token, email] : sessions) service->restore_session(token, email);
    auto refusal = std::make_shared<std::atomic<int>>(0);
    // The editor runs on the endpoint's thread, one login at a time (under
    // the service's lock), so the file is written by one thread only.
    service->set_login_editor([refusal, accounts, &session_file](proto::AuthResponse& response) {
        if (const auto kept = edit_login(response, refusal->load(), accounts)) {
            session_file.add(*kept, response.user().email());
        }
    });
    StandinReply acknowledged;
    acknowledged.body = "{}";
    for (const auto& prefix : event_prefixes) service->set_prefix_content(prefix, acknowledged);
    // The catalogue and the contents name the endpoint's port (a TCP game
    // server, the pictures), and are in place before the port is announced.
    TestCa ca;
    WebServiceStandin endpoint(service, ca);
    const std::string self = "https://localhost:" + std::to_string(endpoint.port());
    for (const auto& [path, body] : contents) {
        StandinReply reply;
        reply.body = with_own_address(body, self);
        service->set_content(path, reply);
    }
    for (const auto& [path, body] : pictures) {
        StandinReply reply;
        reply.body = body;
        service->set_content(path, reply);
    }
    const proto::InitialData2 data = catalogue(bridges, datacenters, full_catalogue, endpoint.port(), community_ipv4,
                                               pictures.empty() ? std::string() : self + "/pictures",
                                               app_icons(pictures, self));
    service->set_initial_data(data);
    // The library asks for the remote pings again later: the same table.
    service->set_remote_pings(data.remote_pings3());
    std::cout << "port " << endpoint.port() << "\nca " << ca.certificate_file() << std::endl;
    std::string line;
    // "read-times" prints the alert read time of every server-events request
    // so far ("-" for a request without one) on one line.
    while (std::getline(std::cin, line)) {
        if (line == "read-times") {
            std::cout << "read-times";
            for (const auto& time : service->alert_read_times()) {
                std::cout << ' ' << (time ? std::to_string(*time) : std::string("-"));
            }
            std::cout << std::endl;
        } else if (line.rfind("requests ", 0) == 0) {
            std::cout << "requests " << service->requests_to(line.substr(9)).size() << std::endl;
        } else if (line == "icons") {
            for (const auto& app : data.sorted_apps()) {
                if (!app.has_icon()) continue;
                std::cout << "icon " << app.id() << ' ' << app.icon().url() << ' ' << app.icon().md5() << '\n';
            }
            std::cout << "ok" << std::endl;
        } else if (line.rfind("refuse ", 0) == 0) {
            refusal->store(std::atoi(line.c_str() + 7));
            std::cout << "ok" << std::endl;
        } else if (line == "accept") {
            refusal->store(0);
            std::cout << "ok" << std::endl;
        } else if (line.rfind("stall ", 0) == 0) {
            EndpointFaults faults = endpoint.faults();
            faults.stall_paths.insert(line.substr(6));
            endpoint.set_faults(faults);
            std::cout << "ok" << std::endl;
        } else if (line == "unstall") {
            EndpointFaults faults = endpoint.faults();
            faults.stall_paths.clear();
            endpoint.set_faults(faults);
            std::cout << "ok" << std::endl;
        } else if (line.rfind("drip ", 0) == 0) {
            EndpointFaults faults = endpoint.faults();
            faults.drip_paths.insert(line.substr(5));
            endpoint.set_faults(faults);
            std::cout << "ok" << std::endl;
        } else if (line == "undrip") {
            EndpointFaults faults = endpoint.faults();
            faults.drip_paths.clear();
            endpoint.set_faults(faults);
            std::cout << "ok" << std::endl;
        } else if (line.rfind("content ", 0) == 0) {
            std::istringstream fields(line.substr(8));
            std::string path, file;
            fields >> path >> file;
            if (const auto content = parse_content("content=" + path + "," + file)) {
                StandinReply reply;
                reply.body = with_own_address(content->second, self);
                service->set_content(content->first, reply);
                std::cout << "ok" << std::endl;
            } else {
                std::cout << "bad content" << std::endl;
            }
        }
    }
    return service->violations().empty() ? 0 : 1;
}
