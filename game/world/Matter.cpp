/*
 * Finds game-data rows by linear search; the monster table and the slot locks also depend on the
 * saved record, so the hub's userData must exist before they are asked.
 */
#include "game/world/Matter.h"

#include "game/world/GameSet.h"

namespace game {

const MonsterConfig* Matter::GetMonsterData(std::string_view id) const {
    // The table is chosen on each call, so the same ID can give another row once the flag changes.
    const auto& table = GameSet::instance().userData->useMainMonsterList ? allMonster : allIPOffMonster;
    for (const MonsterConfig& row : table)
        if (row.ID == id) return &row;
    return nullptr;
}

const MapConfig* Matter::GetMapData(std::string_view id) const {
    for (const MapConfig& row : allMap)
        if (row.ID == id) return &row;
    return nullptr;
}

const BoxUnLockConfig* Matter::FindUnlock(std::int32_t index) const {
    for (const BoxUnLockConfig& row : allBoxUnLockConfig)
        if (row.index == index) return &row;
    return nullptr;
}

bool Matter::CheckIsLock(std::int32_t index) const {
    const BoxUnLockConfig* row = FindUnlock(index);
    // With unlockLevel 3, a record at levelIndex 2 is locked and one at 3 is open.
    return row && GameSet::instance().userData->levelIndex < row->unlockLevel;
}

}  // namespace game
