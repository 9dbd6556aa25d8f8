#include "client/divert/domain_name_tree.h"

#include <boost/algorithm/string/split.hpp>

#include <regex>

#include "client/log/log.h"

namespace corvane {

bool is_subdomain_wildcard(const std::string& text) {
    static const std::regex wildcard(R"(\*\.[^\*]+)", std::regex::ECMAScript);
    return std::regex_match(text, wildcard);
}

namespace domain_name_tree_detail {

bool accept_template(const std::string& domain) {
    if (domain.find('*') != std::string::npos && !is_subdomain_wildcard(domain)) {
        Log::error("Asterisk (*) in domain name template may be used only for subdomains");
        return false;
    }
    if (split_labels(domain).empty()) {
        Log::error("No domain name defined");
        return false;
    }
    return true;
}

std::vector<std::string> split_labels(const std::string& domain) {
    std::vector<std::string> labels;
    boost::algorithm::split(labels, domain, [](char c) { return c == '.'; });
    return labels;
}

}  // namespace domain_name_tree_detail

}  // namespace corvane
