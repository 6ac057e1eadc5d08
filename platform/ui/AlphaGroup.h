#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

class GameObject;

/// Fades a UI subtree and switches its pointer handling as a whole. Groups multiply down the
/// hierarchy; a disabled group counts for nothing.
class AlphaGroup final : public Behaviour {
public:
    /// Opacity multiplied into every graphic below. [Limit: 0..1]
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    /// False: the pointer passes through the subtree as if it were not there.
    bool blocksRaycasts = true;
    /// False: buttons below ignore the pointer.
    bool interactable = true;

    /// Product of the groups' alphas from the object up to its root.
    static float AlphaOf(const GameObject& object);
    /// No group from the object up to its root has interactable off.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1.f;
};

}  // namespace platform
