/*
 * Runs a level as a chain of parts: bake the mesh, place the player, spawn a part's enemies, and
 * advance once none of them lives. Monsters report through RemoveEnemyMonster or
 * CheckCanNextLevel, which lead to NextPart; the turn it starts ends in OnPartReached, which
 * spawns the next enemies and hands the player's surviving monsters to TakeBox. The two monster
 * lists can hold dead or destroyed entries, so loops test for both before acting on a living
 * monster.
 */
#include "game/world/Map.h"

#include "game/world/GameManager.h"
#include "game/world/GameScreens.h"
#include "game/world/GameSet.h"
#include "game/world/Matter.h"
#include "game/world/Monster.h"
#include "game/world/MonsterConfig.h"
#include "game/world/Player.h"
#include "platform/core/Engine.h"
#include "platform/core/ObjectCloner.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

// The hub must already hold the scene's game manager, since the reference is taken unchecked.
GameManager& Manager() { return *GameSet::instance().gameManager; }

}  // namespace

platform::Result<void> Map::Init() {
    // Baking comes first so that a failure returns before the part index, the lists or the player
    // have been touched.
    if (platform::Result<void> baked = BakeNavigation(); !baked) return baked;
    partIndex = 0;
    allPlayerMonster.clear();
    allEnemyMonster.clear();
    platform::Transform& player = Manager().player->transform();
    const platform::Transform& place = *allLevelPart[0].playerPos;
    player.SetPosition(place.position());
    player.SetRotation(place.rotation());
    SpawnEnemies(0);
    return {};
}

platform::Result<void> Map::BakeNavigation() {
    // Only this map's ground and obstacles: the map it replaces is still in the scene until
    // the end of the frame.
    const NavigationGeometry geometry = navigationGeometry();
    const platform::Result<void> built =
        platform::Engine::Current().System<platform::NavigationWorld>().Build(geometry.walkable,
                                                                              geometry.obstacles);
    if (!built)
        return platform::Error(built.error().kind,
                               "map " + gameObject().name() + ": " + built.error().message,
                               gameObject().name());
    return {};
}

void Map::BakeAhead() const {
    NavigationGeometry geometry = navigationGeometry();
    platform::Engine::Current().System<platform::NavigationWorld>().BakeAhead(std::move(geometry.walkable),
                                                                              std::move(geometry.obstacles));
}

// Init's bake and BakeAhead both take their geometry from here, so the mesh prepared from a
// template corresponds to the one its copy asks for.
Map::NavigationGeometry Map::navigationGeometry() const {
    NavigationGeometry geometry;
    for (const platform::NavMeshSource* source :
         gameObject().GetComponentsInChildren<platform::NavMeshSource>(!gameObject().isLive()))
        source->AppendWorldGeometry(source->isObstacle() ? geometry.obstacles : geometry.walkable);
    return geometry;
}

void Map::SpawnEnemies(std::int32_t part) {
    const Matter& matter = *GameSet::instance().matter;
    for (const LevelPartConfig& spawn : allLevelPart[static_cast<std::size_t>(part)].all) {
        // The row is dereferenced directly, so the spawn's monsterID must exist in the table that
        // GetMonsterData currently searches.
        const MonsterConfig& row = *matter.GetMonsterData(spawn.monsterID);
        const platform::Transform& pose = *spawn.pos;
        Monster& m = *platform::Instantiate(row.monster->gameObject(), pose.position(), pose.rotation(),
                                            monsterNode.get())
                          .GetComponent<Monster>();
        AddEnemyMonster(m);
        m.SetConfig(row, -1);
    }
}

void Map::AddPlayerMonster(Monster& m) { allPlayerMonster.emplace_back(&m); }

void Map::RemovePlayerMonster(Monster& m) { std::erase(allPlayerMonster, platform::Ref<Monster>(&m)); }

void Map::AddEnemyMonster(Monster& m) { allEnemyMonster.emplace_back(&m); }

void Map::RemoveEnemyMonster(Monster& m) {
    std::erase(allEnemyMonster, platform::Ref<Monster>(&m));
    CheckCanNextLevel();
}

void Map::CheckCanNextLevel() {
    // A level that has ended clears no more parts.
    if (!GameSet::instance().isGameRunning) return;
    // Dead enemies stay listed and destroyed ones read as null; neither holds the part back, and
    // an empty list counts as cleared. With three enemies, two dead and the last one captured, its
    // removal leaves two dead entries and the part is over.
    for (const platform::Ref<Monster>& ref : allEnemyMonster)
        if (const Monster* m = ref.get(); m && !m->isDie) return;
    NextPart();
}

void Map::NextPart() {
    // With three parts, partIndex goes 0, 1, 2 and then 3, which equals the part count and ends
    // the level as won.
    ++partIndex;
    GameManager& manager = Manager();
    if (partIndex < static_cast<std::int32_t>(allLevelPart.size())) {
        platform::Transform& player = manager.player->transform();
        const platform::Transform& place = *allLevelPart[static_cast<std::size_t>(partIndex)].playerPos;
        platform::tween::Jump(player, place.position(), 10.f, 1, 2.f, false);
        // The map may be destroyed while the player is still turning, so the callback holds a Ref
        // and looks the map up again instead of capturing this.
        platform::Ref<Map> self(this);
        platform::tween::Rotate(player, place.rotation(), 2.f).OnComplete([self] {
            if (Map* map = self.get()) map->OnPartReached();
        });
        return;
    }
    manager.EndLevel(true);
    for (const platform::Ref<Monster>& ref : allPlayerMonster)
        if (Monster* m = ref.get(); m && !m->isDie) m->Win();
}

void Map::OnPartReached() {
    SpawnEnemies(partIndex);
    GameManager& manager = Manager();
    // Survivors are copied first because RemovePlayerMonster erases from allPlayerMonster, which
    // would invalidate a loop running over that list.
    std::vector<platform::Ref<Monster>> living;
    for (const platform::Ref<Monster>& ref : allPlayerMonster)
        if (const Monster* m = ref.get(); m && !m->isDie) living.push_back(ref);
    for (const platform::Ref<Monster>& ref : living) {
        Monster& m = *ref;
        // The bar hangs under the manager's lifeBarNode, not under the monster, so destroying the
        // monster alone would leave it behind.
        m.DeleBar();
        RemovePlayerMonster(m);
        manager.player->TakeBox(m.monsterID, m.index);
        platform::Destroy(m.gameObject());
    }
    manager.screens->SetBoxBarState(false);
}

void Map::OnDestroy() {
    for (auto* list : {&allPlayerMonster, &allEnemyMonster})
        for (const platform::Ref<Monster>& ref : *list)
            if (Monster* m = ref.get()) {
                m->DeleBar();
                // Monsters under the map are already being destroyed with it.
                if (!m->transform().IsChildOf(transform())) platform::Destroy(m->gameObject());
            }
}

void Map::VisitRefs(platform::RefVisitor& visitor) {
    visitor(allPlayerMonster);
    visitor(allEnemyMonster);
    visitor(monsterNode);
    // Refs nested in the parts have to be visited one by one; a Ref added to the map or to a spawn
    // needs its own visit here.
    for (AllLevelPartConfig& part : allLevelPart) {
        visitor(part.playerPos);
        for (LevelPartConfig& spawn : part.all) visitor(spawn.pos);
    }
}

}  // namespace game
