#include "platform/storage/SaveDataStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "platform/storage/AtomicFile.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

using testing_support::TemporaryFolder;
using Error = SaveDataStore::LoadError;

const nlohmann::json kRecord = {
    {"setData", {{"soundOn", true}, {"vibrationOn", false}}},
    {"levelIndex", 12},
    {"boxSlots", nlohmann::json::array({{{"boxMonsterId", "猫"}, {"isExtraSlot", false}},
                                        {{"boxMonsterId", ""}, {"isExtraSlot", true}}})},
};

class SaveDataStoreTest : public testing::Test {
protected:
    TemporaryFolder folder_;
    SaveDataStore store_{folder_.Path() / "saves"};
};

TEST_F(SaveDataStoreTest, SavedRecordLoadsBackEqualAndASecondSaveReplacesIt) {
    EXPECT_FALSE(store_.Exists("PlayerData"));
    ASSERT_EQ(store_.Save("PlayerData", "UserData", kRecord), std::nullopt);
    EXPECT_TRUE(store_.Exists("PlayerData"));
    SaveDataStore::LoadResult loaded = store_.Load("PlayerData", "UserData");
    ASSERT_TRUE(loaded.value.has_value()) << loaded.message;
    EXPECT_EQ(*loaded.value, kRecord);

    const nlohmann::json smaller = {{"levelIndex", 0}};
    ASSERT_EQ(store_.Save("PlayerData", "UserData", smaller), std::nullopt);
    EXPECT_EQ(store_.Load("PlayerData", "UserData").value, smaller);
}

TEST_F(SaveDataStoreTest, ACrashBetweenTemporaryFileAndRenameKeepsThePreviousRecord) {
    ASSERT_EQ(store_.Save("PlayerData", "UserData", kRecord), std::nullopt);
    const std::filesystem::path file = store_.FileFor("PlayerData");

    // The child process dies after the new bytes are flushed but before the rename.
    EXPECT_EXIT(AtomicFile::Write(file, R"({"type":"UserData","value":{"levelIndex":99}})", [] { _exit(7); }),
                testing::ExitedWithCode(7), "");

    EXPECT_TRUE(std::filesystem::exists(AtomicFile::TemporaryFor(file)));
    EXPECT_EQ(store_.Load("PlayerData", "UserData").value, kRecord);

    // The leftover temporary file does not stand in the way of the next save.
    ASSERT_EQ(store_.Save("PlayerData", "UserData", {{"levelIndex", 3}}), std::nullopt);
    EXPECT_EQ(store_.Load("PlayerData", "UserData").value, (nlohmann::json{{"levelIndex", 3}}));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryFor(file)));
}

TEST_F(SaveDataStoreTest, EachDamagedFileGivesItsErrorNamingTheFileAndTouchesNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        Error error;
        const char* mentions;
    };
    const Case cases[] = {
        {"truncated", R"({"type":"UserData","value":{"level)", Error::NotJson, "not JSON"},
        {"empty", "", Error::NotJson, "not JSON"},
        {"not utf-8", "{\"type\":\"UserData\",\"value\":\"\xC0\xAF\"}", Error::NotJson, "UTF-8"},
        {"other type", R"({"type":"Settings","value":{}})", Error::WrongType, "\"Settings\""},
        {"no type", R"({"value":{}})", Error::WrongType, "\"type\""},
        {"type not text", R"({"type":7,"value":{}})", Error::WrongType, "\"type\""},
        {"not an object", R"([1,2])", Error::WrongType, "\"type\""},
        {"no value", R"({"type":"UserData"})", Error::WrongType, "\"value\""},
    };
    const std::filesystem::path file = store_.FileFor("PlayerData");
    std::filesystem::create_directories(file.parent_path());
    for (const Case& c : cases) {
        TemporaryFolder::WriteBytes(file, c.bytes);
        const SaveDataStore::LoadResult loaded = store_.Load("PlayerData", "UserData");
        EXPECT_FALSE(loaded.value.has_value()) << c.name;
        EXPECT_EQ(loaded.error, c.error) << c.name;
        EXPECT_NE(loaded.message.find(file.string()), std::string::npos) << c.name << ": " << loaded.message;
        EXPECT_NE(loaded.message.find(c.mentions), std::string::npos) << c.name << ": " << loaded.message;
        EXPECT_EQ(TemporaryFolder::ReadBytes(file), c.bytes) << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                                std::filesystem::directory_iterator()),
                  1)
            << c.name;
    }
}

TEST_F(SaveDataStoreTest, MissingAndUnreadableAreToldApart) {
    const SaveDataStore::LoadResult missing = store_.Load("PlayerData", "UserData");
    EXPECT_EQ(missing.error, Error::Missing);
    EXPECT_NE(missing.message.find(store_.FileFor("PlayerData").string()), std::string::npos);

    // Something that is not a file occupies the key: it exists, and reads as unreadable.
    std::filesystem::create_directories(store_.FileFor("PlayerData"));
    EXPECT_TRUE(store_.Exists("PlayerData"));
    EXPECT_EQ(store_.Load("PlayerData", "UserData").error, Error::Unreadable);
    EXPECT_NE(store_.Save("PlayerData", "UserData", kRecord), std::nullopt);
}

TEST_F(SaveDataStoreTest, KeepAsideMovesTheDamagedFileAndNeverOverwritesAnEarlierCopy) {
    const std::filesystem::path file = store_.FileFor("PlayerData");
    std::filesystem::create_directories(file.parent_path());
    const auto when = std::chrono::system_clock::now();

    TemporaryFolder::WriteBytes(file, "first damage");
    const DamagedFile::Result first = DamagedFile::KeepAside(file, when);
    TemporaryFolder::WriteBytes(file, "second damage");
    const DamagedFile::Result second = DamagedFile::KeepAside(file, when);

    ASSERT_TRUE(first.keptAs && second.keptAs) << first.error << second.error;
    EXPECT_NE(*first.keptAs, *second.keptAs);
    EXPECT_NE(first.keptAs->filename().string().find("PlayerData.damaged-"), std::string::npos);
    EXPECT_EQ(first.keptAs->extension(), ".json");
    EXPECT_EQ(TemporaryFolder::ReadBytes(*first.keptAs), "first damage");
    EXPECT_EQ(TemporaryFolder::ReadBytes(*second.keptAs), "second damage");
    EXPECT_FALSE(store_.Exists("PlayerData"));

    EXPECT_FALSE(store_.KeepAside("PlayerData").keptAs.has_value());
}

TEST_F(SaveDataStoreTest, KeysCannotLeaveTheFolderOrShareAFile) {
    const std::vector<std::string> keys = {"../escape", "a/b",   "..", ".",    "/etc/passwd", "%2F",
                                           "a.b",       "a%2Eb", "",   "名字", "Plain_Key-1"};
    std::set<std::filesystem::path> files;
    for (const std::string& key : keys) {
        const std::filesystem::path file = store_.FileFor(key);
        EXPECT_EQ(file.parent_path(), folder_.Path() / "saves") << key;
        EXPECT_TRUE(files.insert(file).second) << key;
        ASSERT_EQ(store_.Save(key, "Text", key), std::nullopt) << key;
    }
    for (const std::string& key : keys) {
        EXPECT_EQ(store_.Load(key, "Text").value, nlohmann::json(key)) << key;
    }
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"saves"});
    EXPECT_EQ(store_.FileFor("Plain_Key-1").filename(), "Plain_Key-1.json");
}

TEST_F(SaveDataStoreTest, ARecordWithTextThatIsNotUtf8IsRefusedAndTheOldOneStays) {
    ASSERT_EQ(store_.Save("PlayerData", "UserData", kRecord), std::nullopt);
    const auto error = store_.Save("PlayerData", "UserData", {{"name", std::string("\xFF")}});
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("PlayerData.json"), std::string::npos);
    EXPECT_EQ(store_.Load("PlayerData", "UserData").value, kRecord);
}

}  // namespace
}  // namespace platform
