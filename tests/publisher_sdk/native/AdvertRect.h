#pragma once

#include "platform/math/Vector.h"
#include "platform/ui/RectTransform.h"

namespace zrg::testing_support {

/// A root UI rectangle of 400 x 300 whose top-left corner is at `topLeft` (world x, y).
inline platform::RectTransform& AdvertRect(const platform::Vector2& topLeft = {100.f, 900.f}) {
    platform::RectTransform& rect = platform::RectTransform::Create("advert area");
    rect.SetPivot({0.f, 1.f});
    rect.SetSizeDelta({400.f, 300.f});
    rect.SetAnchoredPosition(topLeft);
    return rect;
}

}  // namespace zrg::testing_support
