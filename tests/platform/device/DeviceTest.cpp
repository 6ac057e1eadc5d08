/*
 * Checks MD5 digests against known values, the device model text, and how a device identifier is
 * obtained. DeviceIdentifier::Get takes the path of a machine id file and a data folder. With a
 * machine id it gives the same answer again and doesn't create the data folder; without one it
 * makes an identifier and stores it in that folder for later calls.
 */
#include "platform/device/DeviceIdentifier.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Md5.h"

#include <gtest/gtest.h>

#include "tests/platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

using testing_support::TemporaryFolder;

std::string Hex(const std::array<std::uint8_t, 16>& digest) {
    std::string text;
    for (const std::uint8_t byte : digest) {
        // Room for two hex digits and the terminating NUL; the zero padding keeps a byte such as
        // 0x0a at two characters, so 16 bytes give 32.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

TEST(Md5Test, DigestsMatchTheReferenceValues) {
    EXPECT_EQ(Hex(Md5::Digest("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(Md5::Digest("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // The explicit length of 3 keeps the NUL and the `b`; built from the bare literal, the string
    // would end after `a`.
    EXPECT_EQ(Hex(Md5::Digest(std::string("a\0b", 3))), "70350f6027bce3713f6b76473084309b");
}

TEST(DeviceInfoTest, ModelIsOneNonEmptyLine) {
    const std::string model = DeviceInfo::Model();
    EXPECT_FALSE(model.empty());
    EXPECT_EQ(model.find('\n'), std::string::npos);
}

TEST(DeviceIdentifierTest, DerivedFromTheMachineIdWithoutRevealingIt) {
    TemporaryFolder folder;
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    TemporaryFolder::WriteBytes(folder.Path() / "machine-id", machineId + "\n");
    const std::string id = DeviceIdentifier::Get(folder.Path() / "machine-id", folder.Path() / "data");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(id, machineId);
    EXPECT_EQ(DeviceIdentifier::Get(folder.Path() / "machine-id", folder.Path() / "data"), id);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data"));

    TemporaryFolder::WriteBytes(folder.Path() / "machine-id", "fedcba9876543210fedcba9876543210\n");
    EXPECT_NE(DeviceIdentifier::Get(folder.Path() / "machine-id", folder.Path() / "data"), id);
}

TEST(DeviceIdentifierTest, WithoutAMachineIdOneIsMadeOnceAndKept) {
    TemporaryFolder folder;
    const std::filesystem::path noMachineId = folder.Path() / "absent";
    const std::string first = DeviceIdentifier::Get(noMachineId, folder.Path() / "data");
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceIdentifier::Get(noMachineId, folder.Path() / "data"), first);

    TemporaryFolder other;
    // A second empty folder gives a different identifier, so the result isn't a fixed value
    // derived from the absent path.
    EXPECT_NE(DeviceIdentifier::Get(noMachineId, other.Path()), first);

    // A damaged stored identifier is kept aside and replaced, not silently lost.
    TemporaryFolder::WriteBytes(folder.Path() / "data" / "device-id", "garbage");
    const std::string replaced = DeviceIdentifier::Get(noMachineId, folder.Path() / "data");
    EXPECT_NE(replaced, first);
    EXPECT_EQ(DeviceIdentifier::Get(noMachineId, folder.Path() / "data"), replaced);
    const auto entries = std::distance(std::filesystem::directory_iterator(folder.Path() / "data"),
                                       std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 2);  // the identifier and the kept copy
}

}  // namespace
}  // namespace platform
