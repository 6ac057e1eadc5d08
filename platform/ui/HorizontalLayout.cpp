#include "platform/ui/HorizontalLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void HorizontalLayout::Arrange() {
    const Transform& t = transform();
    float x = paddingLeft;
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect || !child.activeSelf()) continue;
        const Vector2 size = rect->rect().size();
        // Anchored at the container's left middle, so the container's size does not move it.
        rect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        rect->SetSizeDelta(size);
        const Vector2 pivot = rect->pivot();
        rect->SetAnchoredPosition({x + size.x * pivot.x, (pivot.y - 0.5f) * size.y});
        x += size.x + spacing;
    }
}

}  // namespace platform
