/*
 * Checks the camera's mapping between world and screen, its matrices, its link to the screen size
 * and the choice of the main camera. Screen points carry pixels in x and y and the depth in front
 * of the camera in z, which is what lets a projected point be turned back into a world point.
 * Several tests reach the same result by two routes, such as a projection and a ray, and compare
 * them. Changes to a transform, the resolution or a component are read back without a step in
 * between.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Gives the camera the main tag unless told otherwise. The angles are in degrees, as pitch, yaw
// and roll about x, y and z.
Camera& MakeCamera(const Vector3& position, const Vector3& euler, const char* tag = Camera::kMainCameraTag) {
    GameObject& o = GameObject::Create("camera");
    o.setTag(tag);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    return o.AddComponent<Camera>();
}

TEST(Camera, ProjectedPointAndItsRayMeetThePoint) {
    SceneTestContext ctx;
    // Turned about all three axes and away from the origin, so that a swapped axis or a wrong sign
    // cannot cancel out.
    Camera& cam = MakeCamera({1.f, 4.f, -6.f}, {25.f, -30.f, 5.f});
    cam.fieldOfView = 55.f;
    const Vector3 points[] = {{0.f, 0.f, 0.f}, {-3.f, 1.f, 2.f}, {2.5f, -1.f, 8.f}, {-4.f, 3.f, -1.f}};
    for (const Vector3& p : points) {
        const Vector3 screen = cam.WorldToScreenPoint(p);
        // The points must lie in front of the camera, as a ray from the screen cannot reach one
        // behind it.
        ASSERT_GT(screen.z, 0.f);
        ExpectNear(cam.ScreenToWorldPoint(screen), p);

        const Ray ray = cam.ScreenPointToRay(screen);
        const Vector3 toPoint = p - ray.origin;
        // The length of toPoint along the ray. GetPoint(along) is then the ray's closest place to
        // p, and equals p only if the ray passes through it. This relies on a direction of unit
        // length.
        const float along = glm::dot(toPoint, ray.direction);
        EXPECT_GT(along, 0.f);
        ExpectNear(ray.GetPoint(along), p);
        EXPECT_NEAR(cam.WorldToScreenPoint(ray.origin).z, cam.nearClipPlane, 1e-4f)
            << "the ray starts on the near plane";
    }
}

TEST(Camera, AxesFollowTheConventions) {
    SceneTestContext ctx;
    Camera& cam = MakeCamera({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A point straight ahead lands in the middle of the screen and keeps its distance, 5, as the
    // depth.
    ExpectNear(cam.WorldToScreenPoint({0.f, 0.f, 5.f}), {w / 2.f, h / 2.f, 5.f});
    const Vector3 right = cam.WorldToScreenPoint({1.f, 0.f, 5.f});
    const Vector3 up = cam.WorldToScreenPoint({0.f, 1.f, 5.f});
    EXPECT_GT(right.x, w / 2.f);
    EXPECT_NEAR(right.y, h / 2.f, 1e-3f);
    // Screen y grows upwards, so a point above the axis gets a larger y than the middle.
    EXPECT_GT(up.y, h / 2.f);
    EXPECT_NEAR(up.x, w / 2.f, 1e-3f);
    EXPECT_LT(cam.WorldToScreenPoint({0.f, 0.f, -5.f}).z, 0.f) << "behind the camera";

    // The vertical field of view spans the screen's height: the top edge at depth d is at
    // d * tan(fov / 2).
    const float top = 5.f * std::tan(cam.fieldOfView * 0.5f * 0.017453292f);
    EXPECT_NEAR(cam.WorldToScreenPoint({0.f, top, 5.f}).y, h, 0.01f);

    // A positive pitch looks down; a positive yaw looks right.
    cam.transform().SetEulerAngles({30.f, 0.f, 0.f});
    // At a pitch of 30 degrees the direction's y is -sin 30 = -0.5, just past the bound of -0.49.
    // The yaw check below uses the same number for x.
    const Ray centre = cam.ScreenPointToRay({w / 2.f, h / 2.f, 0.f});
    EXPECT_LT(centre.direction.y, -0.49f);
    ExpectNear(centre.direction, cam.transform().forward(), 1e-4f);
    cam.transform().SetEulerAngles({0.f, 30.f, 0.f});
    EXPECT_GT(cam.ScreenPointToRay({w / 2.f, h / 2.f, 0.f}).direction.x, 0.49f);
}

TEST(Camera, MatricesMatchTheLeftHandedBuilders) {
    SceneTestContext ctx;
    Camera& cam = MakeCamera({2.f, 3.f, -4.f}, {10.f, 40.f, 0.f});
    const Vector3 eye = cam.transform().position();
    // The builder takes a target point rather than a direction, hence eye plus forward.
    const Matrix4x4 lookAt = glm::lookAtLH(eye, eye + cam.transform().forward(), cam.transform().up());
    const Matrix4x4 view = cam.worldToCameraMatrix();
    // The first index of a glm matrix is the column, the second the row.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(view[c][r], lookAt[c][r], 1e-4f);
    // Through the projection matrix, as a renderer would use it, the point lands on the same pixel.
    const Vector3 p{1.f, 2.f, 6.f};
    // Read from right to left: world to camera, then camera to clip space. Dividing by w gives -1
    // to 1 across the screen, and (n + 1) / 2 × size turns that into pixels, so 0 falls on the
    // middle.
    const glm::vec4 clip = cam.projectionMatrix() * view * glm::vec4(p, 1.f);
    const Vector3 screen = cam.WorldToScreenPoint(p);
    EXPECT_NEAR((clip.x / clip.w + 1.f) * 0.5f * static_cast<float>(Screen::width()), screen.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1.f) * 0.5f * static_cast<float>(Screen::height()), screen.y, 1e-2f);
}

TEST(Camera, ScreenSizeDrivesThePixels) {
    SceneTestContext ctx;
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Camera& cam = MakeCamera({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    // Changed after the camera was made: its aspect must follow the screen and not a value stored
    // at creation. The middle moves to (400, 300).
    Screen::SetResolution(800, 600);
    EXPECT_FLOAT_EQ(cam.aspect(), 800.f / 600.f);
    ExpectNear(cam.WorldToScreenPoint({0.f, 0.f, 3.f}), {400.f, 300.f, 3.f});
    EXPECT_DEATH(Screen::SetResolution(0, 600), "Screen: resolution 0x600 must be positive");
}

TEST(Camera, MainIsTheFirstRunningTaggedCamera) {
    SceneTestContext ctx;
    EXPECT_EQ(Camera::main(), nullptr);
    // Made first, so it would be picked if the order alone counted and the tag did not.
    MakeCamera({}, {}, "Untagged");
    Camera& first = MakeCamera({}, {});
    Camera& second = MakeCamera({}, {});
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Deactivating the object must count just like disabling the component on the first camera.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    // With the first destroyed and the second inactive, the untagged camera is the one left
    // running, and it does not qualify. The reference to first must not be used from here on.
    Engine::Current().DestroyImmediate(first.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace platform
