#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class RectTransform;
}

namespace game {

/// Scrolls the box bar's row of items sideways under a drag when the row is wider than the
/// bar, so that every slot can be reached at any slot count. It sits on the bar, above the
/// items: a drag that starts on an item scrolls the row and does not tap the item.
class BoxBarScroll final : public platform::Behaviour, public platform::IDragHandler {
public:
    /// The row that scrolls: the items' container, laid out from its left edge.
    platform::Ref<platform::RectTransform> content;

    /// How far the row can scroll to the left: how much of it lies past the bar's right edge
    /// when it is not scrolled, with the gap it keeps at its left end. [Units: row units]
    float ScrollRange() const;

    // See IDragHandler: the row follows the pointer's sideways move, within the scroll range.
    void OnDrag(const platform::PointerEventData& e) override;
    // See Component
    void VisitRefs(platform::RefVisitor& v) override;

private:
    /// Pixels per row unit.
    float Scale() const;
};

}  // namespace game
