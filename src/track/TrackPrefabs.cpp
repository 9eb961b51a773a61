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

// A side wall on the ground plane from `from` to `to` (along x or z).
void AddWall(GameObject& parent, const std::string& name, const Vector3& from, const Vector3& to) {
    const Vector3 center = (from + to) * 0.5f + Vector3(0.0f, 1.5f, 0.0f);
    const bool alongZ = from.x == to.x;
    const float length = alongZ ? std::abs(to.z - from.z) : std::abs(to.x - from.x);
    AddBox(parent, name, center, alongZ ? Vector3(1.0f, 3.0f, length) : Vector3(length, 3.0f, 1.0f), 0);
}

platform::Transform* AddExit(GameObject& parent, const Vector3& at) {
    GameObject& exit = parent.AddChild("ExitPoint");
    exit.transform().SetLocalPosition(at);
    return &exit.transform();
}

// The entry trigger: three lanes wide, EntryDepth deep, centred on `at`;
// tall enough for the hero's forward search for an entry point (6 up) to meet it.
GameObject* AddEntry(GameObject& parent, const Vector3& at) {
    return &AddBox(parent, "EntryPoint", at + Vector3(0.0f, TrackPrefabs::EntryHeight / 2.0f, 0.0f),
                   Vector3(TrackPrefabs::RoadWidth, TrackPrefabs::EntryHeight, TrackPrefabs::EntryDepth),
                   kEntryPointLayer);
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
// The walls follow the road's two edges round the corner.
void BuildBend(GameObject& root, float side) {
    const float reach = TrackPrefabs::TurnReach;
    const Vector3 corner(0.0f, 0.0f, reach);
    const Vector3 exit(side * reach, 0.0f, reach);
    AddCurve(root, {Vector3(0.0f), corner, exit});
    ChunkObject& chunk = root.AddComponent<ChunkObject>();
    GameObject& holder = root.AddChild("Road");
    holder.AddComponent<ChunkObjectHolder>();
    const float edge = kHalfRoad + 0.5f;  // a wall's centre line
    AddBox(holder, "AheadGround", Vector3(0.0f, -0.5f, (reach + kHalfRoad) / 2.0f),
           Vector3(TrackPrefabs::RoadWidth, 1.0f, reach + kHalfRoad), kLaneLayer);
    AddBox(holder, "SideGround", Vector3(side * (reach + kHalfRoad) / 2.0f, -0.5f, reach),
           Vector3(reach - kHalfRoad, 1.0f, TrackPrefabs::RoadWidth), kLaneLayer);
    AddWall(holder, "OuterWall", Vector3(-side * edge, 0.0f, 0.0f), Vector3(-side * edge, 0.0f, reach + edge));
    AddWall(holder, "FarWall", Vector3(-side * edge, 0.0f, reach + edge), Vector3(side * reach, 0.0f, reach + edge));
    AddWall(holder, "InnerWall", Vector3(side * edge, 0.0f, 0.0f), Vector3(side * edge, 0.0f, reach - edge));
    AddWall(holder, "InnerSideWall", Vector3(side * edge, 0.0f, reach - edge), Vector3(side * reach, 0.0f, reach - edge));
    chunk.exitPoint = AddExit(root, exit);
    chunk.exitDirection = side < 0.0f ? Direction::Left : Direction::Right;
    chunk.enterPoint = AddEntry(root, kEntryAt);
}

// One path of a junction, starting at the fork: a diagonal to the side, then
// TurnReach further along it. Its entry trigger lies across the lanes just
// before the fork: the normal path's takes the mid and right lanes, the
// alternate path's the left lane, so the hero's lane picks his way.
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
    const float split = -0.9f;  // between the mid and the left lane
    const float from = side > 0.0f ? split : -kHalfRoad;
    const float to = side > 0.0f ? kHalfRoad : split;
    kind.enterPoint = &AddBox(path, "EntryPoint", Vector3((from + to) / 2.0f, TrackPrefabs::EntryHeight / 2.0f, -3.0f),
                              Vector3(to - from, TrackPrefabs::EntryHeight, 6.0f), kEntryPointLayer);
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
