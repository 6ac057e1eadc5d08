/*
 * Runs a shared controller for one object, which owns the parameter values, the current state
 * index and the playback time. Setters only write values; nothing reacts to them until Evaluate,
 * which takes at most one transition, advances the clip and then derives root motion from the
 * state reached. State -1 means there is nothing to play. The values are indexed like the
 * controller's parameters, so SetController rebuilds both together. Enabling and disabling put the
 * animator on and off the list that drives Evaluate.
 */
#include "platform/animation/Animator.h"

#include <cstdint>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace platform {

int Animator::StringToHash(const std::string& name) {
    // Unsigned arithmetic makes the multiplication wrap modulo 2^32, and reading the bytes as
    // unsigned char keeps those above 127 from being sign-extended into the hash.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Cleared before the early return, so a null controller leaves state -1 and Evaluate has
    // nothing to do.
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    if (!controller_->states().empty()) Enter(0);
}

// The type is part of the lookup: the hash of a float parameter passed to SetTrigger gives -1 and
// the warning. The argument what only words that warning.
int Animator::Parameter(int hash, AnimatorParameter::Type type, const char* what) const {
    const int index = controller_ ? controller_->FindParameter(hash, type) : -1;
    if (index < 0)
        Log::Warning(std::string("Animator: no ") + what + " parameter with hash " + std::to_string(hash),
                     gameObject().name());
    return index;
}

void Animator::SetFloat(int hash, float value) {
    if (const int i = Parameter(hash, AnimatorParameter::Type::Float, "float"); i >= 0)
        values_[static_cast<std::size_t>(i)] = value;
}

float Animator::GetFloat(int hash) const {
    const int i = Parameter(hash, AnimatorParameter::Type::Float, "float");
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.f;
}

void Animator::SetTrigger(int hash) {
    if (const int i = Parameter(hash, AnimatorParameter::Type::Trigger, "trigger"); i >= 0)
        values_[static_cast<std::size_t>(i)] = 1.f;
}

void Animator::ResetTrigger(int hash) {
    if (const int i = Parameter(hash, AnimatorParameter::Type::Trigger, "trigger"); i >= 0)
        values_[static_cast<std::size_t>(i)] = 0.f;
}

bool Animator::GetTrigger(int hash) const {
    const int i = Parameter(hash, AnimatorParameter::Type::Trigger, "trigger");
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.f;
}

const AnimatorState* Animator::currentState() const {
    return state_ < 0 ? nullptr : &controller_->states()[static_cast<std::size_t>(state_)];
}

bool Animator::IsInState(const std::string& name) const {
    const AnimatorState* s = currentState();
    return s && s->name == name;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = currentState();
    return s ? playback_.normalizedTime(*s->clip) : 0.f;
}

void Animator::OnEnable() {
    // Seeds the root pose, so that reading it before the first Evaluate gives the object's pose at
    // the time it was enabled.
    rootPosition_ = transform().position();
    rootRotation_ = transform().rotation();
    Engine::Current().System<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() { Engine::Current().System<AnimationSystem>().Remove(*this); }

void Animator::Evaluate(float dt) {
    if (state_ < 0) return;
    // Done before the clip advances, so a state entered now already plays this frame's dt and
    // raises its events at time 0.
    TakeTransition();
    const AnimatorState& s = *currentState();
    playback_.Advance(*s.clip, dt * s.speed, gameObject());
    // The state is tested as well because a handler may have set a controller without states, and
    // MakeRootMotion dereferences the current state.
    if (!isActiveAndEnabled() || !currentState()) return;  // an event handler switched the animator off
    MakeRootMotion(dt);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    // Playback time grows across loops and runs at the state's speed: on a 2 s clip, an exit time
    // of 1.5 is reached at playback time 3, which takes 1.5 s at speed 2. A transition with
    // neither exit time nor conditions holds at once.
    if (t.exitTime() && playback_.normalizedTime(*currentState()->clip) < *t.exitTime()) return false;
    for (const AnimatorCondition& c : t.conditions()) {
        const float v = values_[static_cast<std::size_t>(c.parameter)];
        const bool ok = c.mode == AnimatorCondition::Mode::Trigger   ? v != 0.f
                        : c.mode == AnimatorCondition::Mode::Greater ? v > c.threshold
                                                                     : v < c.threshold;
        if (!ok) return false;
    }
    return true;
}

void Animator::TakeTransition() {
    // The first pass tries the transitions from any state, so one of these wins over a transition
    // from the current state even if it was added later.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : controller_->transitions()) {
            const bool fromHere = pass == 0 ? t.from() == AnimatorController::kAnyState : t.from() == state_;
            if (!fromHere || !Holds(t)) continue;
            // Triggers are cleared only for the transition taken; one that fails another condition
            // leaves its trigger set for later frames.
            for (const AnimatorCondition& c : t.conditions())
                if (c.mode == AnimatorCondition::Mode::Trigger)
                    values_[static_cast<std::size_t>(c.parameter)] = 0.f;
            Enter(t.to());
            return;
        }
}

void Animator::Enter(int state) {
    state_ = state;
    playback_.Restart();
}

void Animator::MakeRootMotion(float dt) {
    const AnimatorState& s = *currentState();
    const float factor =
        s.rootSpeedParameter >= 0 ? values_[static_cast<std::size_t>(s.rootSpeedParameter)] : 1.f;
    Transform& t = transform();
    // With rootSpeed 2, a parameter value of 0.5 and dt 0.1, the velocity is forward times 1 and
    // the step forward times 0.1. These fields are filled in before the handlers run, so that
    // handlers can read this frame's motion.
    velocity_ = t.forward() * (s.rootSpeed * factor);
    deltaPosition_ = velocity_ * dt;
    rootPosition_ = t.position() + deltaPosition_;
    rootRotation_ = t.rotation();

    // Components go only at the end of the frame, so an index walk is safe (and allocates
    // nothing) even if a handler adds one.
    bool handled = false;
    const auto& components = gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Behaviour* b = components[i]->AsBehaviour();
            b && b->isActiveAndEnabled() && b->SendAnimatorMove())
            handled = true;
    // A single component that handled the move is enough to keep the animator from moving the
    // object itself.
    if (!handled && applyRootMotion) t.SetPosition(rootPosition_);
}

}  // namespace platform
