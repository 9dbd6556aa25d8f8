#include "sys_fixture.h"

#include <fstream>

namespace corvane {

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text << '\n';
}

}  // namespace

SysFixture::SysFixture() {
    fs::create_directories(root() / "class" / "net");
}

void SysFixture::add_interface(const std::string& name, int index, const std::string& mac, const std::string& driver,
                               bool up) {
    const auto folder = root() / "class" / "net" / name;
    write(folder / "ifindex", std::to_string(index));
    write(folder / "address", mac);
    write(folder / "addr_len", mac.empty() ? "0" : "6");
    write(folder / "flags", up ? "0x1003" : "0x1002");
    write(folder / "speed", driver.empty() ? "-1" : "1000");
    if (!driver.empty()) {
        const auto device = root() / "devices" / ("dev-" + name);
        fs::create_directories(device);
        fs::create_directories(root() / "drivers" / driver);
        fs::create_symlink(root() / "drivers" / driver, device / "driver");
        fs::create_symlink(device, folder / "device");
    }
}

void SysFixture::set_dmi(const std::string& vendor, const std::string& product) {
    write(root() / "class" / "dmi" / "id" / "sys_vendor", vendor);
    write(root() / "class" / "dmi" / "id" / "product_name", product);
}

}  // namespace corvane
