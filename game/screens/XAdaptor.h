#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class RectTransform;
}

namespace game {

/// Pulls a rectangle's top edge down on tall phone screens, clear of the notch, once at
/// creation.
class XAdaptor final : public platform::Behaviour {
public:
    /// The model texts of the phone family that carries a notch: the prefix, the major
    /// number, a comma and the minor number.
    static constexpr std::string_view deviceModelPrefix = "iPhone";
    /// Screens taller than this many widths count as tall. [Units: height / width]
    static constexpr float kTallRatio = 1.95f;

    /// How far the top edge is pulled down. [Units: the rectangle's parent units]
    float OffsetY = 65.f;
    /// The rectangle on the same object, looked up at creation.
    platform::Ref<platform::RectTransform> adaptRect;

    /// The rule behind the adaptor: a device model of the notched family by its numbers, else
    /// a screen higher than kTallRatio widths (strictly). [Units: px]
    static bool IsNotchedScreen(std::string_view model, int screenWidth, int screenHeight);

    // See Behaviour
    void Awake() override;
    void VisitRefs(platform::RefVisitor& v) override { v(adaptRect); }

private:
    /// This device and screen, read anew on each call.
    bool IsIphoneX() const;
};

}  // namespace game
