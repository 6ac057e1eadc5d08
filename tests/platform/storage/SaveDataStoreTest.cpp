/*
 * Checks that SaveDataStore writes a JSON record under a key with a type name, and loads it back
 * only if file and type are in order. AtomicFile writes to a temporary file and then renames it,
 * so an interrupted or refused save leaves the earlier record in place. Failures come back as an
 * Error with kind, source and sometimes a field. DamagedFile moves a bad file aside under a new
 * name, and key names are mapped to file names that stay inside the store's folder.
 */
#include "platform/storage/SaveDataStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DamagedFile.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

using testing_support::TemporaryFolder;
using Kind = Error::Kind;

// Mixes nested objects, an array, booleans, a number, non-ASCII text and empty text, so the round
// trip covers each of them.
const nlohmann::json kRecord = {
    {"setData", {{"soundOn", true}, {"vibrationOn", false}}},
    {"levelIndex", 12},
    {"boxSlots", nlohmann::json::array({{{"boxMonsterId", "猫"}, {"isExtraSlot", false}},
                                        {{"boxMonsterId", ""}, {"isExtraSlot", true}}})},
};

class SaveDataStoreTest : public testing::Test {
protected:
    TemporaryFolder folder_;
    // Must be declared after folder_, whose path it uses. The "saves" folder does not exist yet;
    // the first save creates it.
    SaveDataStore store_{folder_.Path() / "saves"};
};

TEST_F(SaveDataStoreTest, SavedRecordLoadsBackEqualAndASecondSaveReplacesIt) {
    EXPECT_FALSE(store_.Exists("PlayerData"));
    ASSERT_TRUE(store_.Save("PlayerData", "UserData", kRecord));
    EXPECT_TRUE(store_.Exists("PlayerData"));
    const Result<nlohmann::json> loaded = store_.Load("PlayerData", "UserData");
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(*loaded, kRecord);

    const nlohmann::json smaller = {{"levelIndex", 0}};
    ASSERT_TRUE(store_.Save("PlayerData", "UserData", smaller));
    EXPECT_EQ(*store_.Load("PlayerData", "UserData"), smaller);
}

TEST_F(SaveDataStoreTest, ACrashBetweenTemporaryFileAndRenameKeepsThePreviousRecord) {
    ASSERT_TRUE(store_.Save("PlayerData", "UserData", kRecord));
    // EXPECT_EXIT runs the write in a child process that shares the disk with this one. _exit ends
    // it without unwinding or destructors, so no cleanup code gets a chance to run, as in a real
    // crash. Exit code 7 shows that the callback was reached.
    const std::filesystem::path file = store_.FileFor("PlayerData");

    // The child process dies after the new bytes are flushed but before the rename.
    EXPECT_EXIT(static_cast<void>(AtomicFile::Write(file, R"({"type":"UserData","value":{"levelIndex":99}})",
                                                    [] { _exit(7); })),
                testing::ExitedWithCode(7), "");

    // Shows that the child really wrote its bytes: the old record below survives because the
    // rename is missing, not because nothing happened.
    EXPECT_TRUE(std::filesystem::exists(AtomicFile::TemporaryFor(file)));
    EXPECT_EQ(*store_.Load("PlayerData", "UserData"), kRecord);

    // The leftover temporary file does not stand in the way of the next save.
    ASSERT_TRUE(store_.Save("PlayerData", "UserData", {{"levelIndex", 3}}));
    EXPECT_EQ(*store_.Load("PlayerData", "UserData"), (nlohmann::json{{"levelIndex", 3}}));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryFor(file)));
}

TEST_F(SaveDataStoreTest, EachDamagedFileGivesItsErrorNamingTheFileAndTouchesNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        Kind kind;
        const char* mentions;
        const char* field;
    };
    // Malformed means the bytes cannot be read as JSON at all, WrongType that the JSON lacks the
    // expected envelope of "type" and "value". `field` is empty when the failure belongs to no
    // field; 1e400 is valid JSON syntax but too large for a double, so its field can be named.
    const Case cases[] = {
        {"truncated", R"({"type":"UserData","value":{"level)", Kind::Malformed, "not JSON", ""},
        {"empty", "", Kind::Malformed, "not JSON", ""},
        {"not utf-8", "{\"type\":\"UserData\",\"value\":\"\xC0\xAF\"}", Kind::Malformed, "UTF-8", ""},
        {"number beyond double", R"({"type":"UserData","value":{"levelIndex":1e400}})", Kind::Malformed,
         "1e400", "levelIndex"},
        {"other type", R"({"type":"Settings","value":{}})", Kind::WrongType, "\"Settings\"", "type"},
        {"no type", R"({"value":{}})", Kind::WrongType, "\"type\"", "type"},
        {"type not text", R"({"type":7,"value":{}})", Kind::WrongType, "\"type\"", "type"},
        {"not an object", R"([1,2])", Kind::WrongType, "\"type\"", "type"},
        {"no value", R"({"type":"UserData"})", Kind::WrongType, "\"value\"", "value"},
    };
    const std::filesystem::path file = store_.FileFor("PlayerData");
    std::filesystem::create_directories(file.parent_path());
    for (const Case& c : cases) {
        TemporaryFolder::WriteBytes(file, c.bytes);
        const Result<nlohmann::json> loaded = store_.Load("PlayerData", "UserData");
        ASSERT_FALSE(loaded) << c.name;
        const Error& error = loaded.error();
        EXPECT_EQ(error.kind, c.kind) << c.name;
        EXPECT_EQ(error.source, file.string()) << c.name;
        EXPECT_EQ(error.field, c.field) << c.name;
        EXPECT_NE(error.message.find(file.string()), std::string::npos) << c.name << ": " << error.message;
        EXPECT_NE(error.message.find(c.mentions), std::string::npos) << c.name << ": " << error.message;
        EXPECT_EQ(TemporaryFolder::ReadBytes(file), c.bytes) << c.name;
        // A default-constructed directory_iterator is the end, so this counts entries. A count of
        // 1 means Load left neither a temporary file nor a copy beside the damaged one; keeping it
        // aside is a separate call.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                                std::filesystem::directory_iterator()),
                  1)
            << c.name;
    }
}

TEST_F(SaveDataStoreTest, MissingAndUnreadableAreToldApart) {
    // Nothing has been saved in this test, so not even the store's folder exists.
    const Result<nlohmann::json> missing = store_.Load("PlayerData", "UserData");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, Kind::Missing);
    EXPECT_NE(missing.error().message.find(store_.FileFor("PlayerData").string()), std::string::npos);

    // Something that is not a file occupies the key: it exists, and reads as unreadable.
    std::filesystem::create_directories(store_.FileFor("PlayerData"));
    EXPECT_TRUE(store_.Exists("PlayerData"));
    EXPECT_EQ(store_.Load("PlayerData", "UserData").error().kind, Kind::Unreadable);
    const Result<void> saved = store_.Save("PlayerData", "UserData", kRecord);
    ASSERT_FALSE(saved);
    // The folder at the file's path cannot be replaced by a file, so the save fails too.
    EXPECT_EQ(saved.error().kind, Kind::Failed);
}

TEST_F(SaveDataStoreTest, KeepAsideMovesTheDamagedFileAndNeverOverwritesAnEarlierCopy) {
    const std::filesystem::path file = store_.FileFor("PlayerData");
    std::filesystem::create_directories(file.parent_path());
    // Both calls get the same time, so a name built from the time alone would collide and the
    // second copy would replace the first.
    const auto when = std::chrono::system_clock::now();

    TemporaryFolder::WriteBytes(file, "first damage");
    const Result<std::filesystem::path> first = DamagedFile::KeepAside(file, when);
    // The first call moved the file away, so this creates a new one at the same path.
    TemporaryFolder::WriteBytes(file, "second damage");
    const Result<std::filesystem::path> second = DamagedFile::KeepAside(file, when);

    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_NE(first->filename().string().find("PlayerData.damaged-"), std::string::npos);
    EXPECT_EQ(first->extension(), ".json");
    EXPECT_EQ(TemporaryFolder::ReadBytes(*first), "first damage");
    EXPECT_EQ(TemporaryFolder::ReadBytes(*second), "second damage");
    EXPECT_FALSE(store_.Exists("PlayerData"));

    // Both damaged files have been moved by now. With nothing left to move, the result is an error
    // and not a silent success.
    const Result<std::filesystem::path> nothing = store_.KeepAside("PlayerData");
    ASSERT_FALSE(nothing);
    EXPECT_EQ(nothing.error().kind, Kind::Failed);
    EXPECT_NE(nothing.error().message.find(file.string()), std::string::npos) << nothing.error().message;
}

TEST_F(SaveDataStoreTest, KeysCannotLeaveTheFolderOrShareAFile) {
    // Path separators, dot names, an empty key and percent signs are the hard cases. If a dot were
    // written as %2E while a percent sign stayed as it is, "a.b" and "a%2Eb" would end up in one
    // file.
    const std::vector<std::string> keys = {"../escape", "a/b",   "..", ".",    "/etc/passwd", "%2F",
                                           "a.b",       "a%2Eb", "",   "名字", "Plain_Key-1"};
    std::set<std::filesystem::path> files;
    for (const std::string& key : keys) {
        const std::filesystem::path file = store_.FileFor(key);
        EXPECT_EQ(file.parent_path(), folder_.Path() / "saves") << key;
        // insert reports false for a path that is already there, which would mean two keys share a
        // file.
        EXPECT_TRUE(files.insert(file).second) << key;
        ASSERT_TRUE(store_.Save(key, "Text", key)) << key;
    }
    // Loads only after all keys are saved: if two shared a file, the later text would have
    // replaced the earlier one.
    for (const std::string& key : keys) {
        EXPECT_EQ(*store_.Load(key, "Text"), nlohmann::json(key)) << key;
    }
    // Nothing may appear beside "saves", which is where a key such as "../escape" would land if it
    // were used as a path.
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"saves"});
    EXPECT_EQ(store_.FileFor("Plain_Key-1").filename(), "Plain_Key-1.json");
}

TEST_F(SaveDataStoreTest, ARecordWithTextThatIsNotUtf8IsRefusedAndTheOldOneStays) {
    ASSERT_TRUE(store_.Save("PlayerData", "UserData", kRecord));
    // The byte 0xFF never occurs in UTF-8, so the record cannot be written as JSON text. The
    // refusal must come before the old file is touched.
    const Result<void> saved = store_.Save("PlayerData", "UserData", {{"name", std::string("\xFF")}});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().kind, Kind::Failed);
    EXPECT_NE(saved.error().message.find("PlayerData.json"), std::string::npos);
    EXPECT_EQ(*store_.Load("PlayerData", "UserData"), kRecord);
}

}  // namespace
}  // namespace platform
