/*
 * Finds the main camera and converts points between world space and screen pixels. Both directions
 * share the projection matrix and use the distance along the camera's forward axis as screen z, so
 * a point survives the round trip.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/CameraRegistry.h"
#include "platform/render/Screen.h"

namespace platform {

// Returns the first registered camera with the tag, or nullptr; disabled cameras have left the
// registry.
Camera* Camera::main() {
    for (Camera* c : Engine::Current().System<CameraRegistry>().cameras())
        if (c->gameObject().CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

void Camera::OnEnable() { Engine::Current().System<CameraRegistry>().Add(*this); }
void Camera::OnDisable() { Engine::Current().System<CameraRegistry>().Remove(*this); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Scale one keeps the object's own scale out of the view.
    return glm::inverse(TRS(transform().position(), transform().rotation(), axis::one));
}

Matrix4x4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(fieldOfView * mathf::kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

// Normalized -1 to 1 becomes 0 to the pixel size: 0 on an 800 wide screen is 400. Behind the
// camera z is negative and x and y come out mirrored, so callers should check z first.
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 view = MultiplyPoint3x4(worldToCameraMatrix(), world);
    const glm::vec4 clip = projectionMatrix() * glm::vec4(view, 1.f);
    const Vector2 ndc = Vector2(clip) / clip.w;
    return {(ndc.x + 1.f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndc.y + 1.f) * 0.5f * static_cast<float>(pixelHeight()), view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // Undo the projection at the given depth: ndc = P[0][0] * x / z (and likewise for y).
    const Matrix4x4 p = projectionMatrix();
    const float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2.f - 1.f;
    const float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2.f - 1.f;
    const Vector3 view{ndcX * screen.z / p[0][0], ndcY * screen.z / p[1][1], screen.z};
    return transform().position() + transform().rotation() * view;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // Ignores screen.z and starts on the near plane, which must lie at a distance above 0 or the
    // direction below has no length.
    const Vector3 start = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    return Ray(start, start - transform().position());
}

}  // namespace platform
