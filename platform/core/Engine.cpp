/*
 * Drives the frame and decides when behaviours are called and destroyed. Register puts a running
 * behaviour into one list per call it has, and RunFrame walks those lists in a fixed order.
 * Leaving a list only blanks an entry, so positions stay valid while a phase runs, and Compact
 * closes the gaps later. Destruction asked for during a frame is queued and carried out near its
 * end; outside a frame it happens at once. Engines form a stack through previous_, with gCurrent
 * at the top.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/base/Assert.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace platform {
namespace {
Engine* gCurrent = nullptr;

// The frame flags for the lifetime of one frame: they are cleared however the frame ends, so
// that an engine whose Update threw (and was caught around Step) behaves as between frames.
class FrameScope {
public:
    FrameScope(bool& inFrame, bool& inFixedStep) : inFrame_(inFrame), inFixedStep_(inFixedStep) {
        inFrame_ = true;
    }
    ~FrameScope() {
        inFrame_ = false;
        inFixedStep_ = false;
    }
    FrameScope(const FrameScope&) = delete;

private:
    bool& inFrame_;
    bool& inFixedStep_;
};
}  // namespace

Engine::Engine() : previous_(gCurrent) {
    // These resets run before gCurrent is set, so HasCurrent() is still false for them; in the
    // destructor it is true.
    if (!previous_) ProcessState::ResetAll();
    gCurrent = this;
    MainThreadDispatcher::Instance();  // made here, on the main thread, before any report can come
}

Engine::~Engine() {
    // The current engine is the newest; an older one going first would leave a dangling current.
    PLATFORM_ASSERT(gCurrent == this, "an engine is destroyed while a newer one is still alive");
    // Before the scene goes, as the state may lead into it.
    if (!previous_) ProcessState::ResetAll();
    scenes_.UnloadAll();
    while (!systems_.empty()) systems_.pop_back();
    // Cleared last: a running behaviour that is destroyed with its scene unregisters through
    // Current().
    gCurrent = previous_;
}

Engine& Engine::Current() {
    PLATFORM_ASSERT(gCurrent, "no engine is running");
    return *gCurrent;
}
bool Engine::HasCurrent() { return gCurrent != nullptr; }

void Engine::Step(float realDeltaTime) {
    {
        const FrameScope frame(inFrame_, clock_.inFixedStep);
        RunFrame(realDeltaTime);
    }
    // The frame scope has closed by now, so inFrame() is false during the load and Destroy acts at
    // once instead of queueing.
    scenes_.PerformPendingLoad();
}

void Engine::RunFrame(float realDeltaTime) {
    Clock& c = clock_;
    c.unscaledDeltaTime = realDeltaTime;
    // The cap applies before the scale. With a real 0.5 s, a maximum of 1/3 s and a timeScale of
    // 0.5, game time advances by 1/6 s, while realtimeSinceStartup still gains the full 0.5 s.
    c.deltaTime = std::min(realDeltaTime, c.maximumDeltaTime) * c.timeScale;
    c.realtimeSinceStartup += realDeltaTime;
    c.time += c.deltaTime;
    ++c.frameCount;

    // The system loops go by index because a call may make another system, which can reallocate
    // the vector. The new system then still takes part in the phase under way.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnInput();

    // Catches up in whole steps and carries the rest over: from fixedTime 0 with time at 0.05 and
    // steps of 0.02, it runs to 0.02 and 0.04 and leaves 0.01 for a later frame. The small
    // tolerance keeps rounding from delaying a step that is due.
    while (c.fixedTime + c.fixedDeltaTime <= c.time + 1e-9) {
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        RunPhase(fixedUpdate_, Behaviour::kFixedUpdate, &Behaviour::FixedUpdate);
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnFixedStep(c.fixedDeltaTime);
        c.inFixedStep = false;
    }

    RunStarts();
    MainThreadDispatcher::Instance().RunPending(c.realtimeSinceStartup);
    RunPhase(update_, Behaviour::kUpdate, &Behaviour::Update);
    routines_.Resume(c.frameCount, c.time);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnAfterUpdate(c.deltaTime);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnTweens(c.deltaTime);
    RunPhase(lateUpdate_, Behaviour::kLateUpdate, &Behaviour::LateUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnRender();
    RunPhase(renderObject_, Behaviour::kRenderObject, &Behaviour::OnRenderObject);
    RunPhase(gui_, Behaviour::kGUI, &Behaviour::OnGUI);

    ProcessDestroyQueue();
    // Compacting has to wait until the phases and the destruction are over, as it moves entries
    // that RunPhase and RunStarts reach by index.
    for (Phase* p : {&fixedUpdate_, &update_, &lateUpdate_, &renderObject_, &gui_, &startQueue_}) Compact(*p);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnFrameEnd();
}

void Engine::Register(Behaviour& b) {
    const std::pair<Phase*, std::uint8_t> phases[] = {{&fixedUpdate_, Behaviour::kFixedUpdate},
                                                      {&update_, Behaviour::kUpdate},
                                                      {&lateUpdate_, Behaviour::kLateUpdate},
                                                      {&renderObject_, Behaviour::kRenderObject},
                                                      {&gui_, Behaviour::kGUI}};
    for (auto [phase, bit] : phases)
        if (!(b.unused_ & bit)) Join(*phase, b);
    // A behaviour that is disabled and enabled again after its Start does not queue a second time.
    if (!b.started_) Join(startQueue_, b);
}

void Engine::Unregister(Behaviour& b) {
    for (Phase* p : {&fixedUpdate_, &update_, &lateUpdate_, &renderObject_, &gui_, &startQueue_})
        Leave(*p, b);
    routines_.StopAll(b);
}

void Engine::Join(Phase& phase, Behaviour& b) {
    // A slot of 0 or more means it is already listed; a second entry would call it twice a frame
    // and leave one pointer behind in Leave.
    if (b.slots_[static_cast<std::size_t>(phase.id)] >= 0) return;
    b.slots_[static_cast<std::size_t>(phase.id)] = static_cast<std::int32_t>(phase.members.size());
    phase.members.push_back(&b);
}

void Engine::Leave(Phase& phase, Behaviour& b) {
    std::int32_t& slot = b.slots_[static_cast<std::size_t>(phase.id)];
    if (slot < 0) return;
    // Blanked rather than erased, so the slots stored in the other behaviours stay right.
    phase.members[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++phase.holes;
    // Outside a frame the list is compacted once more than half of it is holes: with 10 entries,
    // the sixth hole triggers it and the fifth does not.
    if (!inFrame_ && phase.holes * 2 > phase.members.size()) Compact(phase);
}

void Engine::RunPhase(Phase& phase, std::uint8_t bit, void (Behaviour::*call)()) {
    const std::size_t count = phase.members.size();  // components that join now wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = phase.members[i];
        // Entries may be blanked by earlier calls in this loop. One that has not had its Start is
        // passed over: a component enabled during Update joins the LateUpdate list at once but is
        // first called there after next frame's RunStarts.
        if (!b || !b->started_) continue;
        (b->*call)();
        if ((b->unused_ & bit) && phase.members[i] == b) Leave(phase, *b);
    }
}

void Engine::RunStarts() {
    const std::size_t count = startQueue_.members.size();  // components that join now start next frame
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = startQueue_.members[i];
        if (!b) continue;
        Leave(startQueue_, *b);
        if (!b->running_ || b->started_) continue;
        // Set before the call, so that a Start which disables and re-enables its own component is
        // not queued again by Register.
        b->started_ = true;
        b->Start();
    }
}

// Slides the remaining members down in their old order and rewrites their slots: A, null, B, null,
// C becomes A, B, C with slots 0, 1, 2. Writing in place works because kept never passes the entry
// being read.
void Engine::Compact(Phase& phase) {
    if (phase.holes == 0) return;
    std::size_t kept = 0;
    for (Behaviour* b : phase.members) {
        if (!b) continue;
        b->slots_[static_cast<std::size_t>(phase.id)] = static_cast<std::int32_t>(kept);
        phase.members[kept++] = b;
    }
    phase.members.resize(kept);
    phase.holes = 0;
}

std::size_t Engine::RunningCount() const {
    std::size_t n = 0;
    for (const Phase* p : {&fixedUpdate_, &update_, &lateUpdate_, &renderObject_, &gui_})
        n += p->members.size() - p->holes;
    return n;
}

void Engine::Destroy(GameObject& object) {
    if (!inFrame_) return DestroyImmediate(object);
    // The flag keeps an object that is destroyed twice in one frame from being queued twice.
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyObjects_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    // An object cannot exist without its transform, so destroying that means destroying the whole
    // object.
    if (dynamic_cast<Transform*>(&component)) return Destroy(component.gameObject());
    destroyComponents_.emplace_back(&component);
    if (!inFrame_) ProcessDestroyQueue();
}

void Engine::ProcessDestroyQueue() {
    // OnDestroy calls may ask for more destruction: keep going until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        const std::size_t firstComponent = destroyingComponents_.size();
        destroyingComponents_.insert(destroyingComponents_.end(), destroyComponents_.begin(),
                                     destroyComponents_.end());
        // Emptied before any callback runs, so requests made by OnDisable or OnDestroy collect
        // here for the next round of the loop.
        destroyComponents_.clear();
        const std::size_t endComponent = destroyingComponents_.size();
        for (std::size_t i = firstComponent; i < endComponent; ++i) {
            Component* c = destroyingComponents_[i].get();
            // Components are queued without a check for duplicates, so an earlier entry may
            // already have removed this one.
            if (!c) continue;
            GameObject& owner = c->gameObject();
            if (auto* b = c->AsBehaviour()) {
                if (b->running_) {
                    // Cleared first, so neither a nested request nor the destructor unregisters it
                    // or calls OnDisable again.
                    b->running_ = false;
                    Unregister(*b);
                    b->OnDisable();
                }
                if (b->awoken_) {
                    b->awoken_ = false;
                    b->OnDestroy();
                }
            }
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
        }
        // Gives back only this call's part. If an outer call holds entries 0 to 2, a nested one
        // works from 3 and shrinks the vector back to 3.
        destroyingComponents_.resize(firstComponent);
        const std::size_t firstObject = destroyingObjects_.size();
        destroyingObjects_.insert(destroyingObjects_.end(), destroyObjects_.begin(), destroyObjects_.end());
        destroyObjects_.clear();
        const std::size_t endObject = destroyingObjects_.size();
        for (std::size_t i = firstObject; i < endObject; ++i)
            if (GameObject* o = destroyingObjects_[i].get()) DestroyTree(*o);
        destroyingObjects_.resize(firstObject);
    }
}

void Engine::DestroyImmediate(GameObject& object) { DestroyTree(object); }

void Engine::DestroyTree(GameObject& object) {
    // Asked again from an OnDestroy of the tree being destroyed: it goes with the tree.
    if (object.dying_) return;
    std::vector<GameObject*>& trees = destroyingTrees_;
    const std::size_t first = trees.size();
    object.CollectTree(trees);
    const std::size_t end = trees.size();
    // The whole tree is marked before any callback, so a nested request for a child returns early
    // too.
    for (std::size_t t = first; t < end; ++t) trees[t]->dying_ = true;
    // Every running behaviour in the tree gets OnDisable before the first OnDestroy. The loops
    // index trees afresh each time, since a nested destruction may grow and reallocate it.
    for (std::size_t t = first; t < end; ++t)
        for (std::size_t i = 0; i < trees[t]->components_.size(); ++i)
            if (auto* b = trees[t]->components_[i]->AsBehaviour(); b && b->running_) {
                b->running_ = false;
                Unregister(*b);
                b->OnDisable();
            }
    for (std::size_t t = first; t < end; ++t)
        for (std::size_t i = 0; i < trees[t]->components_.size(); ++i)
            if (auto* b = trees[t]->components_[i]->AsBehaviour(); b && b->awoken_) {
                b->awoken_ = false;
                b->OnDestroy();
            }
    trees.resize(first);
    auto* owner = object.transform().siblings();
    if (!owner) return;  // a template root: its creator owns it
    // From the back: the newest objects go most often, and an unload takes the roots from the back.
    auto it = std::find_if(owner->rbegin(), owner->rend(), [&](const auto& p) { return p.get() == &object; });
    if (it == owner->rend()) return;
    // Taken out of the list before it is freed, so the destructors run at the end of this
    // function, when the sibling list is whole again.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    // A reverse iterator's base() is one element further on: in A, B, C with it at B, base() is C,
    // and stepping on first gives B.
    owner->erase(std::next(it).base());
}

}  // namespace platform
