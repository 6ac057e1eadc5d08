#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// A stable identifier of this machine for this program: 32 lower-case hex digits, the same
/// on every run. It is derived from the system's machine id keyed for this program (so the
/// raw machine id never leaves the machine); without a machine id, a random one is made once
/// and kept in the persistent data folder.
class DeviceIdentifier {
public:
    /// From /etc/machine-id, or device-id in DataFolders::PersistentDataFolder().
    static std::string Get();
    /// The same with the two places given (for tests).
    static std::string Get(const std::filesystem::path& machineIdFile,
                           const std::filesystem::path& dataFolder);
};

}  // namespace platform
