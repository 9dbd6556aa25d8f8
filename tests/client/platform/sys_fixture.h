#pragma once
// A small sysfs tree in a temporary folder, for the model's hardware facts.

#include "platform_fixture.h"

#include <filesystem>
#include <string>

namespace corvane {

class SysFixture {
public:
    SysFixture();
    const std::filesystem::path& root() const { return folder_.path(); }

    // An interface; with a driver it is backed by a bus device (physical).
    void add_interface(const std::string& name, int index, const std::string& mac, const std::string& driver = {},
                       bool up = true);
    void set_dmi(const std::string& vendor, const std::string& product);

private:
    TempFolder folder_;
};

}  // namespace corvane
