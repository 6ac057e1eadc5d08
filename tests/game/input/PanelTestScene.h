/*
 * Builds the rectangles a JoysticksPanel works on and turns its callbacks into lines of text. The
 * constructor wires the panel and then calls Record, which adds one listener per callback; they
 * append to the same list, so tests can compare order and values together. Tests clear the list
 * between gestures and must run a step before the first one, so that the panel can set itself up.
 */
#pragma once

// A touch panel over a full-screen play area, recording what its callbacks report.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "game/input/JoysticksPanel.h"
#include "tests/platform/ui/UiTestScene.h"

namespace game::test {

using platform::RectTransform;
using platform::Vector2;

struct PanelScene {
    /// `isMove`: the panel listens on the play area; otherwise on the base, which gets an image.
    explicit PanelScene(bool isMove) {
        platform::Canvas& canvas = platform::test::MakeCanvas();
        play = &RectTransform::Create("play", &canvas.transform());
        // Anchors on opposite corners with a size delta of 0 make the play area exactly as large
        // as the canvas.
        play->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        play->SetSizeDelta({0.f, 0.f});
        play->gameObject().AddComponent<platform::Image>();
        base = &platform::test::MakeRect("base", play->transform(), {540.f, 960.f}, {200.f, 200.f});
        // Pointer events need an image to hit. Without isMove the panel listens on the base, so
        // the base must have one of its own.
        if (!isMove) base->gameObject().AddComponent<platform::Image>();
        marker = &platform::test::MakeRect("marker", play->transform(), {540.f, 960.f}, {60.f, 60.f});
        knob = &platform::test::MakeRect("knob", play->transform(), {540.f, 960.f}, {80.f, 80.f});
        panel = &base->gameObject().AddComponent<JoysticksPanel>();
        panel->isMove = isMove;
        panel->rectTransform = base;
        panel->handlerbarRect = marker;
        panel->barRect = knob;
        panel->mainCanvas = &canvas.rectTransform();
        Record();
    }

    // The listeners capture this, so a scene must stay where it was built: a copy's panel would go
    // on writing to the first object's list. The names are string literals, so keeping their bare
    // pointers is fine.
    void Record() {
        auto flag = [this](const char* name) {
            return [this, name](bool on) { Log(name, on ? "true" : "false"); };
        };
        auto number = [this](const char* name) { return [this, name](float v) { Log(name, v); }; };
        auto pair = [this](const char* name) {
            return [this, name](Vector2 v) {
                std::ostringstream out;
                out << "(" << Round(v.x) << "," << Round(v.y) << ")";
                Log(name, out.str());
            };
        };
        panel->OnTouchStart.Add(flag("touch"));
        panel->BeginJoysticks.Add(flag("begin"));
        panel->UpdateAngle.Add(number("angle"));
        panel->UpdateVertical.Add(number("vertical"));
        panel->UpdateHorizontal.Add(number("horizontal"));
        panel->UpdateDir.Add(pair("dir"));
        panel->UpdateDrag.Add(pair("drag"));
        // A click carries no value worth comparing and is logged as the bare word, without the
        // space and value that Log adds.
        panel->OnPointEnter.Add([this](const platform::PointerEventData&) { calls.push_back("click"); });
    }

    /// Three decimals, and no negative zero.
    static float Round(float v) { return std::round(v * 1000.f) / 1000.f + 0.f; }
    void Log(const char* name, float value) { Log(name, Text(value)); }
    void Log(const char* name, const std::string& value) { calls.push_back(std::string(name) + " " + value); }
    // The stream drops trailing zeros, so 360.0 is logged as "360" and 0.2 as "0.2", which is how
    // the tests spell them.
    static std::string Text(float v) {
        std::ostringstream out;
        out << Round(v);
        return out.str();
    }

    RectTransform* play = nullptr;
    RectTransform* base = nullptr;
    RectTransform* marker = nullptr;
    RectTransform* knob = nullptr;
    JoysticksPanel* panel = nullptr;
    std::vector<std::string> calls;
};

}  // namespace game::test
