/*
 * Lays out the hit-point bar as a back strip with two coloured strips stretched over it, and hands
 * these to the bar component on the root. The root gives the place and size, while the strip below
 * it is free to shake.
 */
#include "game/content/LifeBarBuilder.h"

#include "game/screens/LifeBarUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

// Fills the parent whatever its size, and takes no pointer events, so a bar never blocks a touch
// on what lies under it.
platform::Image& Strip(const char* name, platform::Transform& parent, const platform::Color& color) {
    platform::RectTransform& rect = platform::RectTransform::Create(name, &parent);
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetSizeDelta({0.f, 0.f});
    auto& image = rect.gameObject().AddComponent<platform::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

}  // namespace

std::unique_ptr<platform::GameObject> LifeBarBuilder::Build() {
    auto root = platform::GameObject::CreateTemplate("LifeBar");
    platform::RectTransform::Require(*root).SetSizeDelta({kWidth, kHeight});
    // The shaken strip is the bar's dark back: the fewer UI objects, the cheaper the layout of
    // a screen full of bars.
    platform::RectTransform& shaken = platform::RectTransform::Create("allUI", &root->transform());
    shaken.SetSizeDelta({kWidth, kHeight});
    auto& back = shaken.gameObject().AddComponent<platform::Image>();
    back.color = {0.1f, 0.1f, 0.1f, 0.8f};
    back.raycastTarget = false;
    // Made before the front strip, so that the front, as the later sibling, is drawn over it.
    platform::Image& slow = Strip("Slow", shaken.transform(), {1.f, 0.9f, 0.4f, 1.f});
    platform::Image& front = Strip("Front", shaken.transform(), platform::Color::Green());
    auto& bar = root->AddComponent<LifeBarUI>();
    bar.allUI = &shaken.transform();
    bar.bar_write = &front;
    bar.bar_slow = &slow;
    return root;
}

}  // namespace game
