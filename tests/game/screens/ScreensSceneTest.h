#pragma once

// The game scene with helpers for its screens: finding their parts, tapping them with the
// pointer, and reading what was played and what crossed to the SDK.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/screens/BoxItemUI.h"
#include "game/screens/MonsterBarUI.h"
#include "game/screens/UI.h"
#include "game/world/Player.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"  // Button.h needs it complete for its handle visitor
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/content/GameSceneTest.h"

namespace game::testing_support {

class ScreensSceneTest : public GameSceneTest {
protected:
    /// The first object named `name` in the tree of `root`, depth first; fails the test when none.
    static platform::Transform& Part(platform::Transform& root, std::string_view name) {
        if (platform::Transform* found = Search(root, name)) return *found;
        ADD_FAILURE() << "no part named " << name << " under " << root.gameObject().name();
        return root;
    }
    static platform::Transform& Part(const platform::Ref<UI>& screen, std::string_view name) {
        return Part(screen->transform(), name);
    }

    /// A press and a release a frame later on the object's centre (its screen point).
    void Tap(const platform::Transform& target) {
        const platform::Vector2 at{target.position().x, target.position().y};
        platform::Input::Current().Press(at);
        ctx.Step();
        platform::Input::Current().Release(at);
        ctx.Step();
    }

    /// The bar's children after the frame's destruction: the add-slot button first.
    static std::vector<platform::GameObject*> BarChildren() {
        std::vector<platform::GameObject*> children;
        const platform::Transform& node = *screens().monsterBarUI->barNode;
        for (int i = 0; i < node.childCount(); ++i) children.push_back(&node.GetChild(i).gameObject());
        return children;
    }
    /// The slot indices of the bar's items, in child order.
    static std::vector<int> ItemOrder() {
        std::vector<int> order;
        for (platform::GameObject* child : BarChildren())
            if (const auto* item = child->GetComponent<BoxItemUI>()) order.push_back(item->slotIndex);
        return order;
    }
    /// The item of slot `index`; fails the test when the bar has none.
    static BoxItemUI& Item(int index) {
        for (platform::GameObject* child : BarChildren())
            if (auto* item = child->GetComponent<BoxItemUI>(); item && item->slotIndex == index) return *item;
        ADD_FAILURE() << "no item for slot " << index;
        return *screens().monsterBarUI->boxItemUI;
    }
    static bool Shown(const platform::Ref<platform::Transform>& node) {
        return node->gameObject().activeSelf();
    }

    /// Runs `action` inside the next frame, before Update, as game events and button handlers
    /// run (objects destroyed there go at the end of that frame), then finishes the frame.
    void InFrame(std::function<void()> action) {
        platform::MainThreadDispatcher::Instance().Post(std::move(action));
        ctx.Step();
    }

    /// Names of the clips played once (clicks and effects), in order; forgets them.
    std::vector<std::string> TakeOneShots() {
        std::vector<std::string> clips;
        for (const auto& entry : audio->entries())
            if (entry.kind == platform::RecordingAudioBackend::Kind::OneShot) clips.push_back(entry.clip);
        audio->Clear();
        return clips;
    }
    /// The SDK calls since the last time; forgets them.
    std::vector<std::string> TakeSdkCalls() {
        std::vector<std::string> calls = standin.Calls();
        standin.ClearCalls();
        return calls;
    }

    /// Starts the game, then forgets what the start-up played and called.
    void StartQuietly() {
        StartGame();
        ASSERT_TRUE(set().configError.empty()) << set().configError;
        TakeOneShots();
        TakeSdkCalls();
    }

    static Player& player() { return *manager().player; }

private:
    static platform::Transform* Search(platform::Transform& root, std::string_view name) {
        if (root.gameObject().name() == name) return &root;
        for (int i = 0; i < root.childCount(); ++i)
            if (platform::Transform* found = Search(root.GetChild(i), name)) return found;
        return nullptr;
    }
};

}  // namespace game::testing_support
