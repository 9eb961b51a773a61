/*
 * Registers a builder under a resource path for the world manager, two effects and the chunks,
 * obstacles and props of four worlds. Worlds() holds the content as plain tables; Register walks
 * them and wraps each design in a lambda, and the Build functions turn a design into components
 * and child pieces on the root they are handed. Add, Paint and curve helpers do the shared work.
 * Geometry is therefore made when a builder runs, not at registration, and a new obstacle or prop
 * normally needs just a table row.
 */
#include "track/TrackPrefabs.hpp"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/EffectLooks.hpp"
#include "core/WorldPalette.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/math/Color.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/BezierCurve.hpp"
#include "track/ChunkAlternateObject.hpp"
#include "track/ChunkBossObject.hpp"
#include "track/ChunkLeftRightObject.hpp"
#include "track/ChunkObject.hpp"
#include "track/ChunkObjectHolder.hpp"
#include "track/ObstacleAnimatedObject.hpp"
#include "track/ObstacleMovingObject.hpp"
#include "track/ObstacleObject.hpp"
#include "track/ObstacleObjectWAnalytic.hpp"
#include "track/ObstacleParticleObject.hpp"
#include "track/ObstacleSuddenObject.hpp"
#include "track/ObstacleTag.hpp"
#include "track/OnObstacleDestroyedFallBehavior.hpp"
#include "track/PropsObject.hpp"
#include "track/PropsObjectWAnalytic.hpp"
#include "track/WorldManager.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveShape;
using platform::Vector3;

namespace {

// Ground boxes go on this layer, which lets falling signs look for the road and ignore walls and
// obstacle bodies.
constexpr int kLaneLayer = platform::Layers::Lane;
constexpr int kEntryPointLayer = platform::Layers::EntryPoint;
// The road is centred on its path, so on a straight it spans -kHalfRoad to +kHalfRoad in x.
constexpr float kHalfRoad = TrackPrefabs::RoadWidth / 2.0f;

// ------------------------------------------------------------------ looks

// How one world looks: its road, walls and boss.
struct WorldStyle {
    // Becomes a folder in the paths of this world's prefabs. It points to a string literal, so
    // copies of the style kept in lambdas stay valid.
    const char* res;
    Color ground;
    Color wall;
    Color stripe;  // the lane marks
    const char* bossName;
};

// The size goes to the renderer rather than to the node's scale, so pieces hung below keep their
// own offsets and sizes in plain units. A material is made per call, so recolouring one piece
// leaves others of the same colour alone.
void Paint(GameObject& object, PrimitiveShape shape, const Vector3& size, const Color& color) {
    auto material = std::make_shared<platform::Material>(object.name());
    material->SetColor(color);
    object.AddComponent<platform::MeshRenderer>(shape, size).SetSharedMaterial(std::move(material));
}

// A drawn child piece without a collider.
GameObject& AddLook(GameObject& parent, std::string name, PrimitiveShape shape, const Vector3& at, const Vector3& size,
                    const Color& color) {
    // `at` is relative to the parent's centre, not to the ground: pieces on a raised body count
    // from the middle of that body.
    GameObject& piece = parent.AddChild(std::move(name));
    piece.transform().SetLocalPosition(at);
    Paint(piece, shape, size, color);
    return piece;
}

// ------------------------------------------------------------------ chunks

// A box piece of the chunk: a child at `center` with a box collider of
// `size`; a trigger on the entry-point layer, solid otherwise. Solid pieces
// are drawn in `color`.
GameObject& AddBox(GameObject& parent, std::string name, const Vector3& center, const Vector3& size, int layer,
                   const Color* color = nullptr) {
    GameObject& piece = parent.AddChild(std::move(name));
    piece.SetLayer(layer);
    piece.transform().SetLocalPosition(center);
    // The layer alone decides between solid and trigger. A wall put on the entry-point layer would
    // let the hero run through.
    piece.AddComponent<platform::BoxCollider>(size).SetIsTrigger(layer == kEntryPointLayer);
    // Entry triggers pass no colour and so stay invisible.
    if (color) Paint(piece, PrimitiveShape::Box, size, *color);
    return piece;
}

// Ground, the two lane marks and the two side walls of a straight stretch.
void AddStretch(GameObject& parent, const std::string& name, const Vector3& from, const Vector3& to,
                const WorldStyle& style) {
    // `from` and `to` are points at road height on the stretch's centre line. The stretch must run
    // along x or z: the test below compares the x values exactly, and anything slanted would be
    // measured along x alone.
    const Vector3 center = (from + to) * 0.5f;
    const bool alongZ = from.x == to.x;
    const float length = alongZ ? std::abs(to.z - from.z) : std::abs(to.x - from.x);
    const Vector3 size = alongZ ? Vector3(TrackPrefabs::RoadWidth, 1.0f, length)
                                : Vector3(length, 1.0f, TrackPrefabs::RoadWidth);
    // The ground box is 1 thick and its centre lies 0.5 lower, so its top face is at the height of
    // `from` and `to`, where the hero runs.
    GameObject& ground = AddBox(parent, name + "Ground", center - Vector3(0.0f, 0.5f, 0.0f), size, kLaneLayer,
                                &style.ground);
    // The marks are children of the ground, whose centre is 0.5 under the surface. At 0.51 with a
    // thickness of 0.02 they reach from the surface to 0.02 above it, so they show instead of
    // sharing a plane with the road.
    for (float side : {-1.4f, 1.4f}) {
        const Vector3 at = alongZ ? Vector3(side, 0.51f, 0.0f) : Vector3(0.0f, 0.51f, side);
        const Vector3 mark = alongZ ? Vector3(0.12f, 0.02f, length) : Vector3(length, 0.02f, 0.12f);
        AddLook(ground, name + "Mark", PrimitiveShape::Box, at, mark, style.stripe);
    }
    // Walls are 1 thick, so half a unit beyond the road's edge puts their inner face flush with
    // it.
    const Vector3 offset = alongZ ? Vector3(kHalfRoad + 0.5f, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, kHalfRoad + 0.5f);
    const Vector3 wall = alongZ ? Vector3(1.0f, 3.0f, length) : Vector3(length, 3.0f, 1.0f);
    // A wall 3 high centred at 1.5 stands on the road's level. WallA is on the positive side of x
    // or z and WallB on the negative one.
    AddBox(parent, name + "WallA", center + offset + Vector3(0.0f, 1.5f, 0.0f), wall, 0, &style.wall);
    AddBox(parent, name + "WallB", center - offset + Vector3(0.0f, 1.5f, 0.0f), wall, 0, &style.wall);
}

// A side wall on the ground plane from `from` to `to` (along x or z).
void AddWall(GameObject& parent, const std::string& name, const Vector3& from, const Vector3& to,
             const WorldStyle& style) {
    // `from` and `to` give the wall's centre line at ground height; raising the centre by 1.5
    // makes the 3 high box stand on the ground. As in AddStretch, one of the two coordinates must
    // be the same at both ends.
    const Vector3 center = (from + to) * 0.5f + Vector3(0.0f, 1.5f, 0.0f);
    const bool alongZ = from.x == to.x;
    const float length = alongZ ? std::abs(to.z - from.z) : std::abs(to.x - from.x);
    AddBox(parent, name, center, alongZ ? Vector3(1.0f, 3.0f, length) : Vector3(length, 3.0f, 1.0f), 0, &style.wall);
}

// A bare node, kept in the parent's axes so that it moves and turns with the chunk. The parent's
// tree owns it; the chunk component just keeps the returned pointer.
platform::Transform* AddExit(GameObject& parent, const Vector3& at) {
    GameObject& exit = parent.AddChild("ExitPoint");
    exit.transform().SetLocalPosition(at);
    return &exit.transform();
}

// The entry trigger: three lanes wide, EntryDepth deep, centred on `at`;
// tall enough for the hero's forward search for an entry point (6 up) to meet it.
GameObject* AddEntry(GameObject& parent, const Vector3& at) {
    // The centre is raised by half the height, so the trigger starts at the level of `at` and
    // nothing can pass under it.
    return &AddBox(parent, "EntryPoint", at + Vector3(0.0f, TrackPrefabs::EntryHeight / 2.0f, 0.0f),
                   Vector3(TrackPrefabs::RoadWidth, TrackPrefabs::EntryHeight, TrackPrefabs::EntryDepth),
                   kEntryPointLayer);
}

// Points go in the order of travel. The straight, the bend and the junction paths end their curve
// at their exit point; the junction's own curve ends at the fork, where the curves of its two
// paths begin. Move an exit and the last point has to move with it.
BezierCurve& AddCurve(GameObject& root, std::initializer_list<Vector3> points) {
    BezierCurve& curve = root.AddComponent<BezierCurve>();
    for (const Vector3& p : points) curve.points.emplace_back(p, Vector3(0.0f), Vector3(0.0f));
    return curve;
}

// Half a depth ahead, so the trigger begins at the chunk's near edge, z 0, and ends at EntryDepth.
const Vector3 kEntryAt{0.0f, 0.0f, TrackPrefabs::EntryDepth / 2.0f};

// Shared by the plain and the boss chunk. `Kind` must offer exitPoint, exitDirection and
// enterPoint; the result is returned so that the caller can add what is special to its kind. The
// drawn road sits under a "Road" child with the holder component, while exit and entry hang
// directly from the root.
template <class Kind>
Kind& BuildStraight(GameObject& root, const WorldStyle& style) {
    AddCurve(root, {Vector3(0.0f), Vector3(0.0f, 0.0f, TrackPrefabs::ChunkLength)});
    Kind& chunk = root.AddComponent<Kind>();
    GameObject& holder = root.AddChild("Road");
    holder.AddComponent<ChunkObjectHolder>();
    AddStretch(holder, "Straight", Vector3(0.0f), Vector3(0.0f, 0.0f, TrackPrefabs::ChunkLength), style);
    chunk.exitPoint = AddExit(root, Vector3(0.0f, 0.0f, TrackPrefabs::ChunkLength));
    chunk.exitDirection = Direction::Forward;
    chunk.enterPoint = AddEntry(root, kEntryAt);
    return chunk;
}

// A bend: TurnReach ahead, then TurnReach to the side (`side` -1 left, +1 right).
// The walls follow the road's two edges round the corner.
void BuildBend(GameObject& root, float side, const WorldStyle& style) {
    // `side` is a sign that mirrors the x coordinates, so both bends share these formulas and have
    // to be changed together.
    const float reach = TrackPrefabs::TurnReach;
    const Vector3 corner(0.0f, 0.0f, reach);
    const Vector3 exit(side * reach, 0.0f, reach);
    AddCurve(root, {Vector3(0.0f), corner, exit});
    ChunkObject& chunk = root.AddComponent<ChunkObject>();
    GameObject& holder = root.AddChild("Road");
    holder.AddComponent<ChunkObjectHolder>();
    const float edge = kHalfRoad + 0.5f;  // a wall's centre line
    // Runs on past the corner by half a road, so this piece also covers the corner square. If
    // reach were 20 and kHalfRoad 4, it would cover z 0 to 24.
    AddBox(holder, "AheadGround", Vector3(0.0f, -0.5f, (reach + kHalfRoad) / 2.0f),
           Vector3(TrackPrefabs::RoadWidth, 1.0f, reach + kHalfRoad), kLaneLayer, &style.ground);
    // Starts where the piece ahead ends, so the two meet without overlapping. With the same
    // example numbers its centre is at x 12 and its length 16, which covers 4 to 20 on the turning
    // side.
    AddBox(holder, "SideGround", Vector3(side * (reach + kHalfRoad) / 2.0f, -0.5f, reach),
           Vector3(reach - kHalfRoad, 1.0f, TrackPrefabs::RoadWidth), kLaneLayer, &style.ground);
    // The outer wall runs up the side away from the turn and meets the far wall at the outer
    // corner. The two inner walls stop at reach - edge, which leaves the way into the side road
    // open.
    AddWall(holder, "OuterWall", Vector3(-side * edge, 0.0f, 0.0f), Vector3(-side * edge, 0.0f, reach + edge), style);
    AddWall(holder, "FarWall", Vector3(-side * edge, 0.0f, reach + edge), Vector3(side * reach, 0.0f, reach + edge),
            style);
    AddWall(holder, "InnerWall", Vector3(side * edge, 0.0f, 0.0f), Vector3(side * edge, 0.0f, reach - edge), style);
    AddWall(holder, "InnerSideWall", Vector3(side * edge, 0.0f, reach - edge), Vector3(side * reach, 0.0f, reach - edge),
            style);
    chunk.exitPoint = AddExit(root, exit);
    chunk.exitDirection = side < 0.0f ? Direction::Left : Direction::Right;
    chunk.enterPoint = AddEntry(root, kEntryAt);
}

// One path of a junction, starting at the fork: a diagonal to the side, then
// TurnReach further along it. Its entry trigger lies across the lanes just
// before the fork: the normal path's takes the mid and right lanes, the
// alternate path's the left lane, so the hero's lane picks his way.
template <class Kind>
Kind& AddJunctionPath(GameObject& junction, const char* name, float side, const WorldStyle& style) {
    // The path's node stands at the fork, so the coordinates below count from there and not from
    // the junction's origin.
    GameObject& path = junction.AddChild(name);
    path.transform().SetLocalPosition(Vector3(0.0f, 0.0f, TrackPrefabs::ForkAt));
    // The diagonal covers 10 to the side and 10 ahead. Bend and exit share z 10, so the stretch
    // between them runs along x, as AddStretch requires.
    const Vector3 bend(side * 10.0f, 0.0f, 10.0f);
    const Vector3 exit(side * (10.0f + TrackPrefabs::TurnReach), 0.0f, 10.0f);
    AddCurve(path, {Vector3(0.0f), bend, exit});
    Kind& kind = path.AddComponent<Kind>();
    AddStretch(path, "Side", bend, exit, style);
    kind.exitPoint = AddExit(path, exit);
    kind.exitDirection = side < 0.0f ? Direction::Left : Direction::Right;
    // Both paths use the same split, so their triggers touch there and do not overlap: one takes
    // -0.9 to +kHalfRoad, the other -kHalfRoad to -0.9. Changing it for one path alone would leave
    // a gap or a strip where both answer.
    const float split = -0.9f;  // between the mid and the left lane
    const float from = side > 0.0f ? split : -kHalfRoad;
    const float to = side > 0.0f ? kHalfRoad : split;
    // A depth of 6 centred at -3 covers the last 6 units before the fork, z -6 to 0 in the path's
    // axes.
    kind.enterPoint = &AddBox(path, "EntryPoint", Vector3((from + to) / 2.0f, TrackPrefabs::EntryHeight / 2.0f, -3.0f),
                              Vector3(to - from, TrackPrefabs::EntryHeight, 6.0f), kEntryPointLayer);
    return kind;
}

void BuildJunction(GameObject& root, const WorldStyle& style) {
    // The stem ends at the fork; what follows belongs to the curves of the two paths.
    AddCurve(root, {Vector3(0.0f), Vector3(0.0f, 0.0f, TrackPrefabs::ForkAt)});
    ChunkLeftRightObject& junction = root.AddComponent<ChunkLeftRightObject>();
    GameObject& holder = root.AddChild("Road");
    holder.AddComponent<ChunkObjectHolder>();
    AddStretch(holder, "Stem", Vector3(0.0f), Vector3(0.0f, 0.0f, TrackPrefabs::ForkAt), style);
    junction.entryPoint = AddEntry(root, kEntryAt);
    // The normal path bends right, the alternate path (into another area) left.
    junction.normalPath = &AddJunctionPath<ChunkObject>(root, "NormalPath", 1.0f, style);
    junction.alternatePath = &AddJunctionPath<ChunkAlternateObject>(root, "AlternatePath", -1.0f, style);
    // The junction shares the exit of its normal path, so this line must come after that path is
    // built. The alternate exit is reached through alternatePath.
    junction.exitPoint = junction.normalPath->exitPoint;
    // A glowing arch over the alternate path: the portal into the next world.
    GameObject& portal = AddLook(root, "Portal", PrimitiveShape::Box, Vector3(-8.0f, 3.0f, TrackPrefabs::ForkAt + 8.0f),
                                 Vector3(0.6f, 6.0f, 0.6f), Color::FromBytes(120, 230, 255));
    // Placed relative to the post, whose centre is 3 up: the lintel's centre is at height 6, the
    // post's top. Across, it is centred 5 to the left and 5 past the fork, halfway along the left
    // diagonal. Neither piece has a collider, so the hero can run through the arch.
    AddLook(portal, "Lintel", PrimitiveShape::Box, Vector3(3.0f, 3.0f, -3.0f), Vector3(7.0f, 0.6f, 0.6f),
            Color::FromBytes(120, 230, 255));
}

// Registers the five chunk shapes of a world, for example "Prefab/Sewer/Chunks/ChunkLeft". The
// lambdas copy the style, because the table it comes from is gone once registration ends.
void RegisterChunks(const WorldStyle& style) {
    using platform::Prefabs;
    const std::string chunks = std::string("Prefab/") + style.res + "/Chunks/";
    Prefabs::Register(chunks + "ChunkForward", [style](GameObject& root) { BuildStraight<ChunkObject>(root, style); });
    Prefabs::Register(chunks + "ChunkLeft", [style](GameObject& root) { BuildBend(root, -1.0f, style); });
    Prefabs::Register(chunks + "ChunkRight", [style](GameObject& root) { BuildBend(root, 1.0f, style); });
    Prefabs::Register(chunks + "ChunkJunction", [style](GameObject& root) { BuildJunction(root, style); });
    Prefabs::Register(chunks + "ChunkBoss", [style](GameObject& root) {
        // The boss chunk is a straight one with a boss name. Its gate is 1 high and centred at 6,
        // so it leaves 5.5 clear below, and it has no collider.
        BuildStraight<ChunkBossObject>(root, style).bossName = style.bossName;
        // A red gate announcing the fight.
        AddLook(root, "BossGate", PrimitiveShape::Box, Vector3(0.0f, 6.0f, 10.0f), Vector3(TrackPrefabs::RoadWidth, 1.0f, 1.0f),
                WorldPalette::kBoss);
    });
}

// ------------------------------------------------------------------ obstacles

enum class Kind { Still, Moving, Sudden, Particle, Animated, Analytic };

// Table rows fill these fields by position, so inserting or reordering a field shifts the rows
// that follow it. The analytic name has a default and may be left out.
struct ObstacleDesign {
    const char* name;
    Kind kind;
    ObstacleType type;
    // One grid unit is 4 world units: a length of 3 stands for 12. It is set by hand and not
    // derived from the body's depth.
    float length;  // grid units
    PrimitiveShape shape;
    Vector3 size;
    // The clear space under the body. The billboard is 0.7 high with a lift of 1.8, so its centre
    // is at 0.35 + 1.8 = 2.15 and it spans 1.8 to 2.5.
    float lift;  // height of the shape's centre above its size's half height
    Color color;
    DeathAnim deathAnim;
    DeathSound deathSound;
    // Cast to the sound enum of the row's kind, so the same number means different sounds in
    // different kinds. Still, animated and analytic obstacles do not read it.
    int sound;  // the kind's own sound enum value
    const char* analyticName = "";
};

// The animations of sudden and animated obstacles: idle, "Play" once, "Stop".
platform::RuntimeAnimatorControllerPtr ObstacleController(const char* name, float playSeconds) {
    // A controller is made per built obstacle. The name "Play" is also what BuildObstacle uses to
    // find the death clip, so renaming the state means changing it there too.
    auto controller = std::make_shared<platform::RuntimeAnimatorController>(name);
    platform::AnimatorLayer& layer = controller->AddLayer("Base");
    layer.AddState("Idle", 1.0f, true);
    layer.AddState("Play", playSeconds, false);
    layer.AddState("Stop", 0.1f, false);
    return controller;
}

platform::ParticleSystem& AddParticles(GameObject& parent, const char* name, const Vector3& at, EffectLook look,
                                       const Color& tint) {
    GameObject& holder = parent.AddChild(name);
    holder.transform().SetLocalPosition(at);
    platform::ParticleSystem& particles = holder.AddComponent<platform::ParticleSystem>();
    // Stays quiet until the obstacle starts it; otherwise dust or spray would begin as soon as the
    // object appears.
    particles.main().playOnAwake = false;
    particles.main().duration = 2.0f;
    // Also the amount a sudden obstacle emits and clears at its start to make room, so raising it
    // costs memory in each pooled copy.
    particles.main().maxParticles = 24;
    EffectLooks::Give(particles, look, tint);
    return particles;
}

// The solid, drawn body of an obstacle, tagged with what a crash into it
// plays; a child of the obstacle's root, as the hero expects.
GameObject& AddBody(GameObject& parent, const ObstacleDesign& design, const char* name = "Body") {
    GameObject& body = parent.AddChild(name);
    body.SetTag("Obstacle");
    // Half the height plus the lift puts the underside exactly `lift` above the root's level; with
    // a lift of 0 the body stands on the road.
    body.transform().SetLocalPosition(Vector3(0.0f, design.size.y / 2.0f + design.lift, 0.0f));
    Paint(body, design.shape, design.size, design.color);
    // The collider is a box of the full size whatever shape is drawn, so a sphere or cylinder also
    // stops the hero at its corners.
    body.AddComponent<platform::BoxCollider>(design.size);
    // On the same object as the collider, so the lookup from a hit finds it at the first step.
    body.AddComponent<ObstacleTag>(design.deathAnim, design.deathSound);
    return body;
}

// Each case puts the kind's component on the root, builds a body and leaves a pointer in
// `obstacle`. A new kind needs its own case that sets this pointer, because the lines after the
// switch write through it.
void BuildObstacle(GameObject& root, const ObstacleDesign& design) {
    ObstacleObject* obstacle = nullptr;
    switch (design.kind) {
        case Kind::Still: {
            obstacle = &root.AddComponent<ObstacleObject>();
            AddBody(root, design);
            break;
        }
        case Kind::Moving: {
            auto& moving = root.AddComponent<ObstacleMovingObject>();
            moving.movingSound = static_cast<MovingObsSound>(design.sound);
            // The model is the body itself: it drives, collides and is drawn.
            GameObject& model = AddBody(root, design, "Model");
            // Headlights: something that reads as the front.
            AddLook(model, "Front", PrimitiveShape::Box, Vector3(0.0f, 0.0f, -design.size.z / 2.0f - 0.05f),
                    Vector3(design.size.x * 0.8f, 0.3f, 0.1f), Color::FromBytes(255, 240, 160));
            // Points at the body so that the root keeps its place while the model drives. The
            // front plate is a child of the body and moves along; on the car it sits at z -2.25 -
            // 0.05 = -2.3, flush with the front face.
            moving.obsModel = &model.transform();
            obstacle = &moving;
            break;
        }
        case Kind::Sudden: {
            auto& sudden = root.AddComponent<ObstacleSuddenObject>();
            sudden.sound = static_cast<SuddenObsSound>(design.sound);
            GameObject& body = AddBody(root, design);
            // The animator sits on the body, so the root, which the track places, is not the
            // animated object. Sudden obstacles play for 1 s, animated ones for 1.5 s.
            sudden.animator = &body.AddComponent<platform::Animator>(ObstacleController(design.name, 1.0f));
            // Hung from the root and not from the body, so the dust stays at the ground when the
            // body is animated.
            sudden.dust = &AddParticles(root, "Dust", Vector3(0.0f, 0.2f, 0.0f), EffectLook::Dust, EffectLooks::kDust);
            obstacle = &sudden;
            break;
        }
        case Kind::Particle: {
            auto& particle = root.AddComponent<ObstacleParticleObject>();
            particle.sound = static_cast<ParticleObsSound>(design.sound);
            AddBody(root, design);
            // Drops thrown up that fall back.
            platform::ParticleSystem& spray = AddParticles(root, "Spray", Vector3(0.0f, design.size.y + design.lift, 0.0f),
                                                           EffectLook::Trail, Color::FromBytes(150, 210, 255));
            // These values refine the trail look that AddParticles has just applied, so they have
            // to come after that call.
            spray.look().additive = false;
            spray.look().startSpeed = platform::MinMaxCurve(3.0f, 5.0f);
            spray.look().coneAngle = 30.0f;
            spray.look().gravity = 9.0f;
            spray.main().startLifetime = platform::MinMaxCurve(0.6f, 0.8f);
            obstacle = &particle;
            break;
        }
        case Kind::Animated:
        case Kind::Analytic: {
            ObstacleAnimatedObject* animated = nullptr;
            if (design.kind == Kind::Analytic) {
                auto& analytic = root.AddComponent<ObstacleObjectWAnalytic>();
                analytic.analyticName = design.analyticName;
                // The analytic obstacle is an animated one with a name to report, so both kinds
                // share the set-up that follows.
                animated = &analytic;
            } else {
                animated = &root.AddComponent<ObstacleAnimatedObject>();
            }
            GameObject& body = AddBody(root, design);
            auto controller = ObstacleController(design.name, 1.5f);
            // Taken before the next line moves the controller away, which leaves this variable
            // empty. The pointer is borrowed, so the clip has to be kept alive by the controller
            // that the animator receives.
            animated->deathClip = controller->FindClip("Play").get();
            animated->animator = &body.AddComponent<platform::Animator>(std::move(controller));
            GameObject& stick = root.AddChild("StickPoint");
            // The middle of the face toward the oncoming hero. For the crystal wall, 3 high and 1
            // deep, that is (0, 1.5, -0.5).
            stick.transform().SetLocalPosition(Vector3(0.0f, design.size.y / 2.0f + design.lift, -design.size.z / 2.0f));
            animated->stickPoint = &stick.transform();
            obstacle = animated;
            break;
        }
    }
    // Set here once for all kinds. The type picks the places of coins and explosions in
    // ObstacleUtilities, and the length takes part in the fall test of signs placed above.
    obstacle->type = design.type;
    obstacle->length = design.length;
}

// ------------------------------------------------------------------ props

enum class PropKind { Plain, Analytic, Falls };

// `at` is the centre of the piece relative to the prop's root. A trunk 3 high therefore sits at y
// 1.5 to stand on the ground.
struct PropPiece {
    PrimitiveShape shape;
    Vector3 at;
    Vector3 size;
    Color color;
};

struct PropDesign {
    const char* name;
    PropKind kind;
    std::vector<PropPiece> pieces;
    const char* analyticName = "";
};

// Props are drawn pieces without colliders, so the hero can run through them. Each kind gets a
// PropsObject or its reporting variant, which makes it a track object; the falling kind adds the
// drop behaviour beside it.
void BuildProp(GameObject& root, const PropDesign& design) {
    switch (design.kind) {
        case PropKind::Plain: root.AddComponent<PropsObject>(); break;
        case PropKind::Analytic: root.AddComponent<PropsObjectWAnalytic>().analyticName = design.analyticName; break;
        case PropKind::Falls: {
            root.AddComponent<PropsObject>();
            // By default the ray would stop at any collider, such as the body of an obstacle
            // below. Limited to the lane layer, it finds the road itself.
            root.AddComponent<OnObstacleDestroyedFallBehavior>().groundLayers =
                platform::LayerMask::FromLayers({kLaneLayer});
            break;
        }
    }
    // Numbers the pieces from 0 in table order: a tree gets "Piece0" for its trunk and "Piece1"
    // for its crown.
    int i = 0;
    for (const PropPiece& piece : design.pieces)
        AddLook(root, "Piece" + std::to_string(i++), piece.shape, piece.at, piece.size, piece.color);
}

// ------------------------------------------------------------------ worlds

using C = Color;
// One-letter shapes keep a table row short; they are used in the tables below and nowhere else.
constexpr auto B = PrimitiveShape::Box;
constexpr auto S = PrimitiveShape::Sphere;
constexpr auto Y = PrimitiveShape::Cylinder;
constexpr auto K = PrimitiveShape::Capsule;

struct World {
    WorldStyle style;
    std::vector<ObstacleDesign> obstacles;
    std::vector<PropDesign> props;
};

// A hanging sign over an obstacle: it drops when a power-up breaks what is below.
PropDesign Sign(const Color& board) {
    // The root is the board's centre. The rod is 0.6 long and centred 0.7 up, so it spans 0.4 to
    // 1.0 and starts at the board's top edge. The fall keeps the root 0.5 above the road by
    // default, which leaves the 0.8 high board 0.1 clear of it.
    return {"Sign", PropKind::Falls, {{B, Vector3(0.0f), Vector3(2.4f, 0.8f, 0.15f), board},
                                      {B, Vector3(0.0f, 0.7f, 0.0f), Vector3(0.1f, 0.6f, 0.1f), C::FromBytes(60, 60, 60)}}};
}

std::vector<World> Worlds() {
    using O = ObstacleType;
    using D = DeathAnim;
    using DS = DeathSound;
    // Each entry gives a style, then obstacles, then props. Names need to be unique within a
    // world's obstacles and within its props, as they end the resource path; the same name in two
    // worlds, like "Worker" or "Lamp", is fine because the world's folder differs.
    std::vector<World> worlds;

    // The town wears the world palette; the other worlds their own tones.
    using P = WorldPalette;
    // Type and length are chosen separately and have to fit each other. The car is B4 with length
    // 3: its coin places run from z 0 to 10 in steps of 2, inside the 12 world units the length
    // stands for, with 24 coins over two heights.
    worlds.push_back({{"AmbrelTown", P::kRoad, P::kCurb, P::kLaneLine, "BossAmbrel"},
                      {
                          {"Barrier", Kind::Still, O::A1, 1, B, Vector3(2.5f, 1.2f, 0.5f), 0, P::kBarrier,
                           D::TRIPPING, DS::NONE, 0},
                          {"Car", Kind::Moving, O::B4, 3, B, Vector3(2.2f, 1.6f, 4.5f), 0, P::kVehicle,
                           D::WALL_CRASH, DS::CAR_HONK, int(MovingObsSound::Car)},
                          {"Excavator", Kind::Sudden, O::C3, 2, B, Vector3(2.6f, 3.0f, 3.0f), 0,
                           C::FromBytes(242, 188, 36), D::WALL_CRASH, DS::NONE, int(SuddenObsSound::Excavator)},
                          {"Worker", Kind::Sudden, O::A4, 1, K, Vector3(0.9f, 1.8f, 0.9f), 0, C::FromBytes(250, 130, 30),
                           D::WALL_CRASH, DS::NONE, int(SuddenObsSound::SewerWorker)},
                          {"Hydrant", Kind::Particle, O::A2, 1, Y, Vector3(0.9f, 1.2f, 0.9f), 0,
                           C::FromBytes(200, 36, 40), D::TRIPPING, DS::NONE, int(ParticleObsSound::HydrantBurst)},
                          {"Billboard", Kind::Analytic, O::B1, 1, B, Vector3(2.6f, 0.7f, 0.4f), 1.8f,
                           C::FromBytes(250, 238, 210), D::HIT_PLANK, DS::NONE, 0, "ambrel_board"},
                      },
                      {
                          {"Tree", PropKind::Plain, {{Y, Vector3(0, 1.5f, 0), Vector3(0.6f, 3.0f, 0.6f), P::kTrunk},
                                                     {S, Vector3(0, 3.8f, 0), Vector3(3.0f), P::kLeaves}}},
                          {"Lamp", PropKind::Plain, {{Y, Vector3(0, 2.5f, 0), Vector3(0.25f, 5.0f, 0.25f), C::FromBytes(60, 60, 70)},
                                                     {S, Vector3(0, 5.2f, 0), Vector3(0.8f), C::FromBytes(255, 236, 150)}}},
                          {"House", PropKind::Plain, {{B, Vector3(0, 3.0f, 0), Vector3(6.0f, 6.0f, 8.0f), P::kWall},
                                                      {B, Vector3(0, 6.6f, 0), Vector3(6.6f, 1.2f, 8.6f), P::kRoof}}},
                          {"Poster", PropKind::Analytic, {{B, Vector3(0, 2.0f, 0), Vector3(3.0f, 2.0f, 0.2f), C::FromBytes(90, 200, 230)}},
                           "ambrel_poster"},
                          Sign(P::kSign),
                      }});

    // RockFall is 5.4 wide, so it reaches 2.7 to either side of its root, and its type C1 puts
    // coins on the centre lane and the one 3 to the left. The low beam has a lift of 1.8 and spans
    // 1.8 to 2.4. A single number in Vector3, as for the rolling stone, gives the same size on all
    // axes.
    worlds.push_back({{"BrackelCave", C::FromBytes(98, 82, 72), C::FromBytes(66, 58, 54), C::FromBytes(200, 170, 120),
                       "BossBrackel"},
                      {
                          {"Stalagmite", Kind::Still, O::A3, 1, Y, Vector3(1.3f, 2.6f, 1.3f), 0, C::FromBytes(150, 128, 108),
                           D::WALL_CRASH, DS::BRACKEL_HIT, 0},
                          {"RollingStone", Kind::Moving, O::B2, 3, S, Vector3(2.4f), 0, C::FromBytes(122, 110, 100),
                           D::WALL_CRASH, DS::BRACKEL_HIT, int(MovingObsSound::RollingStone)},
                          {"RockFall", Kind::Sudden, O::C1, 2, B, Vector3(5.4f, 1.4f, 2.0f), 0, C::FromBytes(112, 92, 80),
                           D::TRIPPING, DS::BRACKEL_HIT, int(SuddenObsSound::RockFall)},
                          {"GasVent", Kind::Particle, O::D1, 2, B, Vector3(2.4f, 0.3f, 2.0f), 0, C::FromBytes(120, 200, 90),
                           D::STICKY, DS::NONE, int(ParticleObsSound::GroundGas)},
                          {"LowBeam", Kind::Still, O::E3, 1, B, Vector3(2.8f, 0.6f, 0.6f), 1.8f, C::FromBytes(140, 100, 70),
                           D::HIT_PLANK, DS::BRACKEL_HIT, 0},
                          {"CrystalWall", Kind::Animated, O::C2, 2, B, Vector3(2.6f, 3.0f, 1.0f), 0,
                           C::FromBytes(150, 96, 226), D::WALL_STICK, DS::BRACKEL_HIT, 0},
                      },
                      {
                          {"Mushroom", PropKind::Plain, {{Y, Vector3(0, 1.0f, 0), Vector3(0.5f, 2.0f, 0.5f), C::FromBytes(230, 220, 200)},
                                                         {S, Vector3(0, 2.2f, 0), Vector3(2.2f, 1.0f, 2.2f), C::FromBytes(200, 60, 80)}}},
                          {"Crystal", PropKind::Plain, {{B, Vector3(0, 1.5f, 0), Vector3(1.0f, 3.0f, 1.0f), C::FromBytes(110, 220, 240)}}},
                          {"Torch", PropKind::Plain, {{Y, Vector3(0, 1.2f, 0), Vector3(0.2f, 2.4f, 0.2f), C::FromBytes(90, 60, 40)},
                                                      {S, Vector3(0, 2.6f, 0), Vector3(0.6f), C::FromBytes(255, 150, 40)}}},
                          Sign(C::FromBytes(200, 160, 90)),
                      }});

    // The grate is of type C5, which has no places in ObstacleUtilities, so its coin and explosion
    // lists are empty. The leak hangs at 2.6 to 2.9, and its spray starts at the top of that body.
    // The drum is a moving obstacle that passes None as its sound.
    worlds.push_back({{"Sewer", C::FromBytes(72, 92, 82), C::FromBytes(92, 102, 96), C::FromBytes(180, 200, 120), "BossSewer"},
                      {
                          {"Pipe", Kind::Still, O::B5, 3, Y, Vector3(2.4f, 1.0f, 2.4f), 0, C::FromBytes(110, 132, 122),
                           D::TRIPPING, DS::SEWER_HIT, 0},
                          {"Worker", Kind::Sudden, O::A4, 1, K, Vector3(0.9f, 1.8f, 0.9f), 0, C::FromBytes(250, 150, 40),
                           D::WALL_CRASH, DS::SEWER_HIT, int(SuddenObsSound::SewerWorker)},
                          {"ToxicPool", Kind::Particle, O::D2, 2, B, Vector3(2.6f, 0.15f, 3.0f), 0, C::FromBytes(140, 222, 60),
                           D::STICKY, DS::SEWER_HIT, int(ParticleObsSound::ToxicSewage)},
                          {"WaterChannel", Kind::Particle, O::D3, 2, B, Vector3(2.6f, 0.2f, 2.0f), 0, C::FromBytes(70, 140, 205),
                           D::TRIPPING, DS::NONE, int(ParticleObsSound::WaterChannel)},
                          {"Hydrant", Kind::Particle, O::A2, 1, Y, Vector3(0.9f, 1.2f, 0.9f), 0, C::FromBytes(200, 36, 40),
                           D::TRIPPING, DS::NONE, int(ParticleObsSound::HydrantBurst)},
                          {"Grate", Kind::Still, O::C5, 1, B, Vector3(2.6f, 2.6f, 0.4f), 0, C::FromBytes(80, 84, 90),
                           D::WALL_CRASH, DS::SEWER_HIT, 0},
                          {"Drum", Kind::Moving, O::E4, 3, Y, Vector3(1.6f, 1.6f, 1.6f), 0, C::FromBytes(70, 82, 164),
                           D::WALL_CRASH, DS::SEWER_HIT, int(MovingObsSound::None)},
                          {"Leak", Kind::Particle, O::E1, 2, B, Vector3(2.6f, 0.3f, 0.3f), 2.6f, C::FromBytes(150, 190, 220),
                           D::CURTAIN, DS::NONE, int(ParticleObsSound::WaterGeneral)},
                      },
                      {
                          {"Barrel", PropKind::Plain, {{Y, Vector3(0, 0.8f, 0), Vector3(1.2f, 1.6f, 1.2f), C::FromBytes(160, 110, 60)}}},
                          {"PipeProp", PropKind::Plain, {{Y, Vector3(0, 2.0f, 0), Vector3(0.8f, 4.0f, 0.8f), C::FromBytes(120, 140, 130)}}},
                          {"Lamp", PropKind::Plain, {{Y, Vector3(0, 2.5f, 0), Vector3(0.25f, 5.0f, 0.25f), C::FromBytes(50, 60, 60)},
                                                     {S, Vector3(0, 5.2f, 0), Vector3(0.8f), C::FromBytes(200, 255, 150)}}},
                          Sign(C::FromBytes(230, 200, 60)),
                      }});

    // The toy car is A5, so its coin pair lies at z 2, ahead of its body, which ends at 1.3. The
    // table top spans 1.9 to 2.2 and leaves the space below open. JackInBox passes None, so it
    // plays its dust and animation without a sound. The vase is C4 and, like C5, has no coin or
    // explosion places.
    worlds.push_back({{"QuillonHouse", C::FromBytes(176, 124, 82), C::FromBytes(222, 204, 172), C::FromBytes(120, 80, 50),
                       "BossQuillon"},
                      {
                          {"Chair", Kind::Still, O::B3, 2, B, Vector3(2.0f, 2.0f, 2.0f), 0, C::FromBytes(190, 92, 62),
                           D::WALL_CRASH, DS::NONE, 0},
                          {"Table", Kind::Still, O::B4S, 3, B, Vector3(2.6f, 0.3f, 4.0f), 1.9f, C::FromBytes(150, 96, 60),
                           D::HIT_PLANK, DS::NONE, 0},
                          {"Curtain", Kind::Animated, O::E2, 2, B, Vector3(2.6f, 3.4f, 0.2f), 0, C::FromBytes(200, 60, 92),
                           D::CURTAIN, DS::NONE, 0},
                          {"ToyCar", Kind::Moving, O::A5, 1, B, Vector3(1.6f, 1.0f, 2.6f), 0, C::FromBytes(60, 200, 120),
                           D::WALL_CRASH, DS::CAR_BRAKE, int(MovingObsSound::Car)},
                          {"Tap", Kind::Particle, O::A3, 1, Y, Vector3(0.8f, 1.4f, 0.8f), 0, C::FromBytes(184, 184, 204),
                           D::TRIPPING, DS::NONE, int(ParticleObsSound::WaterGeneral)},
                          {"JackInBox", Kind::Sudden, O::A1, 1, B, Vector3(1.6f, 1.6f, 1.6f), 0, C::FromBytes(230, 80, 200),
                           D::CAMERA_CRASH, DS::NONE, int(SuddenObsSound::None)},
                          {"Vase", Kind::Analytic, O::C4, 1, Y, Vector3(1.0f, 1.6f, 1.0f), 0, C::FromBytes(80, 120, 205),
                           D::WALL_CRASH, DS::NONE, 0, "quillon_vase"},
                      },
                      {
                          {"Bookshelf", PropKind::Plain, {{B, Vector3(0, 2.5f, 0), Vector3(3.0f, 5.0f, 1.0f), C::FromBytes(120, 76, 46)},
                                                          {B, Vector3(0, 2.5f, -0.4f), Vector3(2.6f, 0.4f, 0.4f), C::FromBytes(60, 130, 200)}}},
                          {"Plant", PropKind::Plain, {{Y, Vector3(0, 0.5f, 0), Vector3(1.0f, 1.0f, 1.0f), C::FromBytes(180, 90, 60)},
                                                      {S, Vector3(0, 1.6f, 0), Vector3(1.6f), C::FromBytes(60, 170, 80)}}},
                          {"Lamp", PropKind::Plain, {{Y, Vector3(0, 1.5f, 0), Vector3(0.2f, 3.0f, 0.2f), C::FromBytes(200, 180, 120)},
                                                     {Y, Vector3(0, 3.2f, 0), Vector3(1.2f, 0.8f, 1.2f), C::FromBytes(255, 240, 200)}}},
                          Sign(C::FromBytes(240, 220, 180)),
                      }});
    return worlds;
}

// A burst of particles, played each time it is shown.
void BuildEffect(GameObject& root, EffectLook look, int count) {
    // Sits on the root itself, unlike obstacle particles, which get a child of their own.
    // Play-on-awake is not switched off here, as nothing in this builder keeps a reference to
    // start the effect by.
    platform::ParticleSystem& particles = root.AddComponent<platform::ParticleSystem>();
    particles.main().duration = 1.0f;
    particles.main().loop = false;
    EffectLooks::Give(particles, look);
    // The whole effect is one burst: 14 particles for smoke and 18 for fire.
    EffectLooks::SetBurst(particles, count);
}

}  // namespace

// Has to run before anything is loaded by these paths. It takes no input and keeps no state of its
// own; what lasts is the set of lambdas handed to Prefabs.
void TrackPrefabs::Register() {
    using platform::Prefabs;
    Prefabs::Register(std::string(LaneManager), [](GameObject& root) { root.AddComponent<WorldManager>(); });
    // Looks are tied to the position in Effects: entry 0 is smoke and entry 1 is fire. Reordering
    // that table would swap them without an error.
    Prefabs::Register(std::string(Effects[0].path),
                      [](GameObject& root) { BuildEffect(root, EffectLook::Smoke, 14); });
    Prefabs::Register(std::string(Effects[1].path),
                      [](GameObject& root) { BuildEffect(root, EffectLook::Fire, 18); });
    // The list from Worlds() is a temporary that lives just as long as this loop. The lambdas
    // below therefore capture each design by value; a reference would dangle by the time a prefab
    // is built.
    for (const World& world : Worlds()) {
        RegisterChunks(world.style);
        const std::string res = world.style.res;
        // Obstacles go under "Obstacle" and props under "Props", for example
        // "Prefab/BrackelCave/Obstacle/RockFall". PropsManager builds the same "Props" path when
        // it lists its pools, so both places must change together.
        for (const ObstacleDesign& design : world.obstacles)
            Prefabs::Register("Prefab/" + res + "/Obstacle/" + design.name,
                              [design](GameObject& root) { BuildObstacle(root, design); });
        for (const PropDesign& design : world.props)
            Prefabs::Register("Prefab/" + res + "/Props/" + design.name, [design](GameObject& root) { BuildProp(root, design); });
    }
}

}  // namespace pimo
