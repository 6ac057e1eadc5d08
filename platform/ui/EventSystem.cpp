/*
 * Turns touches into pointer events on UI objects and keeps the root canvases laid out. OnInput
 * drops canvases that are gone, lays out again if the screen size changed, and then handles the
 * touches in order. A touch that begins creates or resets a Pointer record and goes to Press,
 * which stores the objects that later events go to. Further touches of that finger update the
 * hover and Drag, until Release ends the press and the record is erased.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerDispatch.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
namespace {

std::pair<int, int> ScreenSize() { return {Screen::width(), Screen::height()}; }

}  // namespace

EventSystem::EventSystem(Engine& engine) {
    // Systems run in the order they were made: Input must latch the frame before we read it.
    engine.System<Input>();
}

GameObject* EventSystem::Raycast(const Vector2& screenPoint) const {
    return GraphicRaycaster::Raycast(rootCanvases(), screenPoint);
}

void EventSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(&canvas)) == canvases_.end())
        canvases_.emplace_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(&canvas)); }

// Refills one shared buffer, so the returned list holds only until the next call, and Raycast
// makes one too.
const std::vector<Canvas*>& EventSystem::rootCanvases() const {
    roots_.clear();
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.get(); c && c->isRootCanvas()) roots_.push_back(c);
    return roots_;
}

void EventSystem::OnInput() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    if (ScreenSize() != laidOutFor_) LayOut();
    for (int i = 0; i < Input::touchCount(); ++i) ProcessTouch(Input::GetTouch(i));
}

void EventSystem::OnFrameEnd() { LayOut(); }

void EventSystem::LayOut() {
    laidOutFor_ = ScreenSize();
    for (Canvas* canvas : rootCanvases()) canvas->UpdateLayout();
}

EventSystem::Pointer* EventSystem::FindPointer(int id) {
    for (Pointer& p : pointers_)
        if (p.data.pointerId == id) return &p;
    return nullptr;
}

void EventSystem::ProcessTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        Pointer* p = FindPointer(touch.fingerId);
        if (!p) p = &pointers_.emplace_back();
        *p = Pointer{};
        p->data.pointerId = touch.fingerId;
        p->data.position = p->data.pressPosition = touch.position;
        Press(*p);
        return;
    }
    Pointer* p = FindPointer(touch.fingerId);
    if (!p) return;  // went down before this system existed
    // Must come before the position is overwritten: moving from x 100 to x 112 gives a delta of
    // 12.
    p->data.delta = touch.position - p->data.position;
    p->data.position = touch.position;
    GameObject* over = Raycast(touch.position);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        Release(*p, over);
        const int id = touch.fingerId;
        std::erase_if(pointers_, [id](const Pointer& q) { return q.data.pointerId == id; });
        return;
    }
    UpdateHover(*p, over);
    Drag(*p);
}

void EventSystem::Press(Pointer& p) {
    GameObject* over = Raycast(p.data.position);
    UpdateHover(p, over);
    GameObject* down = PointerDispatch::FindHandler<IPointerDownHandler>(over);
    GameObject* click = PointerDispatch::FindHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not downs still counts as the pressed one, so Drag can
    // compare it with the drag object.
    p.press = down ? down : click;
    p.click = click;
    p.drag = PointerDispatch::FindHandler<IDragHandler>(over);
    p.eligibleForClick = true;
    PointerDispatch::Execute(down, &IPointerDownHandler::OnPointerDown, p.data);
}

void EventSystem::Drag(Pointer& p) {
    GameObject* drag = p.drag.get();
    if (!drag) return;
    if (!p.data.dragging && glm::length(p.data.position - p.data.pressPosition) >= kDragThreshold) {
        p.data.dragging = true;
        PointerDispatch::Execute(drag, &IBeginDragHandler::OnBeginDrag, p.data);
        // When another object takes the drag, such as a list around a button, the press ends here.
        // The pressed object is sent its up now, clearing `press` keeps Release from sending it a
        // second one, and the click is off. If one object is both, its press goes on and a click
        // remains possible.
        if (p.press.get() != drag) {
            PointerDispatch::Execute(p.press.get(), &IPointerUpHandler::OnPointerUp, p.data);
            p.press = nullptr;
            p.eligibleForClick = false;
        }
    }
    // Also runs in the step that began the drag, so the movement that crossed the threshold is
    // reported. A resting finger sends nothing.
    if (p.data.dragging && p.data.delta != Vector2(0.f))
        PointerDispatch::Execute(drag, &IDragHandler::OnDrag, p.data);
}

void EventSystem::Release(Pointer& p, GameObject* over) {
    if (p.data.dragging) PointerDispatch::Execute(p.drag.get(), &IEndDragHandler::OnEndDrag, p.data);
    PointerDispatch::Execute(p.press.get(), &IPointerUpHandler::OnPointerUp, p.data);
    GameObject* click = p.click.get();
    // The object under the finger must lead to the same click handler as at the press, so letting
    // go elsewhere gives no click.
    if (p.eligibleForClick && click && PointerDispatch::FindHandler<IPointerClickHandler>(over) == click)
        PointerDispatch::Execute(click, &IPointerClickHandler::OnPointerClick, p.data);
    UpdateHover(p, nullptr);  // a lifted finger is over nothing
}

void EventSystem::UpdateHover(Pointer& p, GameObject* over) {
    GameObject* old = p.hovered.get();
    if (old == over) return;
    // Objects that contain both keep the pointer: only the branches below them change.
    const Transform* common = nullptr;
    // Looks for the nearest ancestor of the old object, itself included, that also holds the new
    // one. From panel/a to panel/b that is the panel, so only a is exited and only b entered. With
    // no new object it stays null, and the exits run up to the root.
    for (const Transform* a = old ? &old->transform() : nullptr; a && !common; a = a->parent())
        if (over && (&over->transform() == a || over->transform().IsChildOf(*a))) common = a;
    for (Transform* t = old ? &old->transform() : nullptr; t && t != common; t = t->parent())
        PointerDispatch::Execute(&t->gameObject(), &IPointerExitHandler::OnPointerExit, p.data);
    for (Transform* t = over ? &over->transform() : nullptr; t && t != common; t = t->parent())
        PointerDispatch::Execute(&t->gameObject(), &IPointerEnterHandler::OnPointerEnter, p.data);
    p.hovered = over;
}

}  // namespace platform
