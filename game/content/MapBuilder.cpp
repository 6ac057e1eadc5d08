/*
 * Turns a map layout into a tree of objects: a ground slab, wall blocks, and one holder per part
 * with its player place and spawn points. The Map component on the root gets pointers to those
 * places, so game code can find them without searching the tree. The limits of the layout are not
 * checked here; it is taken as already valid.
 */
#include "game/content/MapBuilder.h"

#include <string>

#include "game/world/GameTexts.h"
#include "game/world/Map.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Vector3;

const platform::Color kWallColor{0.55f, 0.5f, 0.45f, 1.f};

/// A unit cube scaled to `size` around the object's origin, drawn and solid.
void AddBlock(GameObject& object, const Vector3& size, const platform::Color& color) {
    // One cube mesh shared by all blocks of all maps; the size is in the object's scale.
    static const auto cube = platform::PrimitiveMesh::Cube(1.f);
    object.transform().SetLocalScale(size);
    object.AddComponent<platform::MeshFilter>().SetSharedMesh(cube);
    object.AddComponent<platform::MeshRenderer>(std::vector<platform::Material>{{object.name(), color}});
    object.AddComponent<platform::BoxCollider>();
}

// The layout's second coordinate is depth: {3, 8} becomes (3, 0, 8), on the ground plane.
platform::Transform& Place(const char* name, platform::Transform& parent, const platform::Vector2& at,
                           float yaw) {
    GameObject& place = GameObject::Create(name, &parent);
    place.transform().SetLocalPosition(Vector3(at.x, 0.f, at.y));
    place.transform().SetLocalEulerAngles(Vector3(0.f, yaw, 0.f));
    return place.transform();
}

}  // namespace

std::unique_ptr<GameObject> MapBuilder::Build(const MapLayout& layout) {
    auto root = GameObject::CreateTemplate("Map_" + layout.ID);
    platform::Transform& top = root->transform();

    // The ground is a slab whose top face is the plane y = 0.
    GameObject& ground = GameObject::Create("Ground", &top);
    ground.setTag(texts::groundTag);
    ground.setLayer(texts::groundLayer);
    // Centred half a metre down with a height of 1, the slab reaches from y = -1 to y = 0.
    ground.transform().SetLocalPosition(Vector3(layout.groundCenter.x, -0.5f, layout.groundCenter.y));
    AddBlock(ground, Vector3(layout.groundSize.x, 1.f, layout.groundSize.y), layout.groundColor);
    // Local measures, which the scale set by AddBlock enlarges: a unit box on a ground of 40 by
    // 120 covers all of it. Passing the real size here would apply it twice.
    ground.AddComponent<platform::NavMeshSource>().SetBox(Vector3(0.f), Vector3(1.f));

    GameObject& walls = GameObject::Create("Walls", &top);
    for (const MapLayout::Wall& wall : layout.walls) {
        GameObject& block = GameObject::Create("Wall", &walls.transform());
        // Raised by half its height so that it stands on the ground: a wall 3 m high has its
        // centre at 1.5.
        block.transform().SetLocalPosition(Vector3(wall.center.x, wall.height / 2.f, wall.center.y));
        AddBlock(block, Vector3(wall.size.x, wall.height, wall.size.y), kWallColor);
        block.AddComponent<platform::NavMeshObstacle>().SetBox(Vector3(0.f), Vector3(1.f));
    }

    auto& map = root->AddComponent<Map>();
    // The parts keep the layout's order, so an index into allLevelPart is the same as one into
    // layout.parts, and "Part0" is the first.
    for (std::size_t p = 0; p < layout.parts.size(); ++p) {
        const MapLayout::Part& part = layout.parts[p];
        GameObject& holder = GameObject::Create("Part" + std::to_string(p), &top);
        AllLevelPartConfig config;
        config.playerPos = &Place("PlayerPos", holder.transform(), part.player, part.playerYaw);
        // Stores the place with the ID of the monster, not the monster itself; the ID is looked up
        // when it is needed.
        for (const MapLayout::Spawn& spawn : part.spawns)
            config.all.push_back(
                {&Place("Spawn", holder.transform(), spawn.pos, spawn.yaw), spawn.monsterID});
        map.allLevelPart.push_back(std::move(config));
    }
    // Starts empty, a parent kept apart from the parts and their places.
    map.monsterNode = &GameObject::Create("Monsters", &top).transform();
    return root;
}

}  // namespace game
