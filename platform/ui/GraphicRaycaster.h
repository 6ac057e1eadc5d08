#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace platform {

class Canvas;
class GameObject;

/// Finds the UI object the pointer is over: the topmost hit raycast-target graphic in draw
/// order (root canvases by sorting order, then the hierarchy: a parent under its children,
/// earlier siblings under later ones). Inactive objects, disabled graphics and subtrees of alpha
/// groups that do not block raycasts are not hit.
class GraphicRaycaster {
public:
    /// `canvases`: the root canvases in the order they were enabled.
    static GameObject* Raycast(const std::vector<Canvas*>& canvases, const Vector2& screenPoint);

private:
    static GameObject* RaycastTree(GameObject& object, const Vector2& screenPoint);
};

}  // namespace platform
