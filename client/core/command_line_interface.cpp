#include "client/core/command_line_interface.h"

#include <boost/program_options/parsers.hpp>
#include <boost/program_options/value_semantic.hpp>
#include <boost/program_options/variables_map.hpp>

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "client/core/build_info.h"

namespace corvane {

namespace po = boost::program_options;

namespace {

po::variables_map& variables() {
    static po::variables_map map;
    return map;
}

std::invalid_argument bad_port(const char* name, const std::string& port) {
    return std::invalid_argument(std::string("the option '--") + name + "' needs a port from 1 to 65535, not '" +
                                 port + "'");
}

// A port of 1 to 65535 in decimal digits; anything else would reach the
// peer at another port than the one asked for (99999 wraps to 34463).
void check_port(const char* name, const std::string& port) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || number < 1 || number > 65535) {
        throw bad_port(name, port);
    }
}

// A host name (labels of letters, digits and inner hyphens, 1 to 63 each,
// 253 in all) or a dotted IPv4 address; anything else is a typo that would
// only fail much later, at sign-in, or reach a host no one meant.
bool valid_host(const std::string& host) {
    if (host.size() > 253) {
        return false;
    }
    bool all_numeric = true;
    std::string::size_type start = 0;
    while (true) {
        const auto dot = host.find('.', start);
        const auto end = dot == std::string::npos ? host.size() : dot;
        const auto length = end - start;
        if (length < 1 || length > 63 || host[start] == '-' || host[end - 1] == '-') {
            return false;
        }
        for (auto i = start; i < end; ++i) {
            const unsigned char c = static_cast<unsigned char>(host[i]);
            if (!std::isalnum(c) && c != '-') {
                return false;
            }
            all_numeric = all_numeric && std::isdigit(c);
        }
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    unsigned char address[4];
    return !all_numeric || ::inet_pton(AF_INET, host.c_str(), address) == 1;
}

// "<host>[:<port>]", an IPv6 address in brackets ("[::1]:8443").
void check_address_option(const char* name, const std::string& value) {
    if (!CommandLineInterface::is_set(name)) {
        return;
    }
    std::string host;
    std::string::size_type colon = std::string::npos;
    if (!value.empty() && value.front() == '[') {
        const auto close = value.find(']');
        if (close == std::string::npos) {
            throw std::invalid_argument(std::string("the option '--") + name + "' opens a bracket it does not close: '" +
                                        value + "'");
        }
        host = value.substr(1, close - 1);
        if (close + 1 < value.size()) {
            if (value[close + 1] != ':') {
                throw std::invalid_argument(std::string("the option '--") + name + "' has '" +
                                            value.substr(close + 1) + "' after its address; a port follows a ':'");
            }
            colon = close + 1;
        }
    } else {
        colon = value.find(':');
        host = value.substr(0, colon);
        if (colon != std::string::npos && value.find(':', colon + 1) != std::string::npos) {
            throw std::invalid_argument(std::string("the option '--") + name +
                                        "' holds more than one ':'; write an IPv6 address in brackets, as in '[" +
                                        value + "]:443'");
        }
    }
    if (host.empty()) {
        throw std::invalid_argument(std::string("the option '--") + name + "' names no host: '" + value + "'");
    }
    unsigned char address[16];
    const bool bracketed = value.front() == '[';
    if (bracketed ? ::inet_pton(AF_INET6, host.c_str(), address) != 1 : !valid_host(host)) {
        // A long name is cut in the message, which would else fill pages.
        const std::string shown = host.size() > 80 ? host.substr(0, 80) + "..." : host;
        throw std::invalid_argument(std::string("the option '--") + name +
                                    "' needs a host name, an IPv4 address or an IPv6 address in brackets, not '" +
                                    shown + "'");
    }
    if (colon != std::string::npos) {
        check_port(name, value.substr(colon + 1));
    }
}

// "[<host>:]<port>", either part may be left out: the port is what follows
// the last ':', or the whole text without one.
void check_diagnostics_option(const std::string& value) {
    if (!CommandLineInterface::is_set("diagnostics")) {
        return;
    }
    const auto colon = value.rfind(':');
    const std::string port = colon == std::string::npos ? value : value.substr(colon + 1);
    if (!port.empty()) {
        check_port("diagnostics", port);
    }
}

// Qt's own options, which the application object takes out of the command
// line only after it has been parsed here; those in the first list take a
// value, as the next word or after '='. Qt reads them with one dash or two.
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session", "style", "stylesheet", "display", "geometry", "title", "name", "visual", "ncols", "cmap"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "testability", "sync", "nograb", "dograb",
                                    "qmljsdebugger"};

// 0 for no Qt option, 1 for one whose value (if any) is in the same word,
// 2 for one whose value is the next word.
int qt_option_words(const std::string& token) {
    if (token.size() < 2 || token[0] != '-') {
        return 0;
    }
    const auto start = token[1] == '-' ? 2 : 1;
    const auto equals = token.find('=');
    const std::string name = token.substr(start, equals == std::string::npos ? std::string::npos : equals - start);
    const auto is = [&](const char* known) { return name == known; };
    if (std::any_of(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), is)) {
        return equals == std::string::npos ? 2 : 1;
    }
    return std::any_of(std::begin(kQtFlags), std::end(kQtFlags), is) ? 1 : 0;
}

}  // namespace

CommandLineInterface::CommandLineInterface(int argc, const char* const* argv)
    : description_("Allowed options", 80, 40) {
    try {
        description_.add_options()
            ("help", "Produce help message and exit")
            ("version", "Print version and exit")
            ("logging", "Enable logging")
            ("print-memory-usage", "Print process memory usage into log (when log is enabled)")
            ("minimized", "Minimize to system tray on startup")
            ("skip-update", "Skip checking for update")
            ("bs-to-use", po::value(&bs_to_use),
             "Use only bridge servers with specified IDs: ID_1[,ID_2[,ID_3[...]]]]")
            ("use-server-git-branch", po::value(&use_server_git_branch),
             "Use only proxy server(s) of the specified branch(es), e.g. \"feature-a,fix-b\"")
            ("add-server-git-branch", po::value(&add_server_git_branch),
             "Use all untagged servers (i.e. production) and the proxy server(s) of the specified "
             "branch(es), e.g. \"feature-a,fix-b\"")
            ("dont-ignore-19216800",
             "By default Windows Packet Filter ignores address range '192.168.0.0/16'. This option "
             "instructs the filter to pass data with this address to userspace. Useful for "
             "profiling in local network.")
            ("dev", "Enable developer mode")
            ("ws", po::value(&ws),
             "Override default addresses of WebService with IP or hostname[:port] (port 443 when none is given; "
             "an IPv6 address in brackets)")
            ("eventservice", po::value(&eventservice),
             "Override default address of EventService: IPv4[:port]")
            ("portalapi", po::value(&portalapi),
             "Override default address of the portal API with the specified IP/host[:port]")
            ("trust-store", po::value(&trust_store),
             "Trust only the root certificates of this PEM file for the service's addresses")
            ("verify-proxy-rule", po::value(&verify_proxy_rule), "Verify proxy rule file.")
            ("verify-proxy-rules-from-ws", "Verify proxy rules received from WS.")
            ("log-to-console", "Log all messages to console.")
            ("proxify-tools", po::value(&proxify_tools),
             "Enable additional applications to proxify. Specify the final server name to use")
            ("diagnostics", po::value(&diagnostics)->implicit_value(""),
             "Enable diagnostics sending, with optional server address")
            ("enable-ping-monitoring", "Enable ping monitoring.")
            ("debug-banners", "Enable banners debug.");

        // "--diagnostics" followed by a word keeps its empty value: the word is
        // a stray word, not its address (only "--diagnostics=<address>" gives
        // one). The parser would take the word, so a lone "--diagnostics" is
        // set here instead.
        //
        // Qt's own options are left to Qt. Any other option that is not
        // declared is refused: a typo (--wss) would else start the client
        // against its built-in addresses without a word. Stray words stay
        // ignored. The parser drops an unknown one-dash word by itself, so
        // those are looked at here.
        std::vector<std::string> args;
        int lone_diagnostics = 0;
        bool options_ended = false;
        for (int i = 1; i < argc; ++i) {
            const std::string token = argv[i];
            options_ended = options_ended || token == "--";
            if (!options_ended) {
                const int qt_words = qt_option_words(token);
                if (qt_words > 0) {
                    i += qt_words - 1;
                    continue;
                }
                if (token.size() > 1 && token[0] == '-' && token[1] != '-') {
                    throw po::unknown_option(token.substr(0, token.find('=')));
                }
            }
            if (!options_ended && token.size() > 2 && token.compare(0, 2, "--") == 0 &&
                token.find('=') == std::string::npos) {
                const auto* option = description_.find_nothrow(token.substr(2), true);
                if (option != nullptr && option->long_name() == "diagnostics") {
                    ++lone_diagnostics;
                    continue;
                }
            }
            args.push_back(token);
        }
        const auto parsed = po::command_line_parser(args)
                                .options(description_)
                                .allow_unregistered()
                                .run();
        for (const auto& option : parsed.options) {
            if (option.unregistered && option.position_key == -1) {
                const std::string token =
                    option.original_tokens.empty() ? "--" + option.string_key : option.original_tokens.front();
                throw po::unknown_option(token.substr(0, token.find('=')));
            }
        }
        po::store(parsed, variables());
        if (lone_diagnostics > 0) {
            if (lone_diagnostics > 1 || variables().count("diagnostics") != 0) {
                throw po::multiple_occurrences();
            }
            variables().insert({"diagnostics", po::variable_value(boost::any(std::string()), false)});
        }
        po::notify(variables());
        if (is_set("help")) {
            std::cout << "Usage: Corvane [options]\n" << description_ << std::flush;
            std::exit(0);
        }
        check_address_option("ws", ws);
        check_address_option("eventservice", eventservice);
        check_address_option("portalapi", portalapi);
        check_diagnostics_option(diagnostics);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Failed to parse command-line arguments: ") + e.what());
    }

    if (is_set("version")) {
        std::cout << "Corvane v" << client_version() << ' ' << build_type() << '\n'
                  << "Build date: " << build_date() << std::endl;
        std::exit(0);
    }
}

bool CommandLineInterface::is_set(const char* option) {
    return variables().count(option) != 0;
}

void CommandLineInterface::reset_for_tests() {
    variables().clear();
}

}  // namespace corvane
