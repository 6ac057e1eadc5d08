#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace game {

/// An image that shows the picture of the game's language (a word drawn as a sprite), chosen
/// once on its first frame; a later language change does not update it.
class LangIma final : public platform::Behaviour {
public:
    /// The image on the same object, looked up on the first frame.
    platform::Ref<platform::Image> targetImage;
    /// Shown when the language is Chinese.
    std::shared_ptr<const platform::Sprite> CNIma;
    /// Shown when the language is English.
    std::shared_ptr<const platform::Sprite> ENIma;

    // See Behaviour
    void Start() override;
    void VisitRefs(platform::RefVisitor& v) override { v(targetImage); }
};

}  // namespace game
