/*
 * Limits the fill to its range and fits the rectangle to the sprite.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetFillAmount(float amount) { fillAmount_ = mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    // With the anchors together, the parent's size no longer adds to sizeDelta.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite->nativeSize());
}

}  // namespace platform
