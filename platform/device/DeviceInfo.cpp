/*
 * Names the machine by the product name in sysfs, falling back to uname() and then to a fixed
 * word.
 */
#include "platform/device/DeviceInfo.h"

#include <fstream>

#include <sys/utsname.h>

namespace platform {
namespace {

std::string FirstLine(const std::filesystem::path& file) {
    // A file that cannot be opened leaves the line empty, which Model() treats like a blank name.
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    const auto end = line.find_last_not_of(" \t\r");
    return end == std::string::npos ? "" : line.substr(0, end + 1);
}

}  // namespace

std::string DeviceInfo::Model() {
    std::string product = FirstLine("/sys/class/dmi/id/product_name");
    if (!product.empty()) {
        return product;
    }
    utsname names{};
    if (uname(&names) == 0) {
        return std::string(names.sysname) + " " + names.machine;
    }
    return "Linux";
}

}  // namespace platform
