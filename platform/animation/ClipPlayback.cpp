#include "platform/animation/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/core/GameObject.h"

namespace platform {
namespace {

void Dispatch(GameObject& object, const std::string& functionName) {
    // Handlers may add or remove components: collect the receivers before calling them. The
    // list keeps its storage; a dispatch from inside a handler works past its caller's part.
    static std::vector<Ref<Component>> receivers;
    const std::size_t first = receivers.size();
    for (const auto& c : object.components())
        if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    const std::size_t end = receivers.size();
    for (std::size_t i = first; i < end; ++i)
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(receivers[i].get()))
            r->OnAnimationEvent(functionName);
    receivers.resize(first);
}

}  // namespace

float ClipPlayback::normalizedTime(const AnimationClip& clip) const {
    return clip.length() > 0.f ? static_cast<float>(time_ / clip.length()) : 1.f;
}

void ClipPlayback::Advance(const AnimationClip& clip, float dt, GameObject& object) {
    const double from = time_;
    time_ += std::max(dt, 0.f);
    RaiseEvents(clip, from, time_, object);
    started_ = true;
    const double length = clip.length();
    const double local = length <= 0.0 ? 0.0
                         : clip.loop() ? std::fmod(time_, length)
                                       : std::min(time_, length);
    clip.Sample(object.transform(), static_cast<float>(local));
}

void ClipPlayback::RaiseEvents(const AnimationClip& clip, double from, double to, GameObject& object) const {
    const double length = clip.length();
    // Each pass k of the clip places event e at k * length + e.time.
    const double firstPass = clip.loop() && length > 0.0 ? std::floor(from / length) : 0.0;
    const double lastPass = clip.loop() && length > 0.0 ? std::floor(to / length) : 0.0;
    for (double pass = firstPass; pass <= lastPass; ++pass)
        for (const AnimationClip::Event& e : clip.events()) {
            const double at = pass * length + e.time;
            const bool reached = at > from || (!started_ && at == from);
            if (reached && at <= to) Dispatch(object, e.functionName);
        }
}

}  // namespace platform
