/*
 * Links a component's enabled switch, routines and destruction to the engine's lists and
 * scheduler.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

// The copy keeps default slots and lifecycle flags: it is in no engine list yet and wakes on its
// own.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), enabled_(other.enabled_), unused_(other.unused_) {}

Behaviour* Behaviour::AsBehaviour() { return this; }

Behaviour::~Behaviour() {
    // The engine's lists hold plain pointers, which would dangle here.
    if (running_ && Engine::HasCurrent()) Engine::Current().Unregister(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject& object = gameObject();
    object.RefreshComponent(*this, object.canRun());
}

void Behaviour::StartCoroutine(std::unique_ptr<Routine> routine) {
    Engine& engine = Engine::Current();
    engine.routines().Start(*this, std::move(routine), engine.clock().frameCount, engine.clock().time);
}

void Behaviour::StopAllCoroutines() { Engine::Current().routines().StopAll(*this); }

}  // namespace platform
