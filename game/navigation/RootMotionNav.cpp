#include "game/navigation/RootMotionNav.h"

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/RefVisitor.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

/// How far the click ray reaches. [Units: m]
constexpr float kClickReach = 100.f;
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// Standing close by, then a quarter of the distance still to go, at most half speed.
/// [Units: m]
float SpeedForDistance(float distance) {
    if (distance < 0.3f) return 0.f;
    if (distance < 2.f) return distance * 0.5f * 0.5f;
    return 0.5f;
}

}  // namespace

void RootMotionNav::Start() {
    animator = GetComponent<platform::Animator>();
    navAgent = GetComponent<platform::NavMeshAgent>();
    navAgent->ResetPath();
    targetPosition = transform().position();
    navAgent->SetUpdatePosition(false);
}

void RootMotionNav::VisitRefs(platform::RefVisitor& v) {
    v(animator);
    v(navAgent);
}

void RootMotionNav::Update() {
    animator->SetFloat(kSpeedParam, SpeedForDistance(glm::distance(transform().position(), targetPosition)));
    if (!platform::Input::GetMouseButtonDown(platform::Input::kSecondaryButton)) return;
    const platform::Camera* camera = platform::Camera::main();
    platform::RaycastHit hit;
    if (camera && platform::Physics::Raycast(camera->ScreenPointToRay(platform::Input::mousePosition()), hit,
                                             kClickReach, kAllLayers)) {
        targetPosition = hit.point;
        navAgent->SetDestination(hit.point);
    }
}

void RootMotionNav::OnAnimatorMove() {
    // The animator can deliver its first root motion before this component's first frame.
    if (!navAgent) return;
    const platform::Vector3 p = animator->rootPosition();
    navAgent->SetNextPosition({p.x, navAgent->nextPosition().y, p.z});
    transform().SetPosition({p.x, navAgent->nextPosition().y, p.z});
}

}  // namespace game
