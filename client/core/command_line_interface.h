#pragma once
// The client's command line, parsed once at the start of main. The given
// options live in one process-wide table that is_set() reads from any thread
// afterwards; the nine text values are members of the object, which main
// keeps for the whole run.

#include <boost/program_options/options_description.hpp>

#include <string>

namespace corvane {

class CommandLineInterface {
public:
    // Parses argv[1..argc). "--help" prints the option list and
    // "--version" the version on standard output, and each ends the process
    // with 0. Throws std::runtime_error "Failed to parse command-line
    // arguments: <parser message>", also for an option that is not declared
    // (Qt's own options and stray words excepted), and for a "ws",
    // "eventservice" or "portalapi" address whose host is no host name, IPv4
    // address or bracketed IPv6 address, or whose port is outside 1 to 65535.
    CommandLineInterface(int argc, const char* const* argv);

    static bool is_set(const char* option);
    static bool logging_enabled() { return is_set("logging"); }

    // Tests only: forgets the options of an earlier parse.
    static void reset_for_tests();

    boost::program_options::options_description description_;
    std::string bs_to_use;
    std::string ws;
    std::string eventservice;
    std::string portalapi;
    std::string trust_store;
    std::string verify_proxy_rule;
    std::string proxify_tools;
    std::string diagnostics;
    std::string use_server_git_branch;
    std::string add_server_git_branch;
};

}  // namespace corvane
