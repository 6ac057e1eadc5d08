#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// What the program can tell about the machine it runs on.
class DeviceInfo {
public:
    /// The machine's product name as its firmware reports it (for example "ThinkPad X1
    /// Carbon"), else the system and processor ("Linux x86_64"). Never empty.
    static std::string Model();
};

}  // namespace platform
