/*
 * Hands out copies of effect templates, reusing an inactive copy before instantiating a new one.
 * Take looks up the template's list through CopiesOf, which matches templates by address. No call
 * gives a copy back: it counts as free once its own particle system has deactivated it.
 */
#include "platform/render/EffectPool.h"

#include <algorithm>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectCloner.h"
#include "platform/render/ParticleSystem.h"

namespace platform {

EffectPool& EffectPool::Current() { return Engine::Current().System<EffectPool>(); }

GameObject& EffectPool::Take(const GameObject& effect, const Vector3& position, const Quaternion& rotation) {
    std::vector<Ref<GameObject>>& copies = CopiesOf(effect);
    // Copies can be destroyed along with their scene, and the loop below dereferences every entry
    // that is left.
    std::erase_if(copies, [](const Ref<GameObject>& copy) { return !copy; });
    for (const Ref<GameObject>& ref : copies) {
        GameObject& copy = *ref;
        if (copy.activeSelf()) continue;
        // The pose is set first, so the copy wakes in its new place.
        copy.transform().SetPositionAndRotation(position, rotation);
        copy.Respawn();
        return copy;
    }
    GameObject& copy = Instantiate(effect, position, rotation);
    auto* particles = copy.GetComponent<ParticleSystem>();
    PLATFORM_ASSERT(particles, "EffectPool: an effect has a particle system on its root");
    particles->stopAction = ParticleSystem::StopAction::Deactivate;
    copies.emplace_back(&copy);
    return copy;
}

std::vector<Ref<GameObject>>& EffectPool::CopiesOf(const GameObject& effect) {
    for (Pool& pool : pools_)
        if (pool.effect == &effect) return pool.copies;
    return pools_.emplace_back(Pool{&effect, {}}).copies;
}

}  // namespace platform
