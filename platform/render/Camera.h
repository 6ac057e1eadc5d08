#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"

namespace platform {

/// A perspective view from its object's position, looking along its forward axis, over the
/// whole screen. Screen points are pixels from the bottom-left corner; the z of a screen point
/// is the depth in front of the camera, in metres along its forward axis.
class Camera final : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    /// The first running camera whose object is tagged "MainCamera", or nullptr.
    static Camera* main();

    /// Vertical field of view. [Units: degrees] [Limit: 0 < fieldOfView < 180]
    float fieldOfView = 60.f;
    /// [Units: m] [Limit: 0 < nearClipPlane < farClipPlane]
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;

    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the screen.
    float aspect() const;

    /// From world space into the camera's space: x right, y up, z forward (left-handed);
    /// the object's scale is ignored.
    Matrix4x4 worldToCameraMatrix() const;
    /// From the camera's space to clip space (OpenGL depth range, -1 to 1).
    Matrix4x4 projectionMatrix() const;

    /// x, y in pixels; z the depth in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// The world point at pixel (x, y) and depth z in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// The ray from the near plane through pixel (x, y); z is ignored.
    Ray ScreenPointToRay(const Vector3& screen) const;

    // See Behaviour::OnEnable
    void OnEnable() override;
    // See Behaviour::OnDisable
    void OnDisable() override;
};

}  // namespace platform
