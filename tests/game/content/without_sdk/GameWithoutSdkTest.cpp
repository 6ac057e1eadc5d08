#include <gtest/gtest.h>

#include "game/content/GameScene.h"
#include "game/screens/ToastUI.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "platform/core/SceneTestContext.h"
#include "platform/log/CaptureSink.h"
#include "platform/storage/DataFolders.h"
#include "platform/ui/Text.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace game {
namespace {

using platform::LogLevel;

// No JVM runs in this program, so the publisher's services are missing, as when the SDK's
// library is left out of a build: the game says so once and plays its level all the same.
class GameWithoutSdkTest : public ::testing::Test {
protected:
    GameWithoutSdkTest() {
        platform::DataFolders::SetPersistentDataFolder(folder.Path());
        GameScene::Register();
    }
    ~GameWithoutSdkTest() override { platform::DataFolders::SetPersistentDataFolder({}); }

    static std::vector<std::string> ToastTexts() {
        std::vector<std::string> texts;
        platform::Transform& top = *GameSet::instance().gameManager->TopUINode;
        for (int i = 0; i < top.childCount(); ++i)
            if (auto* toast = top.GetChild(i).gameObject().GetComponent<ToastUI>())
                texts.push_back(toast->msg->text);
        return texts;
    }

    platform::testing_support::TemporaryFolder folder;
    platform::SceneTestContext ctx;
    platform::CaptureSink sink;
};

TEST_F(GameWithoutSdkTest, ALevelSaysOnceThatTheServicesAreMissingAndARewardedRequestShowsNoVideo) {
    ctx.engine().scenes().LoadScene(GameScene::kName);  // starts the SDK
    ctx.Step();
    GameSet& set = GameSet::instance();
    set.gameManager->StartGame();
    ctx.Step();
    int rewarded = 0;
    set.PlayVideoAD(zrg::ZRGRVPositionName::RV_GetBox, [&] { ++rewarded; });
    set.PlayInsertAD(zrg::ZRGIVAdPositionName::IV_Fail);
    set.Shake(AllShake::btn);
    EXPECT_TRUE(ToastTexts().empty());
    ctx.Step();  // "cannot show" comes on the next frame, as from the SDK
    const std::string noVideo = set.localization.Translate(texts::videoNotReadyTerm).value_or("");
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{noVideo});
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(sink.Count(LogLevel::Error), 1) << "errors: " << sink.Messages(LogLevel::Error).size();
    EXPECT_EQ(sink.Count(LogLevel::Error, "The publisher's services are missing"), 1);
}

}  // namespace
}  // namespace game
