/*
 * Builds the bosses and the obstacles they throw or fire out of primitive shapes, and registers a
 * builder for each under a resource path. One table of styles drives everything: Register walks it
 * and hands the prefab registry callbacks that build the boss, three thrown obstacles and a rocket
 * in that boss's colours, while Bosses lists the names from the same table. The boss builder also
 * creates the animation controller, whose triggers come from BossCharacter's constants so that
 * both sides use the same strings. Builders fill in the pointers that the behaviour components
 * need to their own children, so a new part used by a component has to be wired up here as well.
 */
#include "run/BossPrefabs.hpp"

#include <memory>
#include <string>

#include "core/EffectLooks.hpp"
#include "core/WorldPalette.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/math/Color.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "run/BossAttackAnimation.hpp"
#include "run/BossCharacter.hpp"
#include "run/ObstacleBossObject.hpp"
#include "track/DeathAnim.hpp"
#include "track/DeathSound.hpp"
#include "track/ObstacleRocketObject.hpp"
#include "track/ObstacleTag.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveShape;
using platform::Vector3;

namespace {

// How one world's boss looks.
struct BossStyle {
    // Serves as both the folder and the prefab name in Register, and is what Bosses returns, so
    // renaming a boss changes its resource paths.
    const char* name;
    Color body;
    Color belly;
    Color horn;
    // Colours the crate and, lightened, the barrel; the barrier takes the horn colour and the
    // rocket's fin the body colour.
    Color obstacle;
};

// The order here is the order of the list returned by Bosses.
const BossStyle kStyles[] = {
    {"BossAmbrel", WorldPalette::kBoss, Color::FromBytes(214, 190, 255), Color::FromBytes(255, 214, 92),
     Color::FromBytes(176, 112, 60)},
    {"BossBrackel", Color::FromBytes(92, 120, 150), Color::FromBytes(180, 200, 220), Color::FromBytes(230, 230, 240),
     Color::FromBytes(120, 110, 100)},
    {"BossSewer", Color::FromBytes(84, 150, 90), Color::FromBytes(190, 220, 130), Color::FromBytes(240, 200, 80),
     Color::FromBytes(90, 110, 96)},
    {"BossQuillon", Color::FromBytes(200, 80, 90), Color::FromBytes(255, 200, 190), Color::FromBytes(60, 50, 70),
     Color::FromBytes(150, 90, 60)},
};

// Factors below 1 darken and factors above 1 lighten, with each channel held at 1: 0.9 at a factor
// of 1.15 would give 1.035 and becomes 1. Alpha is kept as it is.
Color Shade(const Color& c, float f) {
    auto channel = [f](float v) { return v * f > 1.0f ? 1.0f : v * f; };
    return Color(channel(c.r), channel(c.g), channel(c.b), c.a);
}

// Each call makes a material of its own, named after the object, so recolouring one piece leaves
// the others alone.
void Paint(GameObject& object, PrimitiveShape shape, const Vector3& size, const Color& color) {
    auto material = std::make_shared<platform::Material>(object.name());
    material->SetColor(color);
    object.AddComponent<platform::MeshRenderer>(shape, size).SetSharedMaterial(std::move(material));
}

// The size goes to the mesh and not to the transform's scale, so children of a piece keep unscaled
// offsets and sizes. The position is relative to the parent.
GameObject& Piece(GameObject& parent, const char* name, PrimitiveShape shape, const Vector3& at, const Vector3& size,
                  const Color& color) {
    GameObject& piece = parent.AddChild(name);
    piece.transform().SetLocalPosition(at);
    Paint(piece, shape, size, color);
    return piece;
}

platform::ParticleSystem& Particles(GameObject& parent, const char* name, const Vector3& at, float duration, bool loop,
                                    EffectLook look, const Color& tint) {
    GameObject& holder = parent.AddChild(name);
    holder.transform().SetLocalPosition(at);
    auto& particles = holder.AddComponent<platform::ParticleSystem>();
    // Even the looping effects stay silent until something plays them.
    particles.main().playOnAwake = false;
    particles.main().duration = duration;
    particles.main().loop = loop;
    particles.main().maxParticles = 64;
    EffectLooks::Give(particles, look, tint);
    return particles;
}

// A boss clip: "Animation/Boss/<name>", stretched to the state's length.
std::string Clip(const char* name) { return std::string("Animation/Boss/") + name; }

// The boss's states, triggers and animation events; each state moves the
// model and the fists by its clip.
platform::RuntimeAnimatorControllerPtr BossAnimations(float entry, float exit) {
    // Entry, Stop and MountTap have no transition leading into them, so they must be started by
    // state name; the attacks, the reactions to hits and the departures are reached through
    // triggers.
    auto c = std::make_shared<platform::RuntimeAnimatorController>("Boss");
    for (const char* trigger :
         {BossCharacter::ThrowObstacleTrigger, BossCharacter::DamagedTrigger, BossCharacter::AngeredTrigger,
          BossCharacter::DualRocketTrigger, BossCharacter::LeftRocketTrigger, BossCharacter::RightRocketTrigger,
          BossCharacter::ExitTrigger, BossCharacter::EscapeTrigger})
        c->AddTrigger(trigger);
    platform::AnimatorLayer& base = c->AddLayer("Base");
    base.defaultState = "Idle";
    base.AddState("Idle", 1.2f, true).Animate(Clip("Idle"));
    base.AddState(BossCharacter::ANIM_ENTRY, entry).Animate(Clip("Entry")).AddTransition("Idle").AtExitTime();
    // With no transition out, the boss stays in this state until a trigger fires or another state
    // is played.
    base.AddState(BossCharacter::ANIM_STOP, 1.0f).Animate(Clip("Stop"));
    base.AddState(BossCharacter::ANIM_MOUNT, 1.0f, true).Animate(Clip("Mounted"));
    // A tap plays this short state once and drops back into the looping mounted state.
    base.AddState(BossCharacter::ANIM_DROP_COIN, 0.3f).Animate(Clip("MountTap")).AddTransition(BossCharacter::ANIM_MOUNT).AtExitTime();
    base.AddState("Throw", 0.7f).Animate(Clip("Throw")).AddEvent(0.3f, "ThrowObstacles").AddTransition("Idle").AtExitTime();
    base.AddState("LeftMissile", 0.7f).Animate(Clip("LeftMissile")).AddEvent(0.3f, "LeftRocket").AddTransition("Idle").AtExitTime();
    base.AddState("RightMissile", 0.7f).Animate(Clip("RightMissile")).AddEvent(0.3f, "RightRocket").AddTransition("Idle").AtExitTime();
    // Raises the same two events as the single-rocket states, left before right, so the same event
    // handling serves all three attacks.
    base.AddState("DualMissile", 0.9f)
        .Animate(Clip("DualMissile"))
        .AddEvent(0.3f, "LeftRocket")
        .AddEvent(0.5f, "RightRocket")
        .AddTransition("Idle")
        .AtExitTime();
    base.AddState("Damaged", 0.5f).Animate(Clip("Damaged")).AddTransition("Idle").AtExitTime();
    base.AddState("Angered", 0.6f).Animate(Clip("Angered")).AddTransition("Idle").AtExitTime();
    // Exit and Escape share one length and do not lead back to Idle, so a departing boss does not
    // take up its idle motion again.
    base.AddState("Exit", exit).Animate(Clip("Exit"));
    base.AddState("Escape", exit).Animate(Clip("Escape"));
    const struct {
        const char* trigger;
        const char* state;
    } reactions[] = {{BossCharacter::ThrowObstacleTrigger, "Throw"}, {BossCharacter::LeftRocketTrigger, "LeftMissile"},
                     {BossCharacter::RightRocketTrigger, "RightMissile"}, {BossCharacter::DualRocketTrigger, "DualMissile"},
                     {BossCharacter::DamagedTrigger, "Damaged"},        {BossCharacter::AngeredTrigger, "Angered"},
                     {BossCharacter::ExitTrigger, "Exit"},              {BossCharacter::EscapeTrigger, "Escape"}};
    // The transitions start from any state, so a hit can cut into a throw. Trigger and state names
    // differ in places, such as ThrowObstacle leading to Throw, which is why the table pairs them.
    for (const auto& r : reactions) base.AddAnyStateTransition(r.state).OnTrigger(r.trigger);
    return platform::RuntimeAnimatorControllerPtr(std::move(c));
}

// A big round creature with horns, eyes and two fists; it faces the hero
// (its model turned round) while its own forward is the running direction.
void BuildBoss(GameObject& root, const BossStyle& style) {
    auto& boss = root.AddComponent<BossCharacter>();
    auto& attacks = root.AddComponent<BossAttackAnimation>();
    // The lengths are copied into the Entry, Exit and Escape states here, 3 and 2 seconds by
    // default; changing the fields on a finished boss does not alter those states. BossCharacter
    // is added first so that its values can be read.
    boss.animator = &root.AddComponent<platform::Animator>(BossAnimations(boss.entryAnimationLength, boss.exitAnimationLength));
    boss.attackAnimation = &attacks;

    GameObject& model = root.AddChild("Model");
    // The half turn flips x as well as z: the belly at z = 1.6 ends up on the hero's side at -1.6
    // of the root, and a piece at x = -1.6 lies at +1.6 of the root.
    model.transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    Piece(model, "Body", PrimitiveShape::Sphere, Vector3(0.0f, 3.2f, 0.0f), Vector3(5.2f, 5.6f, 4.4f), style.body);
    Piece(model, "Belly", PrimitiveShape::Sphere, Vector3(0.0f, 2.6f, 1.6f), Vector3(3.4f, 3.4f, 1.6f), style.belly);
    Piece(model, "HornLeft", PrimitiveShape::Capsule, Vector3(-1.6f, 6.2f, 0.0f), Vector3(0.6f, 1.6f, 0.6f), style.horn);
    Piece(model, "HornRight", PrimitiveShape::Capsule, Vector3(1.6f, 6.2f, 0.0f), Vector3(0.6f, 1.6f, 0.6f), style.horn);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& eye = Piece(model, side < 0 ? "EyeLeft" : "EyeRight", PrimitiveShape::Sphere,
                                Vector3(side * 0.9f, 4.4f, 1.9f), Vector3(1.0f, 1.2f, 0.5f), Color::White);
        // Placed relative to the eye; 0.25 is half the eye's depth of 0.5, which puts the pupil at
        // its front.
        Piece(eye, "Pupil", PrimitiveShape::Sphere, Vector3(0.0f, -0.1f, 0.25f), Vector3(0.45f, 0.55f, 0.2f),
              Color::FromBytes(30, 30, 40));
    }
    Piece(model, "Mouth", PrimitiveShape::Box, Vector3(0.0f, 3.3f, 2.15f), Vector3(1.8f, 0.35f, 0.2f),
          Color::FromBytes(60, 20, 40));
    Piece(model, "FootLeft", PrimitiveShape::Sphere, Vector3(-1.4f, 0.4f, 0.4f), Vector3(1.6f, 0.8f, 2.0f), style.body);
    Piece(model, "FootRight", PrimitiveShape::Sphere, Vector3(1.4f, 0.4f, 0.4f), Vector3(1.6f, 0.8f, 2.0f), style.body);
    // The fists, where rockets start: the boss's left is the hero's left.
    GameObject& left = Piece(root, "LeftHand", PrimitiveShape::Sphere, Vector3(-3.4f, 3.0f, -0.6f), Vector3(1.5f), style.body);
    GameObject& right = Piece(root, "RightHand", PrimitiveShape::Sphere, Vector3(3.4f, 3.0f, -0.6f), Vector3(1.5f), style.body);
    // The hands hang on the root rather than on the turned model, so their negative z points
    // towards the hero without any flip.
    attacks.leftHand = &left.transform();
    attacks.rightHand = &right.transform();
    attacks.bubble = &Particles(root, "Bubbles", Vector3(0.0f, 3.5f, -2.4f), 1.5f, false, EffectLook::Glow,
                                Color::FromBytes(170, 220, 255));
    // Beaten: blows of fire and smoke from the body, and coins flashing where it is tapped.
    boss.defeatParticle = &Particles(root, "DefeatParticle", Vector3(0.0f, 4.0f, 0.0f), 2.0f, true, EffectLook::Fire,
                                     EffectLooks::kFire);
    // These changes follow the call because Particles applies the shared look first; they affect
    // this effect alone.
    boss.defeatParticle->look().radius = 2.5f;
    boss.defeatParticle->emission().rateOverTime = 20.0f;
    // Does not loop, so each tap has to play it again. It sits at negative z, on the side facing
    // the hero.
    boss.coinParticle = &Particles(root, "CoinParticle", Vector3(0.0f, 3.0f, -2.0f), 0.5f, false, EffectLook::Sparkle,
                                   EffectLooks::kGold);
    GameObject& stick = root.AddChild("StickPoint");
    // An empty marker at the top of the body: its centre at 3.2 plus half its height of 5.6 gives
    // 6.0.
    stick.transform().SetLocalPosition(Vector3(0.0f, 6.0f, 0.0f));
    boss.stickPoint = &stick;
}

// The solid body the hero crashes into, tagged for the hero's contact code.
void AddObstacleBody(GameObject& root, const Vector3& size, DeathAnim death) {
    GameObject& body = root.AddChild("Body");
    body.SetTag("Obstacle");
    // Raised by half its height so that the box stands on the root's ground level: a barrier 0.8
    // high is centred at 0.4.
    body.transform().SetLocalPosition(Vector3(0.0f, size.y / 2.0f, 0.0f));
    body.AddComponent<platform::BoxCollider>(size);
    // The tag component sits on the same object as the collider, so the contact code can find the
    // kind of death on what was hit.
    body.AddComponent<ObstacleTag>(death, DeathSound::NONE);
}

// A thrown obstacle: colliders at the landing cell, a visible part that flies in.
void BuildThrown(GameObject& root, PrimitiveShape shape, const Vector3& size, const Color& color, DeathAnim death,
                 ObstacleType type) {
    auto& obstacle = root.AddComponent<ObstacleBossObject>();
    obstacle.type = type;
    // A quarter of the depth: 0.5 for the crate, 0.45 for the barrel and 0.15 for the barrier.
    obstacle.length = size.z / 4.0f;
    // The curve starts at 0.2 rather than 0 and reaches 1 at time 1.
    obstacle.aniCurve = platform::AnimationCurve::EaseInOut(0.0f, 0.2f, 1.0f, 1.0f);
    // The collider hangs on the root and not on the mesh, so moving the mesh during the flight
    // leaves it where it is.
    AddObstacleBody(root, size, death);
    // The visible part rests turned -90 about x; its look turns back upright.
    GameObject& mesh = root.AddChild("Mesh");
    mesh.transform().SetLocalEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
    GameObject& look = mesh.AddChild("Look");
    look.transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    // Lifted by half the height, like the collider, so shape and collider coincide once the mesh
    // is at rest.
    Piece(look, "Shape", shape, Vector3(0.0f, size.y / 2.0f, 0.0f), size, color);
    // The band is 2% wider and deeper than the shape so that it shows on the outside instead of
    // sharing its faces. On the crate it measures 2.04 across and 0.24 high, centred at 1.4.
    Piece(look, "Band", PrimitiveShape::Box, Vector3(0.0f, size.y * 0.7f, 0.0f), Vector3(size.x * 1.02f, size.y * 0.12f, size.z * 1.02f),
          Shade(color, 0.7f));
    obstacle.meshTransform = &mesh.transform();
    // Attached to the root, so the dust rises at the landing cell and not from the flying mesh.
    obstacle.ps = &Particles(root, "Dust", Vector3(0.0f, 0.2f, 0.0f), 0.6f, false, EffectLook::Dust, EffectLooks::kDust);
}

// A rocket: its body (the first child) flies, its root marks the target.
void BuildRocket(GameObject& root, const BossStyle& style) {
    auto& rocket = root.AddComponent<ObstacleRocketObject>();
    GameObject& body = root.AddChild("RocketBody");
    Paint(body, PrimitiveShape::Capsule, Vector3(0.7f, 0.7f, 2.2f), Color::FromBytes(235, 235, 240));
    // The nose sits at half the body's length of 2.2 on the negative side, so the rocket points
    // towards the hero, with fin and trail behind it.
    Piece(body, "Nose", PrimitiveShape::Sphere, Vector3(0.0f, 0.0f, -1.1f), Vector3(0.72f), Color::FromBytes(230, 60, 50));
    Piece(body, "Fin", PrimitiveShape::Box, Vector3(0.0f, 0.0f, 0.9f), Vector3(1.4f, 0.15f, 0.5f), style.body);
    // A child of the flying body, so this collider travels with the rocket, unlike that of a
    // thrown obstacle.
    GameObject& hit = body.AddChild("Hit");
    hit.SetTag("Obstacle");
    hit.AddComponent<platform::BoxCollider>(Vector3(0.8f, 0.8f, 2.2f));
    hit.AddComponent<ObstacleTag>(DeathAnim::WALL_CRASH, DeathSound::NONE);
    rocket.rocketModel = &body;
    // Starts at z = 1.2, just behind the tail at 1.1, and moves with the body.
    rocket.particle = &Particles(body, "Trail", Vector3(0.0f, 0.0f, 1.2f), 2.0f, true, EffectLook::Smoke, EffectLooks::kSmoke);
    rocket.particle->emission().rateOverTime = 30.0f;
    rocket.particle->look().startSize = platform::MinMaxCurve(0.4f, 0.7f);
}

}  // namespace

// The list is built on the first call and kept for the rest of the program, so callers may hold on
// to the reference.
const std::vector<std::string>& BossPrefabs::Bosses() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const BossStyle& style : kStyles) list.emplace_back(style.name);
        return list;
    }();
    return names;
}

// For the first style this gives "Prefab/Character/BossAmbrel/BossAmbrel" for the boss and
// "Prefab/Character/BossAmbrel/Obstacle/Crate" for its crate. Code that loads these prefabs must
// use exactly these paths.
void BossPrefabs::Register() {
    for (const BossStyle& style : kStyles) {
        const std::string base = std::string("Prefab/Character/") + style.name + "/";
        // The builder holds its own copy of the style, so it can run at any time after this loop
        // has ended.
        platform::Prefabs::Register(base + style.name, [style](GameObject& root) { BuildBoss(root, style); });
        const std::string obstacles = base + "Obstacle/";
        platform::Prefabs::Register(obstacles + "Crate", [style](GameObject& root) {
            BuildThrown(root, PrimitiveShape::Box, Vector3(2.0f, 2.0f, 2.0f), style.obstacle, DeathAnim::WALL_CRASH,
                        ObstacleType::A1);
        });
        // Slightly narrower and taller than the crate and 15% lighter, but with the same death and
        // obstacle type.
        platform::Prefabs::Register(obstacles + "Barrel", [style](GameObject& root) {
            BuildThrown(root, PrimitiveShape::Cylinder, Vector3(1.8f, 2.2f, 1.8f), Shade(style.obstacle, 1.15f),
                        DeathAnim::WALL_CRASH, ObstacleType::A1);
        });
        // The low one: at 0.8 high it makes the hero trip instead of crash, and it has its own
        // obstacle type.
        platform::Prefabs::Register(obstacles + "Barrier", [style](GameObject& root) {
            BuildThrown(root, PrimitiveShape::Box, Vector3(2.4f, 0.8f, 0.6f), style.horn, DeathAnim::TRIPPING,
                        ObstacleType::B1);
        });
        platform::Prefabs::Register(obstacles + "Rocket", [style](GameObject& root) { BuildRocket(root, style); });
    }
}

}  // namespace pimo
