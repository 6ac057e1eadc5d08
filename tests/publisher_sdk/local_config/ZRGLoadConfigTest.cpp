/*
 * Follows a channel's properties file from disk to the static slots of StaticStringsKey.
 * ZRGLoadPropertiesConfig picks the file and turns it into key and value pairs, and ZRGLoadConfig
 * matches the keys to slots or looks up a single key. Slots and files are shared by the whole test
 * program, so the fixture resets both before a test writes the file it needs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>

#include <filesystem>
#include "platform/log/CaptureSink.h"
#include "publisher_sdk/local_config/StaticStringsKey.h"
#include "publisher_sdk/local_config/ZRGLoadConfig.h"
#include "publisher_sdk/local_config/ZRGLoadPropertiesConfig.h"
#include "tests/publisher_sdk/local_config/ApplicationFolder.h"

namespace zrg {
namespace {

using platform::LogLevel;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::ApplicationFolder;

// Both paths are relative to the application's data folder and appear in that form in the loader's
// log line.
constexpr const char* kGooglePlayFile = "zrg_conf/gp/settings/zanro.props";
constexpr const char* kOtherChannelsFile = "zrg_conf/cn/settings/zanro.props";

using S = StaticStringsKey;
// Holds addresses, not copies, so reading through it gives the current values. The order follows
// the slot numbers: index 0 is ConfigValue1 and index 21 is ConfigValue22.
const std::array<std::string*, 22> kSlots{
    &S::ConfigValue1,  &S::ConfigValue2,  &S::ConfigValue3,  &S::ConfigValue4,  &S::ConfigValue5,
    &S::ConfigValue6,  &S::ConfigValue7,  &S::ConfigValue8,  &S::ConfigValue9,  &S::ConfigValue10,
    &S::ConfigValue11, &S::ConfigValue12, &S::ConfigValue13, &S::ConfigValue14, &S::ConfigValue15,
    &S::ConfigValue16, &S::ConfigValue17, &S::ConfigValue18, &S::ConfigValue19, &S::ConfigValue20,
    &S::ConfigValue21, &S::ConfigValue22};

std::vector<std::string> SlotValues() {
    std::vector<std::string> values;
    for (const std::string* slot : kSlots) values.push_back(*slot);
    return values;
}

// Gives "key=value" texts in the order of the pairs, so one comparison covers keys, values and
// order.
std::vector<std::string> Keys(const PrefPairs& pairs) {
    std::vector<std::string> keys;
    for (const PrefPair& pair : pairs) keys.push_back(pair.Key + "=" + pair.ValueText());
    return keys;
}

// The slots start empty and no channel file is there.
class ZRGLoadConfigTest : public ::testing::Test {
protected:
    // Removing a file that is not there is no error. Where a test left a symbolic link, the link
    // itself goes and its target stays, so a later Write makes a real file instead of writing
    // through the link.
    void SetUp() override {
        for (std::string* slot : kSlots) slot->clear();
        ApplicationFolder::Remove(kGooglePlayFile);
        ApplicationFolder::Remove(kOtherChannelsFile);
    }
};

// The two files hold different values, so the value returned shows which file was read.
TEST_F(ZRGLoadConfigTest, GooglePlayHasItsOwnFileAndEveryOtherChannelSharesOne) {
    ApplicationFolder::Write(kGooglePlayFile, "channel=play\n");
    ApplicationFolder::Write(kOtherChannelsFile, "channel=direct\n");
    EXPECT_THAT(Keys(ZRGLoadPropertiesConfig::GetZanroConfig(AppChannel::GooglePlay)),
                ElementsAre("channel=play"));
    for (AppChannel other : {AppChannel::None, AppChannel::GW002, AppChannel::AppStore_GB, AppChannel::PJ000,
                             AppChannel::AndroidRoot})
        EXPECT_THAT(Keys(ZRGLoadPropertiesConfig::GetZanroConfig(other)), ElementsAre("channel=direct"));
}

// LoadSDKConfig takes no channel and reads the shared file here. The log gets the path line, the
// opening line, one line for the matched pair and the closing line.
TEST_F(ZRGLoadConfigTest, LoadingLogsTheFullAndRelativePath) {
    ApplicationFolder::Write(kOtherChannelsFile, "app_name=Box\n");
    platform::CaptureSink sink;
    ZRGLoadConfig::LoadSDKConfig();
    const std::string full = (ApplicationFolder::Path() / kOtherChannelsFile).string();
    EXPECT_THAT(sink.Messages(LogLevel::Info),
                ElementsAre("Loading SDK properties from " + full + ", relative path: " + kOtherChannelsFile,
                            "ParseConfigsInner: matching the config keys", "app_name ----> Box",
                            "ParseConfigsInner: the config keys are set"));
    EXPECT_EQ(S::ConfigValue1, "Box");
}

// The value written for a key is the number of its slot, so a key landing in the wrong slot shows
// up as a number out of place. The spellings are the ones the matching knows, and a changed letter
// would leave that slot empty. ad_render_native_id is left out because it shares slot 14.
TEST_F(ZRGLoadConfigTest, EveryKeyNameFillsItsSlotInAnyLetterCase) {
    ApplicationFolder::Write(
        kOtherChannelsFile,
        "APP_NAME=1\npackage_name=2\nUm_App_Key=3\nchannel=4\nga_key=5\nga_secretkey=6\n"
        "tenjin_api_key=7\nadmob_id=8\nad_appid=9\nad_appkey=10\nad_interstital_id=11\n"
        "ad_reward_id=12\nad_splash_id=13\nad_templete_natvie_id=14\nad_banner_id=15\n"
        "ad_native_banner_id=16\nad_native_splash_id=17\nzra_age=18\nzra_theme=19\n"
        "zra_url_privacy=20\nzra_url_agreement=21\nzra_url_moregame=22\nunknown_key=x\n");
    ZRGLoadConfig::LoadSDKConfig();
    EXPECT_THAT(SlotValues(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                          "14", "15", "16", "17", "18", "19", "20", "21", "22"));

    // The look-up takes the file's letter case and finds keys no slot knows.
    EXPECT_EQ(ZRGLoadConfig::GetConfigByKey("APP_NAME", AppChannel::GW002), "1");
    EXPECT_EQ(ZRGLoadConfig::GetConfigByKey("app_name", AppChannel::GW002), "");
    EXPECT_EQ(ZRGLoadConfig::GetConfigByKey("unknown_key", AppChannel::None), "x");
    // SetUp removed the Google Play file, and the look-up does not fall back on the shared one.
    EXPECT_EQ(ZRGLoadConfig::GetConfigByKey("unknown_key", AppChannel::GooglePlay), "");
}

TEST_F(ZRGLoadConfigTest, BothNativeAdvertIdsFillOneSlotAndTheLaterPairWins) {
    // Pairs come in ordinal key order: upper case before lower case.
    ApplicationFolder::Write(kOtherChannelsFile,
                             "ad_templete_natvie_id=template\nad_render_native_id=render\n");
    // The file lists the template first, but "ad_r" sorts before "ad_t", so the render pair is
    // handled first and the template overwrites it.
    ZRGLoadConfig::LoadSDKConfig();
    EXPECT_EQ(S::ConfigValue14, "template");
    // The order in the file is unchanged, but "A" (65) now sorts before "a" (97), so the template
    // is handled first and the render id wins.
    ApplicationFolder::Write(kOtherChannelsFile,
                             "AD_TEMPLETE_NATVIE_ID=template\nad_render_native_id=render\n");
    ZRGLoadConfig::LoadSDKConfig();
    EXPECT_EQ(S::ConfigValue14, "render");
    EXPECT_EQ(S::ConfigValue15, "");
}

TEST_F(ZRGLoadConfigTest, AMissingOrEmptyFileLoadsNothingAndChangesNoSlot) {
    S::ConfigValue4 = "kept";
    // The null entry stands for no file and has to come first, since later rounds leave one
    // behind. Its cast is needed because a braced list of nullptr and string literals has no
    // common deduced type. A line with two equals signs, "a=b=c", yields no pair.
    for (const char* text : {static_cast<const char*>(nullptr), "", "\n  \n", "a=b=c\n"}) {
        if (text != nullptr) ApplicationFolder::Write(kOtherChannelsFile, text);
        platform::CaptureSink sink;
        EXPECT_THAT(ZRGLoadPropertiesConfig::GetZanroConfig(AppChannel::GW002), IsEmpty());
        EXPECT_EQ(ZRGLoadConfig::GetConfigByKey("channel", AppChannel::GW002), "");
        // Two lines, one from GetZanroConfig and one from GetConfigByKey, as each tries to load
        // the file anew.
        EXPECT_EQ(sink.Count(LogLevel::Info, "properties not loaded: " +
                                                 (ApplicationFolder::Path() / kOtherChannelsFile).string()),
                  2);
        // One opening and one closing line for two calls, so just one of them runs the matching,
        // and it does so even without pairs.
        EXPECT_EQ(sink.Count(LogLevel::Info, "ParseConfigsInner"), 2);  // its opening and closing lines
        EXPECT_EQ(S::ConfigValue4, "kept");
    }
}

TEST_F(ZRGLoadConfigTest, AFileThatIsThereButCannotBeReadLoadsNothingWithAWarning) {
    platform::CaptureSink sink;
    EXPECT_THAT(ZRGLoadPropertiesConfig::GetZanroConfig(AppChannel::GW002), IsEmpty());
    // The empty text matches any line, so this count rules out every warning.
    EXPECT_EQ(sink.Count(LogLevel::Warning, ""), 0);  // a missing file is no fault

    // The byte 0xFF cannot occur in UTF-8. The space after it ends the hex escape, which would
    // otherwise take in the "b" of "byte" as another digit.
    ApplicationFolder::Write(kOtherChannelsFile, "bad \xff byte=1\n");
    EXPECT_THAT(ZRGLoadPropertiesConfig::GetZanroConfig(AppChannel::GW002), IsEmpty());
    EXPECT_EQ(sink.Count(LogLevel::Warning, (ApplicationFolder::Path() / kOtherChannelsFile).string()), 1);
    EXPECT_EQ(sink.Count(LogLevel::Warning, "not UTF-8"), 1);
}

TEST_F(ZRGLoadConfigTest, TheiOSFormAnswersNoPairsAndLoadsNothingHere) {
    static_assert(std::is_void_v<decltype(ZRGLoadConfig::ParseiOSConfig())>);
    // The file is valid and present, so slots that stay empty show that it was not parsed;
    // otherwise ConfigValue1 would hold "boxes".
    ApplicationFolder::Write(kOtherChannelsFile, "app_name=boxes\n");
    platform::CaptureSink sink;
    ZRGLoadConfig::ParseiOSConfig();
    EXPECT_THAT(SlotValues(), Each(IsEmpty()));
    EXPECT_EQ(sink.Count(LogLevel::Info), 0);
}

TEST_F(ZRGLoadConfigTest, APropertiesFileOutsideTheConfigurationFolderIsNotRead) {
    const platform::testing_support::TemporaryFolder outside;
    platform::testing_support::TemporaryFolder::WriteBytes(outside.Path() / "zanro.props",
                                                           "app_name=elsewhere\n");
    const std::filesystem::path link = ApplicationFolder::Path() / kOtherChannelsFile;
    // SetUp removes files but makes no folders, so the link's folder may not exist yet.
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(outside.Path() / "zanro.props", link);
    // Leads to the same outside file by climbing out of the application folder, so the refusal is
    // tried both through a link and through a relative path.
    const std::string up =
        std::filesystem::relative(outside.Path() / "zanro.props", ApplicationFolder::Path());
    platform::CaptureSink sink;
    EXPECT_THAT(ZRGLoadPropertiesConfig::GetZanroConfig(AppChannel::GW002), IsEmpty());
    EXPECT_THAT(ZRGLoadPropertiesConfig::GetAllFromProperties(up), IsEmpty());
    // One error line for each of the two refused reads.
    EXPECT_EQ(sink.Count(LogLevel::Error, "lies outside the configuration folder"), 2);
    EXPECT_THAT(SlotValues(), Each(IsEmpty()));
}

}  // namespace
}  // namespace zrg
