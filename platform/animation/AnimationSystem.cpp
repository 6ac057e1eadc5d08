#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"

namespace platform {
namespace {

/// Event handlers may stop or destroy any animated object: walk a snapshot of handles and
/// skip what stopped running.
template <class T>
void EvaluateAll(const std::vector<T*>& running, std::vector<Ref<T>>& snapshot, float dt) {
    snapshot.assign(running.begin(), running.end());
    for (const Ref<T>& ref : snapshot)
        if (T* t = ref.get(); t && t->isActiveAndEnabled()) t->Evaluate(dt);
}

}  // namespace

void AnimationSystem::OnAfterUpdate(float deltaTime) {
    EvaluateAll(animators_, animatorSnapshot_, deltaTime);
    EvaluateAll(animations_, animationSnapshot_, deltaTime);
}

}  // namespace platform
