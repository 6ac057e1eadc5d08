/*
 * Registers itself with GameSet on Awake and plays one-shot clips through its source while sound
 * is on.
 */
#include "game/world/AudioManager.h"

#include "game/world/GameSet.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace game {

void AudioManager::Awake() {
    // The persistent scene only takes root objects.
    if (!transform().parent()) platform::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    GameSet::instance().audioManager = this;
}

void AudioManager::PlayAudio(const std::shared_ptr<platform::AudioClip>& clip) {
    GameSet& set = GameSet::instance();
    // Returns before the vibration too, so with sound off a click neither sounds nor shakes.
    if (!set.userData->setData.soundOn) return;
    source->PlayOneShot(clip);
    // Compares pointers, so only the very clip objects held by matter count as clicks.
    if (clip == set.matter->BtnAudio || clip == set.matter->CloseBtnAudio) set.Shake(AllShake::btn);
}

void AudioManager::VisitRefs(platform::RefVisitor& visitor) { visitor(source); }

}  // namespace game
