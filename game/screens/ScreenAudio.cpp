#include "game/screens/ScreenAudio.h"

#include "game/world/AudioManager.h"
#include "game/world/GameSet.h"
#include "game/world/Matter.h"

namespace game {

void ScreenAudio::Play(ClipField clip) {
    // Before the game data is loaded, or without the sound player, there is nothing to play.
    GameSet& set = GameSet::instance();
    AudioManager* audio = set.audioManager.get();
    if (audio && set.matter) audio->PlayAudio((*set.matter).*clip);
}

}  // namespace game
