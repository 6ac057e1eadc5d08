#pragma once

#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class Canvas;
class GameObject;
struct Touch;

/// Turns the frame's touches into pointer events on UI objects. Each frame, after Input has
/// latched it, every finger is raycast against the canvases and its events are sent to the
/// nearest handler up the hierarchy from the object under it:
///  - down when it touches (and enter on the objects it is now over);
///  - enter / exit as it moves onto and off objects while down;
///  - begin-drag once it is 10 pixels or more from where it went down, then drag in each frame
///    it moves; both go to the drag handler found at the press. A drag handler other than the
///    pressed object ends the press: that object gets its up and no click;
///  - on release: end-drag (if dragging), up to the pressed object, click when the release is
///    over the click handler found at the press, then exit.
/// Pointer ids are finger ids (the mouse's primary button is finger 0).
class EventSystem final : public EngineSystem {
public:
    /// Pixels from the press position at which a drag begins. [Units: px]
    static constexpr float kDragThreshold = 10.f;

    explicit EventSystem(Engine& engine);

    /// The topmost raycast target under the screen point, or nullptr.
    GameObject* Raycast(const Vector2& screenPoint) const;

    /// Root and nested canvases register while enabled; only root canvases are raycast.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    /// The registered root canvases, in the order they were enabled.
    const std::vector<Canvas*>& rootCanvases() const;

    // See EngineSystem::OnInput: lays the canvases out first when the screen size changed.
    void OnInput() override;
    // See EngineSystem::OnFrameEnd: lays the root canvases out.
    void OnFrameEnd() override;

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> hovered;  // the object under the pointer
        Ref<GameObject> press;    // got the down; gets the up
        Ref<GameObject> click;    // the click handler at the press
        Ref<GameObject> drag;     // the drag handler at the press
        bool eligibleForClick = false;
    };

    Pointer* FindPointer(int id);
    void ProcessTouch(const Touch& touch);
    void Press(Pointer& p);
    void Release(Pointer& p, GameObject* over);
    void Drag(Pointer& p);
    void UpdateHover(Pointer& p, GameObject* over);

    void LayOut();

    std::vector<Ref<Canvas>> canvases_;
    mutable std::vector<Canvas*> roots_;  // rootCanvases' answer, its storage kept
    std::vector<Pointer> pointers_;
    std::pair<int, int> laidOutFor_{0, 0};  // the screen size of the last layout, in pixels
};

}  // namespace platform
