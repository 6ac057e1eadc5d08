#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/ui/Button.h"
#include "publisher_sdk/facade/ZanroSDKDemo.h"

namespace sdk_demo {

/// The demo scene: an overlay canvas with the native-advert area on top and a grid of one
/// labelled button per handler of the demo screen below it.
class SdkDemoScene {
public:
    struct Entry {
        std::string label;
        platform::Ref<platform::Button> button;
    };

    /// Builds the scene in the current engine's active scene.
    static SdkDemoScene Build();

    /// The button's centre in screen pixels (overlay canvas: its world x and y).
    static platform::Vector2 ScreenPoint(const platform::Button& button);

    platform::Ref<zrg::ZanroSDKDemo> demo;
    std::vector<Entry> buttons;
    /// Clicks that reached a handler, counted by the buttons themselves.
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};

}  // namespace sdk_demo
