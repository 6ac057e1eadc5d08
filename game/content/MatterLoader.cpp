/*
 * Reads the game-data file and turns it into one Matter: sounds, templates, monsters, maps, levels
 * and unlocks. Names in the data are resolved while reading, so a key with no sound or template,
 * or an ID with no monster or map, ends the load. The readers throw on the first problem, and
 * Parse turns that into an error result. Later steps look up what earlier ones stored, so their
 * order counts. The Matter owns each template it is given, and its other fields point into them.
 */
#include "game/content/MatterLoader.h"

#include <set>

#include "game/content/ClipLibrary.h"
#include "game/content/EffectBuilder.h"
#include "game/content/GameDataReader.h"
#include "game/content/HandBuilder.h"
#include "game/content/LifeBarBuilder.h"
#include "game/content/MapBuilder.h"
#include "game/content/MonsterBuilder.h"
#include "game/content/PortraitPainter.h"
#include "game/content/ScreensBuilder.h"
#include "game/screens/LifeBarUI.h"
#include "game/screens/ToastUI.h"
#include "game/world/Box.h"
#include "game/world/Map.h"
#include "game/world/Monster.h"
#include "game/world/UserData.h"
#include "platform/formats/JsonParser.h"
#include "platform/storage/FileAccess.h"

namespace game {
namespace {

using ErrorKind = platform::Error::Kind;
using platform::Error;
using platform::GameObject;

// An unknown key fails here, with the field's path, so the Matter never holds an empty clip for a
// field read this way.
Matter::Clip Sound(const GameDataReader& sounds, const char* name) {
    const std::string key = sounds.Text(name);
    Matter::Clip clip = ClipLibrary::Make(key);
    if (!clip) sounds.Fail(name, ErrorKind::OutOfRange, "names no sound: \"" + key + "\"");
    return clip;
}

void ReadSounds(const GameDataReader& data, Matter& matter) {
    const GameDataReader sounds = data.Object("sounds");
    matter.CloseBtnAudio = Sound(sounds, "CloseBtnAudio");
    matter.BtnAudio = Sound(sounds, "BtnAudio");
    matter.ToastAudio = Sound(sounds, "ToastAudio");
    matter.addCashAudio = Sound(sounds, "addCashAudio");
    matter.BornMonsterAudio = Sound(sounds, "BornMonsterAudio");
    matter.MonsterDieAudio = Sound(sounds, "MonsterDieAudio");
    matter.flashDoneAudio = Sound(sounds, "flashDoneAudio");
    matter.takeTueAudio = Sound(sounds, "takeTueAudio");
    matter.takeFalseAudio = Sound(sounds, "takeFalseAudio");
    matter.winAudio = Sound(sounds, "winAudio");
    matter.loseAudio = Sound(sounds, "loseAudio");
    // At least one entry is required, so code that picks from FightAudio finds something. The same
    // key may appear twice and then gives two clips.
    for (const std::string& key : sounds.Texts("FightAudio", 1, Matter::kMaxFightAudio)) {
        Matter::Clip clip = ClipLibrary::Make(key);
        if (!clip) sounds.Fail("FightAudio", ErrorKind::OutOfRange, "names no sound: \"" + key + "\"");
        matter.FightAudio.push_back(std::move(clip));
    }
}

// Makes a new template on each call: two fields that name the same key get separate objects. Null
// stands for an unknown key and is left to the caller, which knows the field to blame.
std::unique_ptr<GameObject> BuildTemplate(std::string_view key) {
    if (key == "toast") return ScreensBuilder::BuildToastTemplate();
    if (key == "box") return HandBuilder::BuildBoxTemplate();
    if (key == "lifeBar") return LifeBarBuilder::Build();
    if (key == "bornEffect") return EffectBuilder::BuildBornEffect();
    if (key == "hitEffect") return EffectBuilder::BuildHitEffect();
    if (key == "cash") return EffectBuilder::BuildCash();
    return nullptr;
}

/// The template the field names, kept by the matter.
const GameObject& Template(const GameDataReader& templates, const char* name, Matter& matter) {
    const std::string key = templates.Text(name);
    std::unique_ptr<GameObject> root = BuildTemplate(key);
    if (!root) templates.Fail(name, ErrorKind::OutOfRange, "names no template: \"" + key + "\"");
    // The vector holds pointers to the templates, so when it grows the objects stay where they
    // are, and references handed out earlier remain valid.
    matter.templates.push_back(std::move(root));
    return *matter.templates.back();
}

// For fields that need a certain component on the template's root. The data picks the template by
// key, so it can name a real one of the wrong sort: "cash" for the box field is a known key, but
// its root has no Box.
template <class T>
const T* Carrying(const GameDataReader& templates, const char* name, const char* type, Matter& matter) {
    const T* component = Template(templates, name, matter).GetComponent<T>();
    if (!component)
        templates.Fail(name, ErrorKind::WrongType, std::string("names a template without a ") + type);
    return component;
}

void ReadTemplates(const GameDataReader& data, Matter& matter) {
    const GameDataReader templates = data.Object("templates");
    // Carrying never returns null, so it can be dereferenced here. The component only proves that
    // the template is a toast; the field keeps the object.
    matter.toastUI = &Carrying<ToastUI>(templates, "toastUI", "ToastUI", matter)->gameObject();
    matter.lifeBarUI = Carrying<LifeBarUI>(templates, "lifeBarUI", "LifeBarUI", matter);
    matter.FlyCash = &Template(templates, "FlyCash", matter);
    matter.BornMonsterEff = &Template(templates, "BornMonsterEff", matter);
    matter.HitEff = &Template(templates, "HitEff", matter);
    matter.box = Carrying<Box>(templates, "box", "Box", matter);
}

// Exact, case-sensitive match. No return is needed at the end because Fail does not return.
MonsterKind Kind(const GameDataReader& row) {
    const std::string kind = row.Text("kind");
    if (kind == "Pocket") return MonsterKind::Pocket;
    if (kind == "Enemy") return MonsterKind::Enemy;
    row.Fail("kind", ErrorKind::OutOfRange, "is neither \"Pocket\" nor \"Enemy\"");
}

// Reads either monster table, since both have the same columns. Besides returning the rows it adds
// one template per row to the Matter. An empty table is allowed, a missing one is not.
std::vector<MonsterConfig> ReadMonsters(const GameDataReader& data, const char* table, Matter& matter) {
    std::vector<MonsterConfig> rows;
    for (const GameDataReader& row : data.List(table, 0, Matter::kMaxMonsterRows)) {
        MonsterConfig config;
        config.ID = row.Text("ID");
        config.color = row.Color("color");
        config.lifeNum = row.Int("lifeNum", 1, MonsterConfig::kMaxLifeNum);
        config.power = row.Int("power", 0, MonsterConfig::kMaxPower);
        config.atkCD = row.Float("atkCD", 0.f, MonsterConfig::kMaxAttackCooldown);
        config.kind = Kind(row);
        // Not kept in the row: the size only shapes the model built below.
        const float size = row.Float("size", MonsterBuilder::kMinSize, MonsterBuilder::kMaxSize);
        config.headIma = PortraitPainter::Paint(config.color, config.ID);
        matter.templates.push_back(MonsterBuilder::Build(config.ID, config.color, size));
        // Points into the template stored on the line before, so the row is valid only as long as
        // the Matter that owns it.
        config.monster = matter.templates.back()->GetComponent<Monster>();
        rows.push_back(std::move(config));
    }
    return rows;
}

/// A point of the field `name` that must lie on the layout's ground.
platform::Vector2 PointOnGround(const GameDataReader& reader, const char* name, const MapLayout& layout) {
    const platform::Vector2 point = reader.Vec2(name, -MapLayout::kMaxExtent, MapLayout::kMaxExtent);
    // The distance from the centre without its sign, so one comparison per axis covers both sides.
    const platform::Vector2 offset = glm::abs(point - layout.groundCenter);
    if (offset.x > layout.groundSize.x / 2.f || offset.y > layout.groundSize.y / 2.f)
        reader.Fail(name, ErrorKind::OutOfRange, "lies off the ground");
    return point;
}

float Yaw(const GameDataReader& reader, const char* name) {
    return reader.Float(name, -MapLayout::kMaxYaw, MapLayout::kMaxYaw);
}

// Searches allMonster only: an ID that appears just in allIPOffMonster does not count as a monster
// that a map can spawn.
bool HasMonster(const Matter& matter, const std::string& id) {
    for (const MonsterConfig& row : matter.allMonster)
        if (row.ID == id) return true;
    return false;
}

MapLayout ReadLayout(const GameDataReader& row, const Matter& matter) {
    MapLayout layout;
    layout.ID = row.Text("ID");
    // Read before the walls and parts, whose points are checked against it.
    const GameDataReader ground = row.Object("ground");
    layout.groundCenter = ground.Vec2("center", -MapLayout::kMaxExtent, MapLayout::kMaxExtent);
    layout.groundSize = ground.Vec2("size", MapLayout::kMinSize, MapLayout::kMaxGroundSize);
    layout.groundColor = ground.Color("color");
    for (const GameDataReader& wall : row.List("walls", 0, MapLayout::kMaxWalls)) {
        const platform::Vector2 size = wall.Vec2("size", MapLayout::kMinSize, MapLayout::kMaxGroundSize);
        // Only the centre has to lie on the ground; a wall may reach past the edge.
        const platform::Vector2 center = PointOnGround(wall, "center", layout);
        layout.walls.push_back(
            {center, size, wall.Float("height", MapLayout::kMinSize, MapLayout::kMaxWallHeight)});
    }
    for (const GameDataReader& part : row.List("parts", 1, MapLayout::kMaxParts)) {
        // The braces are evaluated from left to right, so a part with two bad fields reports
        // "player" before "playerYaw".
        MapLayout::Part config{PointOnGround(part, "player", layout), Yaw(part, "playerYaw"), {}};
        // A part is cleared when its last enemy falls: one without enemies could never be.
        for (const GameDataReader& spawn : part.List("spawns", 1, MapLayout::kMaxSpawns)) {
            const std::string id = spawn.Text("monsterID");
            // Checked while loading, so that a misspelt ID shows up with its path in the file,
            // such as "allMap[0].parts[1].spawns[2].monsterID", and not when the part starts.
            if (!HasMonster(matter, id))
                spawn.Fail("monsterID", ErrorKind::OutOfRange, "names no monster: \"" + id + "\"");
            config.spawns.push_back({id, PointOnGround(spawn, "pos", layout), Yaw(spawn, "yaw")});
        }
        layout.parts.push_back(std::move(config));
    }
    return layout;
}

void ReadMaps(const GameDataReader& data, Matter& matter) {
    for (const GameDataReader& row : data.List("allMap", 1, Matter::kMaxMapRows)) {
        const MapLayout layout = ReadLayout(row, matter);
        // The layout is needed only for this step: the map keeps what it needs in its objects, and
        // the layout goes at the end of the round.
        matter.templates.push_back(MapBuilder::Build(layout));
        matter.allMap.push_back({layout.ID, matter.templates.back()->GetComponent<Map>()});
    }
    // After the maps, because each level is checked against them. Several levels may use the same
    // map, and their order in the file is kept.
    for (const GameDataReader& row : data.List("allLevel", 1, Matter::kMaxLevelRows)) {
        const std::string id = row.Text("LevelId");
        if (!matter.GetMapData(id))
            row.Fail("LevelId", ErrorKind::OutOfRange, "names no map: \"" + id + "\"");
        matter.allLevel.push_back({id});
    }
}

// The table may be empty, in which case there is nothing to add. Each number is checked against
// its own limit.
void ReadUnlocks(const GameDataReader& data, Matter& matter) {
    for (const GameDataReader& row : data.List("allBoxUnLockConfig", 0, Matter::kMaxUnlockRows))
        matter.allBoxUnLockConfig.push_back({row.Int("index", 0, BoxUnLockConfig::kMaxIndex),
                                             row.Int("unlockLevel", 0, UserData::kMaxLevelIndex)});
}

}  // namespace

// An error from reading the file is passed on as it is. The path goes along to Parse only to name
// the file in messages.
platform::Result<std::unique_ptr<Matter>> MatterLoader::Load(const std::filesystem::path& file) {
    const platform::Result<std::string> read = platform::FileAccess::ReadText(file);
    if (!read) return read.error();
    return Parse(*read, file.string());
}

platform::Result<std::unique_ptr<Matter>> MatterLoader::Parse(std::string_view text,
                                                              const std::string& file) {
    platform::Result<nlohmann::json> parsed = platform::JsonParser::Parse(text);
    if (!parsed) {
        const Error& problem = parsed.error();
        // Keeps the parser's kind and field but puts the file name and the place of the problem in
        // front of its message.
        return Error(
            problem.kind,
            file + ": not valid JSON" + platform::JsonParser::Where(problem) + " (" + problem.message + ")",
            file, problem.field);
    }
    // All readers below point into this object, so it has to live until the last of them is done.
    const nlohmann::json json = std::move(parsed).value();
    // Field looks names up as in an object, so a list or a bare number at the top has to be turned
    // away first.
    if (!json.is_object()) return Error(ErrorKind::WrongType, file + ": not a JSON object", file);
    // Filled step by step but handed out only when complete: if a step throws, the half-filled
    // Matter is destroyed on the way out and the caller gets just the error.
    auto matter = std::make_unique<Matter>();
    try {
        const GameDataReader data(json, file);
        // The one field that may be left out: the Matter then keeps the value it was made with. If
        // it is there, it must pass the same checks as any other, so a null is an error and not a
        // default.
        if (json.contains("allBox")) matter->allBox = data.Int("allBox", 1, Matter::kMaxAllBox);
        ReadSounds(data, *matter);
        ReadTemplates(data, *matter);
        // Assigned before ReadMaps runs, because HasMonster searches this table for each spawn.
        matter->allMonster = ReadMonsters(data, "allMonster", *matter);
        matter->allIPOffMonster = ReadMonsters(data, "allIPOffMonster", *matter);
        ReadMaps(data, *matter);
        ReadUnlocks(data, *matter);
    } catch (const GameDataError& problem) {
        // Only data errors end here; other exceptions, such as running out of memory, go on to the
        // caller.
        return problem.error();
    }
    return matter;
}

}  // namespace game
