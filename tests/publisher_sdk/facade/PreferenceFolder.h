#pragma once

#include <gtest/gtest.h>

#include "platform/storage/DataFolders.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace zrg::testing_support {

/// Puts the persistent data folder, where the facade's counters are stored, into a fresh
/// temporary folder for the test program.
class PreferenceFolder : public ::testing::Environment {
public:
    void SetUp() override { platform::DataFolders::SetPersistentDataFolder(folder_.Path()); }

private:
    platform::testing_support::TemporaryFolder folder_;
};

inline ::testing::Environment* const preferenceFolder =
    ::testing::AddGlobalTestEnvironment(new PreferenceFolder);

}  // namespace zrg::testing_support
