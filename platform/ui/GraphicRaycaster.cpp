/*
 * Searches the canvases in reverse draw order, each hierarchy depth first, and returns the first
 * object hit, so what is drawn last wins.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

GameObject* GraphicRaycaster::Raycast(const std::vector<Canvas*>& canvases, const Vector2& screenPoint) {
    std::vector<Canvas*> drawOrder = canvases;
    // Stable, so equal sorting orders keep their enabling order: orders 0, 1, 1 are tried third,
    // second, first.
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        GameObject& root = (*it)->gameObject();
        // RaycastTree reads only activeSelf, so inactive ancestors of the root have to be ruled
        // out here.
        if (!root.activeInHierarchy()) continue;
        if (GameObject* hit = RaycastTree(root, screenPoint)) return hit;
    }
    return nullptr;
}

GameObject* GraphicRaycaster::RaycastTree(GameObject& object, const Vector2& screenPoint) {
    if (!object.activeSelf()) return nullptr;
    for (const AlphaGroup* group : object.GetComponents<AlphaGroup>())
        if (group->enabled() && !group->blocksRaycasts) return nullptr;
    const Transform& t = object.transform();
    // Children are tried before the object's own rectangle is looked at, so a child reaching
    // outside its parent can be hit.
    for (int i = t.childCount() - 1; i >= 0; --i)
        if (GameObject* hit = RaycastTree(t.GetChild(i).gameObject(), screenPoint)) return hit;
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return nullptr;
    for (const Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->raycastTarget && graphic->isActiveAndEnabled() && rect->ContainsScreenPoint(screenPoint))
            return &object;
    return nullptr;
}

}  // namespace platform
