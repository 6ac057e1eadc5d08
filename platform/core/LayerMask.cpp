/*
 * Keeps one process-wide table of layer names, indexed by layer number, which definitions write
 * and lookups scan in order. Masks are built on top of the name lookup.
 */
#include "platform/core/LayerMask.h"

#include <array>

#include "platform/base/Assert.h"

namespace platform {
namespace {

std::array<std::string, LayerMask::kCount>& Names() {
    static std::array<std::string, LayerMask::kCount> names = [] {
        std::array<std::string, LayerMask::kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

void LayerMask::Define(int layer, std::string name) {
    PLATFORM_ASSERT(layer >= 0 && layer < kCount, "LayerMask::Define: no layer " + std::to_string(layer));
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Undefined layers hold empty strings, so without this check an empty name would match the
    // first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = Names();
    // When two layers share a name, the lower number wins.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Water (4) and UI (5) give 0x10 | 0x20 = 0x30.
    std::uint32_t mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace platform
