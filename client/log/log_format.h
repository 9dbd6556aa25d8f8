#pragma once
// A format of a log message whose argument count need not match its
// placeholders: every format error is switched off, so building the line
// never throws.

#include <boost/format.hpp>

namespace corvane {

inline boost::format make_log_format(const char* text) {
    boost::format format(text);
    format.exceptions(boost::io::no_error_bits);
    return format;
}

}  // namespace corvane
