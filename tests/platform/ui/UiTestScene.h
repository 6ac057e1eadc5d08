#pragma once

// Small builders for scenes of UI objects in tests.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::test {

inline Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    RectTransform& rect = RectTransform::Create(name);
    Canvas& canvas = rect.gameObject().AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

/// A rectangle of `size` with its centre at `centre` in its parent's rectangle, anchored at
/// the parent's bottom-left corner.
inline RectTransform& MakeRect(const std::string& name, Transform& parent, const Vector2& centre,
                               const Vector2& size) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
}

inline Image& MakeImage(const std::string& name, Transform& parent, const Vector2& centre,
                        const Vector2& size) {
    return MakeRect(name, parent, centre, size).gameObject().AddComponent<Image>();
}

/// A whole tap: press in one frame, release in the next.
template <class Context>
void Tap(Context& ctx, const Vector2& at, int finger = 0) {
    Input::Current().Press(at, finger);
    ctx.Step();
    Input::Current().Release(at, finger);
    ctx.Step();
}

/// Press, move (a frame each), then release at `releaseAt` in the next frame.
template <class Context>
void PressMoveRelease(Context& ctx, const Vector2& from, const Vector2& to, const Vector2& releaseAt,
                      int finger = 0) {
    Input::Current().Press(from, finger);
    ctx.Step();
    Input::Current().Move(to, finger);
    ctx.Step();
    Input::Current().Release(releaseAt, finger);
    ctx.Step();
}

}  // namespace platform::test
