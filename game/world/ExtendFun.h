#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/Routine.h"

namespace game {

/// Delayed calls run on behalf of a component, and small object utilities. A delayed call
/// belongs to its host: stopping the host's routines, or destroying the host, drops it.
class ExtendFun {
public:
    using Action = std::function<void()>;
    /// Seconds-wait objects shared by every delayed call with the same delay (compared
    /// exactly), so a fixed delay allocates its wait once. Absent until the first seconds
    /// routine takes its first step.
    using WaitCache = std::map<float, std::unique_ptr<platform::WaitForSeconds>>;

    /// Runs `action` once, `delay` seconds of game time later; never before returning.
    static void DelayDoSecond(platform::Behaviour& host, float delay, Action action);
    /// Runs `action` once after `delay` frames; a delay of 0 or less runs it before returning.
    static void DelayDoFrame(platform::Behaviour& host, int delay, Action action);
    static std::unique_ptr<platform::Routine> DelayIESecond(float delay, Action action);
    static std::unique_ptr<platform::Routine> DelayIEFrame(int delay, Action action);

    /// Re-parents keeping the world pose; with `init`, then resets the local pose to the
    /// parent's origin, identity rotation and unit scale.
    static void SetParent(platform::Transform& transform, platform::Transform* parent, bool init);
    /// A copy under the same parent, at the source's world pose, with its local scale.
    static platform::GameObject& Clone(const platform::GameObject& source);
    template <class T>
    static T* Clone(const platform::GameObject& source) {
        return Clone(source).GetComponent<T>();
    }
    /// The object's component of type T, added when it has none.
    template <class T>
    static T& Get2AddCompont(platform::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) return *existing;
        return object.AddComponent<T>();
    }

    /// The shared waits; nullptr until the first seconds routine has started.
    static const WaitCache* waitCache() { return waitCache_.get(); }
    /// The wait object for this exact delay, made on first request.
    static const platform::WaitForSeconds& WaitFor(float delay);

private:
    static std::unique_ptr<WaitCache> waitCache_;
    static const bool resetsWaits_;
};

}  // namespace game
