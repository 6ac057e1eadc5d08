#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"

namespace platform {

class GameObject;

/// Copies of one-shot effect templates kept for use again, one pool per template. A copy's
/// root particle system deactivates the copy once it has stopped, instead of destroying it;
/// the next Take of that template respawns it as if it were new. Copies are roots of the
/// active scene and go with it.
class EffectPool final : public EngineSystem {
public:
    explicit EffectPool(Engine&) {}

    /// The current engine's pool, made on first use.
    static EffectPool& Current();

    /// A copy of `effect` (a template with a particle system on its root) placed at the pose:
    /// it wakes now (Awake, OnEnable) and starts before its first update, as a new copy would.
    GameObject& Take(const GameObject& effect, const Vector3& position, const Quaternion& rotation);

private:
    struct Pool {
        const GameObject* effect;
        std::vector<Ref<GameObject>> copies;
    };

    std::vector<Ref<GameObject>>& CopiesOf(const GameObject& effect);

    std::vector<Pool> pools_;
};

}  // namespace platform
