#pragma once

// The game's fixed texts: keys, tags, animator names, localisation terms and log lines that
// more than one class uses. Each keeps the length its role was given.

namespace game::texts {

/// Key of the saved record in the save-data store.
inline constexpr const char* saveKey = "UserData";
/// The game-data asset, relative to the application's data folder.
inline constexpr const char* matterPath = "gamedata.json";

/// Tag of every monster's collider object (the capture ray looks for it).
inline constexpr const char* monsterTag = "Monster";
/// Tag of the ground, and the name of its physics layer.
inline constexpr const char* groundTag = "Floor";
/// The layer the ground's name is defined on.
inline constexpr int groundLayer = 8;

/// Monster animator: float 0 standing, 1 walking.
inline constexpr const char* moveParam = "Speed";
inline constexpr const char* attackTrigger = "Atk";
inline constexpr const char* dieTrigger = "Die";
inline constexpr const char* winTrigger = "Cheer";
/// Hand animator: float 1 while a box is held and not flying.
inline constexpr const char* holdParam = "Carry";
inline constexpr const char* throwTrigger = "Throw";
/// Button press feedback triggers.
inline constexpr const char* pressTrigger = "Pressed";
inline constexpr const char* releaseTrigger = "Normal";
/// The event name through which an animation clip reaches aniState::Call.
inline constexpr const char* aniCallEvent = "Call";

/// Localisation term of a level's caption ("Level 3"); its {level} is the level number.
inline constexpr const char* levelCaptionTerm = "LevelCaption";

/// Localisation term whose text names the current language.
inline constexpr const char* languageTerm = "Lang";
inline constexpr const char* languageCodeCN = "CN";
inline constexpr const char* languageCodeEN = "EN";
/// Localisation term of the message shown when no rewarded video is ready.
inline constexpr const char* videoNotReadyTerm = "NoVideoYet";

/// Log lines of the start-up and of the interstitial request.
inline constexpr const char* savedRecordFoundLog = "Saved record found, loading";
inline constexpr const char* noSavedRecordLog = "No saved record";
inline constexpr const char* interstitialLog = "Interstitial";

}  // namespace game::texts
