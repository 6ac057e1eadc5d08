#pragma once

#include <cstdint>
#include <vector>

#include "game/world/AllLevelPartConfig.h"
#include "platform/base/Result.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshGeometry.h"

namespace game {

class Monster;

/// A level's map: a sequence of parts, each with a player place and enemy spawns. It keeps
/// the monsters of both sides, moves the player on when a part is cleared and shows the win
/// after the last one. Init bakes the navigation mesh from the map's own ground and obstacles.
class Map final : public platform::Behaviour {
public:
    /// What the navigation mesh is baked from, in world space.
    struct NavigationGeometry {
        platform::NavMeshGeometry walkable, obstacles;
        bool operator==(const NavigationGeometry&) const = default;
    };

    /// The player's monsters on the field; dead ones stay listed until recalled or revived.
    std::vector<platform::Ref<Monster>> allPlayerMonster;
    /// The enemies of the map; captured ones are removed.
    std::vector<platform::Ref<Monster>> allEnemyMonster;
    /// The parts in play order.
    std::vector<AllLevelPartConfig> allLevelPart;
    /// Parent of every monster made on this map.
    platform::Ref<platform::Transform> monsterNode;
    /// Index of the current part; the count of parts once the level is won.
    std::int32_t partIndex = 0;

    /// Bakes the navigation mesh, puts the player on part 0 and spawns its enemies. A bake that
    /// fails gives a Failed error naming the map, and nothing is placed.
    platform::Result<void> Init();
    /// On a template: starts baking, on a worker thread, the navigation mesh that Init of a
    /// copy under a parent at the origin needs, so that it is ready when the level starts.
    void BakeAhead() const;
    /// The ground and obstacles of the map: the running sources of a map in the scene, every
    /// source of a template (placed as in a copy under a parent at the origin).
    NavigationGeometry navigationGeometry() const;
    void AddPlayerMonster(Monster& m);
    void RemovePlayerMonster(Monster& m);
    void AddEnemyMonster(Monster& m);
    /// Removes the enemy, then checks whether the part is cleared.
    void RemoveEnemyMonster(Monster& m);
    /// Goes on to the next part when no enemy lives, while the level runs.
    void CheckCanNextLevel();
    /// Jumps the player to the next part, or shows the win after the last.
    void NextPart();

    void VisitRefs(platform::RefVisitor& visitor) override;
    /// Takes the monsters' bars and bodies with the map.
    void OnDestroy() override;

private:
    platform::Result<void> BakeNavigation();
    void SpawnEnemies(std::int32_t part);
    void OnPartReached();
};

}  // namespace game
