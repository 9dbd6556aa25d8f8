#pragma once
// A small XML writer for the speed-test stand-in's documents: elements with
// attributes, nested or empty, text escaped. Written here on its own, so
// that the client's reading is checked against an independent writer.

#include <string>
#include <utility>
#include <vector>

namespace speedtest_standin {

using Attributes = std::vector<std::pair<std::string, std::string>>;

class XmlWriter {
public:
    XmlWriter();  // starts with the XML declaration

    XmlWriter& open(const std::string& name, const Attributes& attributes = {});
    XmlWriter& empty(const std::string& name, const Attributes& attributes = {});
    XmlWriter& close();  // the innermost open element
    // Raw text appended as it is (comments, padding, broken markup).
    XmlWriter& raw(const std::string& text);

    // The document; open elements are closed first.
    std::string finish();

    static std::string escape(const std::string& text);

private:
    void start_tag(const std::string& name, const Attributes& attributes);

    std::string out_;
    std::vector<std::string> open_;
};

}  // namespace speedtest_standin
