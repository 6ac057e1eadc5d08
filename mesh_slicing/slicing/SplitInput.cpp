/*
 * Turns touches into cuts: Update stores the pointer positions of the stroke and, when a touch
 * ends, SetSplitObject walks along it in steps of raySpace, casting a camera ray at each step and
 * splitting the first object hit. Lengths are measured in screen fractions, using the screen size
 * that GLLine stores while drawing the stroke after a render, so cutting depends on a frame having
 * been drawn before. All touches share one start and one end.
 */
#include "mesh_slicing/slicing/SplitInput.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "mesh_slicing/slicing/SliceVector.h"
#include "mesh_slicing/slicing/SplitObject.h"
#include "platform/base/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/GL.h"
#include "platform/render/Screen.h"

namespace slicing {

using platform::Input;
using platform::TouchPhase;

void SplitInput::Start() {
    if (!viewCamera) viewCamera = GetComponent<platform::Camera>();
}

// A failed cut leaves its object whole and drops the rest of this frame's touches.
void SplitInput::Update() {
    try {
        for (int i = 0; i < Input::touchCount(); ++i) {
            if (Input::GetTouch(i).phase == TouchPhase::Began) strokeStart_ = Input::mousePosition();
            if (Input::GetTouch(i).phase == TouchPhase::Moved) strokeEnd_ = Input::mousePosition();
            if (Input::GetTouch(i).phase == TouchPhase::Ended) SetSplitObject(strokeStart_, strokeEnd_);
        }
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("stroke dropped, a cut failed: ") + e.what(), gameObject().name());
    }
}

void SplitInput::SetSplitObject(const platform::Vector3& from, const platform::Vector3& to) {
    // Cleared ahead of the early returns, so a stroke that is too short leaves an empty list, not
    // the previous stroke's.
    splitThisStroke_.clear();
    platform::Camera* camera = viewCamera.get();
    PLATFORM_ASSERT(camera, "SplitInput has no camera to cast the stroke through");
    if (!(raySpace >= kMinRaySpace)) {
        platform::Log::Warning("raySpace " + std::to_string(raySpace) + " is below " +
                                   std::to_string(kMinRaySpace) + ": the stroke cuts nothing",
                               gameObject().name());
        return;
    }
    const float nearClip = camera->nearClipPlane;
    // Each axis is divided by its own screen size: on a 1000 by 500 screen, 500 pixels across or
    // 250 up both give 0.5.
    const float length =
        glm::length(Vector2((from.x - to.x) / screenSize_.x, (from.y - to.y) / screenSize_.y));
    // Not finite before the first render (no screen size yet): such a stroke cuts nothing.
    if (!(length >= raySpace) || !std::isfinite(length)) return;
    const Vector3 worldEnd = camera->ScreenToWorldPoint({strokeEnd_.x, strokeEnd_.y, nearClip});
    const Vector3 worldStart = camera->ScreenToWorldPoint({strokeStart_.x, strokeStart_.y, nearClip});
    const Vector3 direction = worldEnd - worldStart;

    // s runs in screen fractions and s / length is the blend factor. With length 0.5 and raySpace
    // 0.2, rays go out at s = 0, 0.2 and 0.4, that is 0, 40 and 80 percent of the way; the end
    // point gets a ray only if a step lands on it.
    for (float s = 0.f; s <= length;) {
        const platform::Ray ray = camera->ScreenPointToRay(Lerp(from, to, Clamp01(s / length)));
        platform::RaycastHit hit;
        if (platform::Physics::Raycast(ray, hit)) {
            auto* target = hit.collider->gameObject().GetComponent<SplitObject>();
            if (target && target->isCuttable() && !AlreadySplit(*target)) {
                // The cross product is perpendicular to both the stroke and the ray, so the plane
                // holds both directions, and hit.point fixes where it lies.
                cutPlane_ =
                    platform::Plane(platform::Normalize(glm::cross(direction, ray.direction)), hit.point);
                target->Split(cutPlane_);
                splitThisStroke_.emplace_back(target);
            }
        }
        const float next = s + raySpace;
        if (!(next > s)) break;  // the spacing no longer advances along so long a stroke
        s = next;
    }
}

bool SplitInput::AlreadySplit(const SplitObject& object) const {
    return std::any_of(splitThisStroke_.begin(), splitThisStroke_.end(),
                       [&](const platform::Ref<SplitObject>& r) { return r == &object; });
}

void SplitInput::OnRenderObject() { GLLine(Vector2(strokeStart_), Vector2(strokeEnd_)); }

void SplitInput::GLLine(const platform::Vector2& from, const platform::Vector2& to) {
    // Taken before the divisions below, which map pixels to the 0 to 1 range; SetSplitObject reads
    // the same value later.
    screenSize_ = {static_cast<float>(platform::Screen::width()),
                   static_cast<float>(platform::Screen::height()), 0.f};
    platform::Camera* camera = viewCamera.get();
    const float nearClip = camera ? camera->nearClipPlane : 0.f;
    platform::GL::PushMatrix();
    platform::GL::LoadOrtho();
    platform::GL::Begin(platform::GL::LINES);
    platform::GL::Color(platform::Color::Green());
    platform::GL::Vertex3(from.x / screenSize_.x, from.y / screenSize_.y, nearClip);
    platform::GL::Vertex3(to.x / screenSize_.x, to.y / screenSize_.y, nearClip);
    platform::GL::End();
    platform::GL::PopMatrix();
}

void SplitInput::VisitRefs(platform::RefVisitor& v) {
    v(viewCamera);
    v(splitThisStroke_);
}

}  // namespace slicing
