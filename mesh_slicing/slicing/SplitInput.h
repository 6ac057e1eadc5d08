#pragma once
// The camera component that turns a finished touch stroke into cuts of the sliceable objects
// under it, and draws the last stroke as a green line after every rendered frame.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Plane.h"
#include "platform/math/Vector.h"

namespace platform {
class Camera;
}

namespace slicing {

class SplitObject;

/// A stroke runs from where a touch began to where a touch last moved (the pointer position,
/// whichever finger it was). When a touch ends, rays are cast through points spaced
/// `raySpace` apart along it; each SplitObject that a ray hits first is cut once, by the plane
/// through the hit point that holds the stroke's direction and the ray; objects that are not
/// cuttable (SplitObject::isCuttable) are passed over. A cut that fails
/// ends the processing of that frame's touches and logs an error.
class SplitInput final : public platform::Behaviour {
public:
    /// Smallest usable ray spacing; a smaller (or non-positive, or NaN) `raySpace` cuts nothing.
    static constexpr float kMinRaySpace = 1e-4f;

    /// Spacing of the rays along the stroke and the shortest stroke that cuts, in screen
    /// fractions (x over the screen width, y over the height). [Limit: >= kMinRaySpace]
    float raySpace = 0.2f;

    /// The camera that turns screen points into world points and rays; its own object's
    /// camera when unset at the first frame.
    platform::Ref<platform::Camera> viewCamera;

    /// Pointer positions at the last touch begin and the last touch move. [Units: pixels]
    const platform::Vector3& strokeStart() const { return strokeStart_; }
    const platform::Vector3& strokeEnd() const { return strokeEnd_; }
    /// (width, height, 0) as of the last rendered frame; zero before. [Units: pixels]
    const platform::Vector3& screenSize() const { return screenSize_; }
    /// The last plane cut with, in world space.
    const platform::Plane& cutPlane() const { return cutPlane_; }
    /// The objects cut by the stroke processed last.
    const std::vector<platform::Ref<SplitObject>>& splitThisStroke() const { return splitThisStroke_; }

    /// Casts the rays of the stroke from `from` to `to` (pixels) and cuts what they hit.
    /// Throws what a failing cut throws; the stroke's processing stops there.
    void SetSplitObject(const platform::Vector3& from, const platform::Vector3& to);
    /// Records the stroke's line over the unit square, green, and takes the screen size.
    void GLLine(const platform::Vector2& from, const platform::Vector2& to);

    // See Behaviour.
    void Start() override;
    void Update() override;
    void OnRenderObject() override;
    void VisitRefs(platform::RefVisitor& v) override;

private:
    bool AlreadySplit(const SplitObject& object) const;

    platform::Vector3 strokeStart_{0.f};
    platform::Vector3 strokeEnd_{0.f};
    platform::Vector3 screenSize_{0.f};
    platform::Plane cutPlane_;
    std::vector<platform::Ref<SplitObject>> splitThisStroke_;
};

}  // namespace slicing
