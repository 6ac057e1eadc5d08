#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/publisher_sdk/facade/PreferenceFolder.h"

namespace zrg::testing_support {

/// Points the application's data folder of the test program at a fresh temporary folder, before
/// the loaders take their roots from it on first use.
class ApplicationFolder : public ::testing::Environment {
public:
    void SetUp() override { ::setenv("BOXFIGHT_ASSETS_DIR", Path().c_str(), 1); }

    static const std::filesystem::path& Path() {
        static const platform::testing_support::TemporaryFolder folder;
        return folder.Path();
    }
    /// Writes `bytes` to `relativePath` below the folder, making the folders on the way.
    static std::filesystem::path Write(const std::filesystem::path& relativePath, std::string_view bytes) {
        const std::filesystem::path file = Path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        platform::testing_support::TemporaryFolder::WriteBytes(file, bytes);
        return file;
    }
    static void Remove(const std::filesystem::path& relativePath) {
        std::filesystem::remove(Path() / relativePath);
    }
};

inline ::testing::Environment* const applicationFolder =
    ::testing::AddGlobalTestEnvironment(new ApplicationFolder);

}  // namespace zrg::testing_support
