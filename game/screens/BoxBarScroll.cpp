/*
 * Scrolls the row sideways by moving its anchored x between minus ScrollRange and 0. The range is
 * measured anew on each drag event from the active children's world corners, so slots added,
 * hidden or resized need no notice here.
 */
#include "game/screens/BoxBarScroll.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/RectTransform.h"

namespace game {

float BoxBarScroll::Scale() const { return content->transform().lossyScale().x; }

float BoxBarScroll::ScrollRange() const {
    const platform::Transform& row = content->transform();
    float rowRight = content->GetWorldCorners()[0].x;
    for (int i = 0; i < row.childCount(); ++i) {
        const platform::GameObject& child = row.GetChild(i).gameObject();
        if (const auto* rect = child.GetComponent<platform::RectTransform>(); rect && child.activeSelf())
            rowRight = std::max(rowRight, rect->GetWorldCorners()[2].x);
    }
    const auto* layout = content->gameObject().GetComponent<platform::HorizontalLayout>();
    const float endGap = layout ? layout->paddingLeft : 0.f;
    const float barRight = gameObject().GetComponent<platform::RectTransform>()->GetWorldCorners()[2].x;
    // World distances are divided by the scale to give row units. With scale 2, a row ending 300
    // past the bar, a gap of 10 and an anchored x of -40, this is 160, and the range returned is
    // 200.
    const float pastTheEdge = (rowRight - barRight) / Scale() + endGap;
    // Measured where the row is now: take away how far it is scrolled already.
    return std::max(0.f, pastTheEdge - content->anchoredPosition().x);
}

void BoxBarScroll::OnDrag(const platform::PointerEventData& e) {
    const platform::Vector2 at = content->anchoredPosition();
    const float x = std::clamp(at.x + e.delta.x / Scale(), -ScrollRange(), 0.f);
    content->SetAnchoredPosition({x, at.y});
}

void BoxBarScroll::VisitRefs(platform::RefVisitor& v) { v(content); }

}  // namespace game
