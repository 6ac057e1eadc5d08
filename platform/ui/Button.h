#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/ui/Callback.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

/// A clickable UI object: a click (down and up over it) runs its listeners while it and the
/// alpha groups above it are interactable. While pressed, its target graphic is tinted.
class Button final : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    /// Listeners of a click, in the order they were added.
    Callback<> onClick;
    bool interactable = true;
    /// Multiplied into the target graphic's colour while the button is held down.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.f};
    /// The graphic the press tints; unset: the graphic on the button's own object.
    Ref<Graphic> targetGraphic;

    /// Interactable itself and under interactable alpha groups.
    bool IsInteractable() const;

    // See the pointer handler interfaces
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    // See Behaviour
    void OnDisable() override;
    void VisitRefs(RefVisitor& v) override { v(targetGraphic); }

private:
    void SetPressed(bool pressed);
};

}  // namespace platform
