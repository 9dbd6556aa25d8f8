/*
 * Builds an XML document as one growing string, with a stack of open element names that sets the
 * indentation and supplies the closing tags. Calls chain, and finish ends whatever is still open.
 */
#include "tests/standins/speedtest/xml_writer.h"

namespace speedtest_standin {

XmlWriter::XmlWriter() : out_("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") {}

std::string XmlWriter::escape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Leaves the tag without its end, so that open and empty can add their own. Only attribute values
// are escaped; names go in as given.
void XmlWriter::start_tag(const std::string& name, const Attributes& attributes) {
    out_ += std::string(open_.size() * 2, ' ') + "<" + name;
    for (const auto& [key, value] : attributes) {
        out_ += " " + key + "=\"" + escape(value) + "\"";
    }
}

XmlWriter& XmlWriter::open(const std::string& name, const Attributes& attributes) {
    start_tag(name, attributes);
    out_ += ">\n";
    open_.push_back(name);
    return *this;
}

XmlWriter& XmlWriter::empty(const std::string& name, const Attributes& attributes) {
    start_tag(name, attributes);
    out_ += "/>\n";
    return *this;
}

XmlWriter& XmlWriter::close() {
    if (!open_.empty()) {
        const std::string name = open_.back();
        // Popped before the indent is computed, so the closing tag lines up with its opening one:
        // an element opened at depth 1 closes after two spaces.
        open_.pop_back();
        out_ += std::string(open_.size() * 2, ' ') + "</" + name + ">\n";
    }
    return *this;
}

XmlWriter& XmlWriter::raw(const std::string& text) {
    out_ += text;
    return *this;
}

std::string XmlWriter::finish() {
    while (!open_.empty()) {
        close();
    }
    return out_;
}

}  // namespace speedtest_standin
