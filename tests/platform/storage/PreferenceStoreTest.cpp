/*
 * Checks that PreferenceStore keeps integers and texts across instances and reports trouble
 * without losing data. Tests set values in one store, then open another on the same path to see
 * what reached the disk. Inner blocks matter here: the end of a store's scope is its orderly
 * shutdown, which saves what is still pending. CaptureSink records the log, so tests can tell
 * errors returned to the caller from errors that are logged.
 */
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include "platform/log/CaptureSink.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

using testing_support::TemporaryFolder;

class PreferenceStoreTest : public testing::Test {
protected:
    // Must stay above file_, whose initialiser uses it. The "prefs" folder is not created here, so
    // a successful save has to create it.
    TemporaryFolder folder_;
    std::filesystem::path file_ = folder_.Path() / "prefs" / "preferences.json";
};

TEST_F(PreferenceStoreTest, AbsentKeysAndKeysOfTheOtherKindReadAsTheDefault) {
    PreferenceStore store(file_);
    EXPECT_EQ(store.GetInt("LoginCount"), 0);
    EXPECT_EQ(store.GetInt("LoginCount", -4), -4);
    EXPECT_EQ(store.GetText("Date", "never"), "never");

    store.SetInt("count", 5);
    store.SetText("name", "盒子");
    EXPECT_EQ(store.GetInt("count", 1), 5);
    EXPECT_EQ(store.GetText("count", "x"), "x");
    EXPECT_EQ(store.GetText("name"), "盒子");
    EXPECT_EQ(store.GetInt("name", 9), 9);

    // A key holds one entry of one kind: setting text replaces the integer 5, and GetInt then
    // falls back to its default.
    store.SetText("count", "now text");
    EXPECT_EQ(store.GetInt("count", 1), 1);
    EXPECT_EQ(store.GetText("count"), "now text");
}

TEST_F(PreferenceStoreTest, SavedEntriesAreThereForTheNextStore) {
    {
        PreferenceStore store(file_);
        store.SetInt("min", INT32_MIN);
        store.SetInt("max", INT32_MAX);
        store.SetText("empty", "");
        const Result<void> saved = store.Save();
        ASSERT_TRUE(saved) << saved.error().message;
        EXPECT_FALSE(std::filesystem::exists(file_.string() + ".tmp"));
    }
    const PreferenceStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("min", 0), INT32_MIN);
    EXPECT_EQ(reopened.GetInt("max", 0), INT32_MAX);
    // An empty text is a stored value, not an absent key, so the default is not used.
    EXPECT_EQ(reopened.GetText("empty", "default"), "");
}

TEST_F(PreferenceStoreTest, AnOrderlyShutdownSavesWhatWasSetWithoutAnExplicitSave) {
    {
        PreferenceStore store(file_);
        store.SetInt("PassCount", 3);
        // Setting a value alone writes nothing; the file appears when the block ends.
        EXPECT_FALSE(std::filesystem::exists(file_));
    }
    EXPECT_EQ(PreferenceStore(file_).GetInt("PassCount"), 3);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideReportedAndNotOverwritten) {
    const std::string damaged[] = {
        "{\"a\": 1",              // not JSON
        "[1, 2]",                 // not an object
        "{\"a\": 1.5}",           // neither text nor integer
        "{\"a\": 4294967296}",    // beyond 32 bits
        "{\"a\": \"\xC3\x28\"}",  // not UTF-8
    };
    for (const std::string& bytes : damaged) {
        // Clears the copy kept aside in the previous round, since exactly one is expected below.
        std::filesystem::remove_all(file_.parent_path());
        std::filesystem::create_directories(file_.parent_path());
        TemporaryFolder::WriteBytes(file_, bytes);
        CaptureSink log;
        {
            PreferenceStore store(file_);
            // Even where the damaged text holds a recognisable "a", nothing of it is taken over.
            EXPECT_EQ(store.GetInt("a", -1), -1) << bytes;
            store.SetInt("b", 2);
            ASSERT_TRUE(store.Save()) << bytes;
        }
        // Counted after the store is gone, so neither the save nor the shutdown may add a second
        // report.
        ASSERT_EQ(log.Count(LogLevel::Error, file_.string()), 1) << bytes;
        EXPECT_EQ(log.Count(LogLevel::Error, "kept aside"), 1) << bytes;

        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path())) {
            if (entry.path() != file_) {
                copies.push_back(entry.path());
            }
        }
        ASSERT_EQ(copies.size(), 1u) << bytes;
        EXPECT_NE(copies[0].filename().string().find("preferences.damaged-"), std::string::npos);
        // The copy must match byte for byte, so that the damaged data can still be examined or
        // rescued.
        EXPECT_EQ(TemporaryFolder::ReadBytes(copies[0]), bytes);
        EXPECT_EQ(PreferenceStore(file_).GetInt("b"), 2);
    }
}

TEST_F(PreferenceStoreTest, AFailedSaveIsReportedAndRetriedAtShutdown) {
    // A plain file at the folder's path makes it impossible to create the folder, and so every
    // save fails.
    TemporaryFolder::WriteBytes(file_.parent_path(), "a file where the folder should be");
    CaptureSink log;
    {
        PreferenceStore store(file_);
        store.SetInt("a", 1);
        const Result<void> saved = store.Save();
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().kind, Error::Kind::Failed);
        EXPECT_EQ(saved.error().source, file_.string());
        EXPECT_NE(saved.error().message.find("preferences.json"), std::string::npos) << saved.error().message;
        // An explicit save hands its error to the caller and does not log it. At shutdown nobody
        // can receive a result, so the count rises to 1 there.
        EXPECT_EQ(log.Count(LogLevel::Error, "preferences.json"), 0);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "preferences.json"), 1);
}

TEST_F(PreferenceStoreTest, SaveChangesWritesOnlyWhatChangedAndTriesAFailureAgainAtTheNextChange) {
    PreferenceStore store(file_);
    EXPECT_TRUE(store.SaveChanges());
    EXPECT_FALSE(std::filesystem::exists(file_));  // nothing changed, nothing written
    store.SetInt("a", 1);
    ASSERT_TRUE(store.SaveChanges());
    EXPECT_EQ(PreferenceStore(file_).GetInt("a"), 1);

    // The file has to go first, because remove deletes a folder only when it is empty.
    std::filesystem::remove(file_);
    std::filesystem::remove(file_.parent_path());
    TemporaryFolder::WriteBytes(file_.parent_path(), "a file where the folder should be");
    store.SetInt("a", 2);
    EXPECT_FALSE(store.SaveChanges());
    // True here means there was nothing new to try, not that a = 2 is on disk. It gets there with
    // the next change, b = 3, which writes both.
    EXPECT_TRUE(store.SaveChanges());  // once per change, not at every frame
    std::filesystem::remove(file_.parent_path());
    store.SetInt("b", 3);
    ASSERT_TRUE(store.SaveChanges());
    const PreferenceStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("a"), 2);
    EXPECT_EQ(reopened.GetInt("b"), 3);
}

}  // namespace
}  // namespace platform
