/*
 * Fits a root canvas to the screen and lays out the tree below it, parents before children. A
 * nested canvas returns early from UpdateLayout and is left to its root. Enabling and disabling
 * add the canvas to the EventSystem's list and take it off.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

void LayOutTree(RectTransform& rect) {
    // The rectangle is settled first, then an enabled horizontal layout arranges its content, and
    // only then are the children visited.
    rect.ApplyLayout();
    if (auto* layout = rect.GetComponent<HorizontalLayout>(); layout && layout->enabled()) layout->Arrange();
    const Transform& t = rect.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        // A child without a RectTransform ends the descent, even if there are rectangles below it.
        if (auto* childRect = child.GetComponent<RectTransform>()) LayOutTree(*childRect);
    }
}

Vector2 ScreenPixels() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

float Canvas::ScaleFactorFor(const Vector2& screenPixels) {
    constexpr float kMatch = 0.5f;  // halfway between matching the width and the height
    // Averaging the logarithms gives the geometric mean: 2160 x 1920 has ratios 2 and 1, so the
    // factor is about 1.41. Both sides must be above 0.
    const float logWidth = std::log(screenPixels.x / kReferenceResolution.x);
    const float logHeight = std::log(screenPixels.y / kReferenceResolution.y);
    return std::exp(logWidth + (logHeight - logWidth) * kMatch);
}

float Canvas::scaleFactor() const { return ScaleFactorFor(ScreenPixels()); }

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    // The search begins at the parent so that this canvas cannot count as its own outer one.
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Require(gameObject()); }

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    FitToScreen();
    LayOutTree(rectTransform());
}

void Canvas::FitToScreen() {
    const Vector2 screen = ScreenPixels();
    const float scale = ScaleFactorFor(screen);
    RectTransform& rect = rectTransform();
    rect.SetPivot({0.5f, 0.5f});
    // A 2160 x 3840 screen has scale 2, so the rectangle is 1080 x 1920 units, centred at (1080,
    // 1920) pixels.
    rect.SetSizeDelta(screen / scale);
    transform().SetLocalScale(Vector3(scale));
    transform().SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.f});
}

void Canvas::Awake() { UpdateLayout(); }

void Canvas::OnEnable() { Engine::Current().System<EventSystem>().AddCanvas(*this); }

void Canvas::OnDisable() {
    if (auto* events = Engine::Current().FindSystem<EventSystem>()) events->RemoveCanvas(*this);
}

}  // namespace platform
