#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

/// Names of the 32 object layers, and masks of them. Layers 0 "Default", 1 "TransparentFX",
/// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in; others are defined by the game.
class LayerMask {
public:
    static constexpr int kCount = 32;
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
    /// Every layer but "Ignore Raycast": what ray casts hit when no mask is given.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

    /// `layer` in 0 .. kCount - 1.
    static void Define(int layer, std::string name);
    /// -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace platform
