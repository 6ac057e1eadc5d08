/*
 * Swaps in the current language's sprite on the image beside it, then resizes the image to that
 * sprite; without an image it does nothing.
 */
#include "game/screens/LangIma.h"

#include "game/world/GameSet.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

void LangIma::Start() {
    targetImage = GetComponent<platform::Image>();
    platform::Image* image = targetImage.get();
    if (!image) return;
    switch (GameSet::instance().GetLan()) {
        case Lan::EN: image->sprite = ENIma; break;
        case Lan::CN: image->sprite = CNIma; break;
    }
    image->SetNativeSize();
}

}  // namespace game
