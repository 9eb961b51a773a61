#include "track/TrackPrefabs.hpp"

#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/BezierCurve.hpp"
#include "track/ChunkAlternateObject.hpp"
#include "track/ChunkBossObject.hpp"
#include "track/ChunkLeftRightObject.hpp"
#include "track/ChunkObject.hpp"
#include "track/ChunkObjectHolder.hpp"
#include "track/ObstacleObject.hpp"
#include "track/PropsObject.hpp"
#include "track/WorldManager.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector3;

namespace {

constexpr int kLaneLayer = platform::Layers::Lane;
constexpr int kEntryPointLayer = platform::Layers::EntryPoint;
constexpr float kHalfRoad = TrackPrefabs::RoadWidth / 2.0f;

// A box piece of the chunk: a child at `center` with a box collider of
// `size`; a trigger on the entry-point layer, solid otherwise.
GameObject& AddBox(GameObject& parent, std::string name, const Vector3& center, const Vector3& size, int layer) {
    GameObject& piece = parent.AddChild(std::move(name));
    piece.SetLayer(layer);
    piece.transform().SetLocalPosition(center);
    piece.AddComponent<platform::BoxCollider>(size).SetIsTrigger(layer == kEntryPointLayer);
    return piece;
}

// Ground and the two side walls of a straight stretch of road.
void AddStretch(GameObject& parent, const std::string& name, const Vector3& from, const Vector3& to) {
    const Vector3 center = (from + to) * 0.5f;
    const bool alongZ = from.x == to.x;
    const float length = alongZ ? std::abs(to.z - from.z) : std::abs(to.x - from.x);
    const Vector3 size = alongZ ? Vector3(TrackPrefabs::RoadWidth, 1.0f, length)
                                : Vector3(length, 1.0f, TrackPrefabs::RoadWidth);
    AddBox(parent, name + "Ground", center - Vector3(0.0f, 0.5f, 0.0f), size, kLaneLayer);
    const Vector3 side = alongZ ? Vector3(kHalfRoad + 0.5f, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, kHalfRoad + 0.5f);
    const Vector3 wall = alongZ ? Vector3(1.0f, 3.0f, length) : Vector3(length, 3.0f, 1.0f);
    AddBox(parent, name + "WallA", center + side + Vector3(0.0f, 1.5f, 0.0f), wall, 0);
    AddBox(parent, name + "WallB", center - side + Vector3(0.0f, 1.5f, 0.0f), wall, 0);
}

platform::Transform* AddExit(GameObject& parent, const Vector3& at) {
    GameObject& exit = parent.AddChild("ExitPoint");
    exit.transform().SetLocalPosition(at);
    return &exit.transform();
}

// The entry trigger: three lanes wide, EntryDepth deep, centred on `at`.
GameObject* AddEntry(GameObject& parent, const Vector3& at) {
    return &AddBox(parent, "EntryPoint", at + Vector3(0.0f, 2.0f, 0.0f),
                   Vector3(TrackPrefabs::RoadWidth, 4.0f, TrackPrefabs::EntryDepth), kEntryPointLayer);
}

BezierCurve& AddCurve(GameObject& root, std::initializer_list<Vector3> points) {
    BezierCurve& curve = root.AddComponent<BezierCurve>();
    for (const Vector3& p : points) curve.points.emplace_back(p, Vector3(0.0f), Vector3(0.0f));
    return curve;
}

const Vector3 kEntryAt{0.0f, 0.0f, TrackPrefabs::EntryDepth / 2.0f};

template <class Kind>
Kind& BuildStraight(GameObject& root) {
    AddCurve(root, {Vector3(0.0f), Vector3(0.0f, 0.0f, TrackPrefabs::ChunkLength)});
    Kind& chunk = root.AddComponent<Kind>();
    GameObject& holder = root.AddChild("Road");
    holder.AddComponent<ChunkObjectHolder>();
    AddStretch(holder, "Straight", Vector3(0.0f), Vector3(0.0f, 0.0f, TrackPrefabs::ChunkLength));
    chunk.exitPoint = AddExit(root, Vector3(0.0f, 0.0f, TrackPrefabs::ChunkLength));
    chunk.exitDirection = Direction::Forward;
    chunk.enterPoint = AddEntry(root, kEntryAt);
    return chunk;
}

// A bend: TurnReach ahead, then TurnReach to the side (`side` -1 left, +1 right).
void BuildBend(GameObject& root, float side) {
    const float reach = TrackPrefabs::TurnReach;
    const Vector3 corner(0.0f, 0.0f, reach);
    const Vector3 exit(side * reach, 0.0f, reach);
    AddCurve(root, {Vector3(0.0f), corner, exit});
    ChunkObject& chunk = root.AddComponent<ChunkObject>();
    GameObject& holder = root.AddChild("Road");
    holder.AddComponent<ChunkObjectHolder>();
    AddStretch(holder, "Ahead", Vector3(0.0f), corner);
    AddStretch(holder, "Side", corner, exit);
    chunk.exitPoint = AddExit(root, exit);
    chunk.exitDirection = side < 0.0f ? Direction::Left : Direction::Right;
    chunk.enterPoint = AddEntry(root, kEntryAt);
}

// One path of a junction, starting at the fork: a diagonal to the side, then
// TurnReach further along it; its entry trigger sits on the diagonal, clear
// of the other path's.
template <class Kind>
Kind& AddJunctionPath(GameObject& junction, const char* name, float side) {
    GameObject& path = junction.AddChild(name);
    path.transform().SetLocalPosition(Vector3(0.0f, 0.0f, TrackPrefabs::ForkAt));
    const Vector3 bend(side * 10.0f, 0.0f, 10.0f);
    const Vector3 exit(side * (10.0f + TrackPrefabs::TurnReach), 0.0f, 10.0f);
    AddCurve(path, {Vector3(0.0f), bend, exit});
    Kind& kind = path.AddComponent<Kind>();
    AddStretch(path, "Side", bend, exit);
    kind.exitPoint = AddExit(path, exit);
    kind.exitDirection = side < 0.0f ? Direction::Left : Direction::Right;
    kind.enterPoint = &AddBox(path, "EntryPoint", bend + Vector3(-side * 2.0f, 2.0f, -2.0f), Vector3(6.0f, 4.0f, 6.0f),
                              kEntryPointLayer);
    return kind;
}

void BuildJunction(GameObject& root) {
    AddCurve(root, {Vector3(0.0f), Vector3(0.0f, 0.0f, TrackPrefabs::ForkAt)});
    ChunkLeftRightObject& junction = root.AddComponent<ChunkLeftRightObject>();
    GameObject& holder = root.AddChild("Road");
    holder.AddComponent<ChunkObjectHolder>();
    AddStretch(holder, "Stem", Vector3(0.0f), Vector3(0.0f, 0.0f, TrackPrefabs::ForkAt));
    junction.entryPoint = AddEntry(root, kEntryAt);
    // The normal path bends right, the alternate path (into another area) left.
    junction.normalPath = &AddJunctionPath<ChunkObject>(root, "NormalPath", 1.0f);
    junction.alternatePath = &AddJunctionPath<ChunkAlternateObject>(root, "AlternatePath", -1.0f);
    junction.exitPoint = junction.normalPath->exitPoint;
}

// An obstacle standing on the ground: its component and a solid box tagged "Obstacle".
void RegisterObstacle(const std::string& path, const Vector3& size) {
    platform::Prefabs::Register(path, [size](GameObject& root) {
        root.AddComponent<ObstacleObject>();
        root.SetTag("Obstacle");
        root.AddComponent<platform::BoxCollider>(size, Vector3(0.0f, size.y / 2.0f, 0.0f));
    });
}

// A decoration prop: nothing to touch.
void RegisterProp(const std::string& path) {
    platform::Prefabs::Register(path, [](GameObject& root) { root.AddComponent<PropsObject>(); });
}

}  // namespace

void TrackPrefabs::Register() {
    using platform::Prefabs;
    Prefabs::Register(std::string(LaneManager), [](GameObject& root) { root.AddComponent<WorldManager>(); });

    const std::string chunks = "Prefab/AmbrelTown/Chunks/";
    Prefabs::Register(chunks + "ChunkForward", [](GameObject& root) { BuildStraight<ChunkObject>(root); });
    Prefabs::Register(chunks + "ChunkLeft", [](GameObject& root) { BuildBend(root, -1.0f); });
    Prefabs::Register(chunks + "ChunkRight", [](GameObject& root) { BuildBend(root, 1.0f); });
    Prefabs::Register(chunks + "ChunkJunction", [](GameObject& root) { BuildJunction(root); });
    Prefabs::Register(chunks + "ChunkBoss", [](GameObject& root) {
        BuildStraight<ChunkBossObject>(root).bossName = "BossAmbrel";
    });

    RegisterObstacle("Prefab/AmbrelTown/Obstacle/Barrier", Vector3(2.5f, 1.5f, 0.5f));
    RegisterObstacle("Prefab/AmbrelTown/Obstacle/Car", Vector3(2.2f, 1.8f, 4.5f));
    RegisterProp("Prefab/AmbrelTown/Props/Tree");
    RegisterProp("Prefab/AmbrelTown/Props/Lamp");
}

}  // namespace pimo
