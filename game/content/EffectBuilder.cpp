/*
 * Assembles small effect templates in code: two particle bursts that share one recipe and differ
 * only in name, count, speed, size and colour, and a flat coin image for the canvas. Each call
 * makes a fresh template that the caller owns.
 */
#include "game/content/EffectBuilder.h"

#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

std::unique_ptr<platform::GameObject> Burst(const char* name, int count, float speed, float size,
                                            const platform::Color& color) {
    auto root = platform::GameObject::CreateTemplate(name);
    // Particles leave along forward: point it up.
    root->transform().SetLocalEulerAngles(platform::Vector3(-90.f, 0.f, 0.f));
    auto& particles = root->AddComponent<platform::ParticleSystem>();
    particles.loop = false;
    particles.duration = 0.5f;
    // No steady stream: with a rate of zero the particles come from the burst alone.
    particles.emissionRate = 0.f;
    particles.burstCount = count;
    // As long as the burst itself. At speed 4 a particle gets about 4 * 0.5 = 2 units away before
    // it fades out of existence.
    particles.startLifetime = 0.5f;
    particles.startSpeed = speed;
    particles.startSize = size;
    particles.startColor = color;
    particles.coneAngle = 70.f;
    particles.stopAction = platform::ParticleSystem::StopAction::Destroy;
    return root;
}

}  // namespace

std::unique_ptr<platform::GameObject> EffectBuilder::BuildBornEffect() {
    return Burst("BornMonsterEff", 24, 4.f, 0.3f, {1.f, 1.f, 0.8f, 1.f});
}

std::unique_ptr<platform::GameObject> EffectBuilder::BuildHitEffect() {
    return Burst("HitEff", 8, 2.5f, 0.15f, {1.f, 0.6f, 0.1f, 1.f});
}

std::unique_ptr<platform::GameObject> EffectBuilder::BuildCash() {
    auto root = platform::GameObject::CreateTemplate("FlyCash");
    platform::RectTransform::Require(*root).SetSizeDelta({48.f, 48.f});
    auto& coin = root->AddComponent<platform::Image>();
    coin.color = {1.f, 0.85f, 0.2f, 1.f};
    // A coin in flight must not catch the pointer events meant for the buttons under it.
    coin.raycastTarget = false;
    return root;
}

}  // namespace game
