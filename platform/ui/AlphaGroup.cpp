/*
 * Combines the enabled alpha groups on an object and its ancestors into one opacity and one answer
 * about interaction, walking up the hierarchy on each call.
 */
#include "platform/ui/AlphaGroup.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

// Begins at the object itself, so its own groups count as well.
template <class Visit>
void ForEachEnabledGroup(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (AlphaGroup* group : t->gameObject().GetComponents<AlphaGroup>())
            if (group->enabled()) visit(*group);
}

}  // namespace

void AlphaGroup::SetAlpha(float alpha) { alpha_ = mathf::Clamp01(alpha); }

float AlphaGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.f;
    // Two groups of 0.5 give 0.25; without groups the result stays 1.
    ForEachEnabledGroup(object, [&](const AlphaGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool AlphaGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachEnabledGroup(object, [&](const AlphaGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

}  // namespace platform
