/*
 * Registers the listener with the current engine's AudioSystem on enable and takes its raw pointer
 * out again on disable.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

void AudioListener::OnEnable() { Engine::Current().System<AudioSystem>().Add(*this); }
void AudioListener::OnDisable() { Engine::Current().System<AudioSystem>().Remove(*this); }

}  // namespace platform
