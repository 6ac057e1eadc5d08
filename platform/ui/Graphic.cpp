/*
 * Works out a graphic's final colour and looks up its rectangle and canvas afresh on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Color Graphic::drawColor() const {
    Color c = color * tint_;
    // The groups scale only alpha, and only in this copy.
    c.a *= AlphaGroup::AlphaOf(gameObject());
    return c;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace platform
