/*
 * Decides whether the device has a notched screen and, if so, lowers the top edge of its rectangle
 * in Awake. The model text is tried first: its numbers are cut out, parsed and matched against
 * fixed rules. If they give no answer, the screen's height-to-width ratio decides.
 */
#include "game/screens/XAdaptor.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

/// A whole 32-bit decimal number and nothing else, as a text parse would accept it.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars rejects a leading plus, so it is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, an overflowing number and trailing characters all give no value: "3a" fails
    // because parsing stops before the "a".
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        parts.push_back(text.substr(0, comma));
    // The rest after the last comma is always added, so empty text gives one empty part and "10,3"
    // gives "10" and "3".
    parts.push_back(text);
    return parts;
}

/// The answer the model numbers give by themselves, or none when the screen must decide.
std::optional<bool> NotchedByModel(std::string_view model) {
    constexpr std::string_view prefix = XAdaptor::deviceModelPrefix;
    if (model.find(prefix) == std::string_view::npos) return std::nullopt;
    std::string rest;
    for (std::size_t from = 0, at; from < model.size(); from = at + prefix.size()) {
        // Without a further prefix, min turns npos into the text's end, so the tail is still
        // copied and the loop ends. "iPhone10,3" leaves "10,3".
        at = std::min(model.find(prefix, from), model.size());
        rest.append(model, from, at - from);
    }
    const std::vector<std::string_view> parts = SplitAtCommas(rest);
    if (parts.size() < 2) return std::nullopt;
    const std::optional<std::int32_t> major = ParseInt32(parts[0]);
    const std::optional<std::int32_t> minor = ParseInt32(parts[1]);
    if (!major || !minor) return std::nullopt;
    // Major 12 is settled here either way: "iPhone12,8" returns false and the ratio is not
    // consulted.
    if (*major == 12) return *minor != 8;
    if (*major == 10 && (*minor == 3 || *minor == 6)) return true;
    if (*major > 10) return true;
    // Lower majors and the other minors of 10 stay open: "iPhone10,1" falls through to the ratio.
    return std::nullopt;
}

}  // namespace

bool XAdaptor::IsNotchedScreen(std::string_view model, int screenWidth, int screenHeight) {
    if (const std::optional<bool> byModel = NotchedByModel(model)) return *byModel;
    // Dividing as floats keeps the fraction: 2436 by 1125 gives about 2.17 and counts as tall,
    // 1334 by 750 gives about 1.78 and does not.
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) > kTallRatio;
}

bool XAdaptor::IsIphoneX() const {
    return IsNotchedScreen(platform::DeviceInfo::Model(), platform::Screen::width(),
                           platform::Screen::height());
}

void XAdaptor::Awake() {
    adaptRect = GetComponent<platform::RectTransform>();
    platform::RectTransform* rect = adaptRect.get();
    // Only the top edge moves: x is written back unchanged, and y becomes -65 with the default
    // OffsetY.
    if (rect && IsIphoneX()) rect->SetOffsetMax({rect->offsetMax().x, -OffsetY});
}

}  // namespace game
