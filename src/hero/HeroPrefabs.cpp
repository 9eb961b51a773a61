/*
 * Holds the build functions for three prefabs: the controller with its camera and effects, the
 * hero's body, and the lane trigger. Register files each function under its prefab path. A build
 * function receives a root object, adds children and components to it, and finally hands the main
 * component pointers to the pieces it must drive, so those pieces have to stay in the same tree.
 * The body's Animator uses one controller of states and transitions that is shared by every body
 * built.
 */
#include "hero/HeroPrefabs.hpp"

#include <memory>
#include <algorithm>
#include <string>

#include "core/EffectLooks.hpp"
#include "hero/CameraParticle.hpp"
#include "hero/CameraParticleID.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/EntryPointCollider.hpp"
#include "hero/GameCamera.hpp"
#include "hero/HeroFigure.hpp"
#include "hero/MainCharacter.hpp"
#include "hero/PimoAnimation.hpp"
#include "hero/RunEffects.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/math/Color.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/SkinnedMeshRenderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveShape;
using platform::Vector3;

namespace {

// Makes a new material on every call, so recolouring one shape does not affect another of the same
// colour.
platform::MaterialPtr Paint(const std::string& name, const Color& color) {
    auto material = std::make_shared<platform::Material>(name);
    material->SetColor(color);
    return material;
}

// Adds a named child at a local position with a renderer of type R, which must be constructible
// from a shape and a size. The returned reference lets the caller keep its address or switch it
// off. Its material is named after the part, for example "PimoHelm" for "Helm".
template <class R>
R& Shape(GameObject& parent, const char* name, PrimitiveShape shape, const Vector3& size, const Vector3& at,
         const Color& color) {
    GameObject& part = parent.AddChild(name);
    part.transform().SetLocalPosition(at);
    R& renderer = part.AddComponent<R>(shape, size);
    renderer.SetSharedMaterial(Paint(std::string("Pimo") + name, color));
    return renderer;
}

// The hero's states and layers as his animation data names them; each base
// state moves the figure by its clip "Animation/Hero/<state>" (written by
// tools/clips/hero_clips.py). One-shot moves settle into the loop that
// follows them, cross-fading.
platform::RuntimeAnimatorControllerPtr HeroAnimations() {
    // The lambda runs once, on the first call, and later calls return the same controller. A
    // change made to it afterwards would therefore reach every Animator that uses it.
    static const platform::RuntimeAnimatorControllerPtr controller = [] {
        auto c = std::make_shared<platform::RuntimeAnimatorController>("Pimo");
        c->AddBool("Grounded", true);
        c->AddBool("Sliding");
        c->AddBool("Flying");
        platform::AnimatorLayer& base = c->AddLayer("Base");
        base.defaultState = "Idle";
        // Adds a base state and loads its clip. The returned reference is used at once in the same
        // statement, before the next state is added, so nothing here relies on it surviving growth
        // of the state list.
        auto state = [&base](const char* name) -> platform::AnimatorState& {
            std::string path = std::string(HeroPrefabs::kClipFolder) + name;
            // Only the path loses its spaces: "Start Run" loads "Animation/Hero/StartRun", while
            // the state keeps its spaced name, which transitions must use.
            std::erase(path, ' ');
            return base.AddState(name, platform::AnimationClip::Load(path));
        };
        // Lets a one-shot state play to its end and then cross-fade into the named one; an exit
        // time of 1.0 is the full length of the clip.
        auto then = [](platform::AnimatorState& from, const char* to, float fade = 0.12f) {
            from.AddTransition(to).AtExitTime(1.0f).FadeOver(fade);
        };
        // These states get no exit transition of their own. Run, Pedal and Jump Hold are the ones
        // the moves below settle into, so their names must match those strings exactly.
        for (const char* loop : {"None", "Run", "LookBack", "Pedal", "Jump Hold", "Idle", "HomeIdle", "Fly"}) state(loop);
        for (const char* name : {"Start Run", "Left Jump", "Right Jump", "Landing", "Rising", "JumpFromBoss", "Stumble"})
            then(state(name), "Run");
        for (const char* name : {"Jump Start", "BackJump", "FrontFlip"}) then(state(name), "Jump Hold");
        for (const char* name : {"BikeLeft", "BikeRight", "BikeJump", "BikeSlidingRise"}) then(state(name), "Pedal");
        // Nothing follows these on its own. They are left through the transition to Fly or when
        // code plays another state.
        for (const char* once : {"Sliding", "Rolling", "BikeSliding", "Dying", "FrontFall", "HitPlank", "StickyDie",
                                 "CameraDying", "DyingHalf", "Curtain", "Happy", "Sad"})
            state(once);
        // The jump onto a defeated boss lands on it at its end.
        state("JumpToBoss").AddEvent(0.55f, "OnStickingToBoss");
        // Brumo's power carries him while it lasts.
        auto& fly = base.AddAnyStateTransition("Fly").When(platform::AnimatorConditionMode::If, "Flying").FadeOver(0.2f);
        // The transition starts from any state, Fly included. Without this line it could fire
        // again for as long as Flying is true and keep restarting the state.
        fly.canTransitionToSelf = false;
        // Fly was added with the loops and its reference was not kept, so it is found again by
        // name to get its way back to Run once Flying turns false.
        for (platform::AnimatorState& s : base.states)
            if (s.name == "Fly") s.AddTransition("Run").When(platform::AnimatorConditionMode::IfNot, "Flying").FadeOver(0.2f);
        c->AddLayer("Helmet", 0.0f).AddState("Helm", 1.0f, true);
        c->AddLayer("Face", 1.0f).AddState("Default", 3.2f, true).Animate("Animation/Hero/Blink");
        platform::AnimatorLayer& home = c->AddLayer("Home", 1.0f);
        home.AddState("HomeStart", 1.0f, false);
        // HomeIdle also exists in the base layer. The two are separate states, so code that plays
        // one has to mean the right layer.
        home.AddState("HomeIdle", 1.0f, true);
        return platform::RuntimeAnimatorControllerPtr(std::move(c));
    }();
    return controller;
}

// Assembles the hero's body: physics, animator, visible model, helmet, bike, two colliders and a
// shadow.
void BuildBody(GameObject& root) {
    // Kinematic, so scripts move the body and gravity or collisions do not push it.
    root.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
    auto& animator = root.AddComponent<platform::Animator>(HeroAnimations());
    animator.SetApplyRootMotion(false);  // the controller moves the body
    const Color costume = Color::FromBytes(255, 140, 40);
    GameObject& model = root.AddChild("pimo_anim");
    auto& animation = model.AddComponent<PimoAnimation>();
    animation.pimoBody = &Shape<platform::SkinnedMeshRenderer>(model, "Body", PrimitiveShape::Capsule,
                                                               Vector3(0.8f, 1.1f, 0.7f), Vector3(0.0f, 0.65f, 0.0f),
                                                               costume);
    animation.pimoHead = &Shape<platform::SkinnedMeshRenderer>(model, "Head", PrimitiveShape::Sphere,
                                                               Vector3(0.75f), Vector3(0.0f, 1.45f, 0.0f),
                                                               Color::FromBytes(255, 224, 189));
    auto& helm = Shape<platform::MeshRenderer>(root, "Helm", PrimitiveShape::Sphere, Vector3(0.85f),
                                               Vector3(0.0f, 1.55f, 0.0f), Color::FromBytes(230, 40, 40));
    // Helmet and bike start hidden by disabling just the renderer; their objects stay active.
    // MainCharacter receives both renderers below.
    helm.SetEnabled(false);
    auto& bike = Shape<platform::MeshRenderer>(root, "Bike", PrimitiveShape::Box, Vector3(0.4f, 0.5f, 1.6f),
                                               Vector3(0.0f, 0.25f, 0.0f), Color::FromBytes(40, 40, 60));
    bike.SetEnabled(false);

    // Colliders clear of the ground, so the ground line never counts as a crash.
    GameObject& run = root.AddChild("RunCollider");
    // The box is 1.4 high around y 0.95, so it spans 0.25 to 1.65.
    auto& runCollider = run.AddComponent<platform::BoxCollider>(Vector3(0.7f, 1.4f, 0.6f), Vector3(0.0f, 0.95f, 0.0f));
    GameObject& roll = root.AddChild("RollCollider");
    // This box is 0.6 high around y 0.55, so it spans 0.25 to 0.85: the same clearance as the
    // running box, but about half as high at the top. It starts disabled, leaving one active
    // collider.
    auto& rollCollider = roll.AddComponent<platform::BoxCollider>(Vector3(0.7f, 0.6f, 0.6f), Vector3(0.0f, 0.55f, 0.0f));
    rollCollider.SetEnabled(false);

    GameObject& shadow = root.AddChild("Shadow");
    shadow.AddComponent<platform::MeshRenderer>(PrimitiveShape::Cylinder, Vector3(4.0f, 0.05f, 4.0f))
        .SetSharedMaterial(Paint("PimoShadow", Color(0.0f, 0.0f, 0.0f, 0.35f)));

    // The links are set after the component has been added, so they are not available yet in its
    // constructor.
    auto& body = root.AddComponent<MainCharacter>();
    body._animator = &animator;
    body.pimoAnimation = &animation;
    body.pimoAnimTransform = &model.transform();
    body._shadow = &shadow.transform();
    body.helm = &helm;
    body.bike = {&bike};
    body.runCollider = &runCollider;
    body.rollCollider = &rollCollider;
}

// The lane trigger is a box from the ground to height 2. As a trigger it reports overlaps without
// blocking anything, and EntryPointCollider sits on the same object to receive them.
void BuildEntryCollider(GameObject& root) {
    root.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
    root.AddComponent<platform::BoxCollider>(Vector3(1.0f, 2.0f, 1.0f), Vector3(0.0f, 1.0f, 0.0f)).SetIsTrigger(true);
    root.AddComponent<EntryPointCollider>();
}

// Builds the controller's tree from the inside out: camera, lens effects and snow first, then
// CharacterControl, which is given pointers to them.
void BuildPlayerCharacter(GameObject& root) {
    GameObject& lens = root.AddChild("Main Camera");
    lens.SetTag(platform::Camera::kMainCameraTag);
    lens.transform().SetLocalPosition(Vector3(0.0f, HeroPrefabs::kOpeningHeight, HeroPrefabs::kOpeningDepth));
    lens.transform().SetLocalEulerAngles(Vector3(HeroPrefabs::kOpeningPitch, 0.0f, 0.0f));
    auto& camera = lens.AddComponent<platform::Camera>();
    camera.SetFieldOfView(GameCamera::kRestFieldOfView);
    auto& particles = lens.AddComponent<CameraParticle>();
    // Both lens effects share this setup and differ in name, look and colour. The id travels with
    // the system and its object into CameraParticle's list.
    for (auto [id, name] : {std::pair{CameraParticleID::BrackelEmber, "BrackelEmber"},
                            std::pair{CameraParticleID::SpeedFlash, "SpeedFlash"}}) {
        GameObject& effect = lens.AddChild(name);
        effect.transform().SetLocalPosition(Vector3(0.0f, 0.0f, 3.0f));
        auto& system = effect.AddComponent<platform::ParticleSystem>();
        system.emission().rateOverTime = 40.0f;
        // Streaks rushing past the lens on the bike; embers drifting by in the fire world.
        const bool flash = id == CameraParticleID::SpeedFlash;
        EffectLooks::Give(system, flash ? EffectLook::Trail : EffectLook::Sparkle,
                          flash ? EffectLooks::kWhite : EffectLooks::kFire);
        // These settings come after Give, so they have the last word over whatever it sets. Local
        // space makes the particles move with the lens instead of trailing behind it.
        system.look().space = platform::ParticleSimulationSpace::Local;
        system.look().radius = 2.5f;
        // The effect sits 3 units ahead of the lens, and local -z points back at it. At speeds of
        // 4 to 7 a particle flying straight covers that distance in about 0.75 to 0.43 seconds.
        system.look().direction = Vector3(0.0f, 0.0f, -1.0f);
        system.look().coneAngle = 20.0f;
        system.look().startSpeed = platform::MinMaxCurve(4.0f, 7.0f);
        system.look().gravity = 0.0f;
        system.look().startSize = platform::MinMaxCurve(0.05f, 0.12f);
        // Both effects start inactive; the entry added below keeps the object, so it can be
        // activated later.
        effect.SetActive(false);
        particles.particles.push_back({id, &system, &effect});
    }
    auto& follow = lens.AddComponent<GameCamera>();
    follow.gameCamera = &camera;
    follow.cameraParticle = &particles;
    // Repeats the pose given to the lens above, from the same constants, so the camera already
    // stands where its opening scene expects it.
    follow.openingScenePosition = Vector3(0.0f, HeroPrefabs::kOpeningHeight, HeroPrefabs::kOpeningDepth);
    follow.openingSceneRotation = Vector3(HeroPrefabs::kOpeningPitch, 0.0f, 0.0f);

    // Snow hangs under the controller rather than the lens, so it follows the hero's position but
    // not the camera's own tilt.
    GameObject& snow = root.AddChild("Snow");
    snow.transform().SetLocalPosition(Vector3(0.0f, 6.0f, 6.0f));
    auto& flakes = snow.AddComponent<platform::ParticleSystem>();
    flakes.main().startLifetime = 4.0f;
    // With a rate of zero no flakes appear over time until the rate is raised.
    flakes.emission().rateOverTime = 0.0f;
    flakes.velocityOverLifetime().enabled = true;

    RunEffects::Build(root);

    auto& control = root.AddComponent<CharacterControl>();
    control._gameCamera = &follow;
    control._particleSnow = &snow;
    control._laneAndRampLayerMask = platform::LayerMask(CharacterControl::kLandingMask);
    // The track's lane ground is level with the node, so the ground line is 0.
    control._defaultRamp = 0.0f;
}

}  // namespace

// Passes the build functions themselves, keyed by path. The figure's builder is registered here as
// well, so this one call makes both the prefabs and IHeroFigures available.
void HeroPrefabs::Register() {
    platform::Prefabs::Register(std::string(PlayerCharacter), BuildPlayerCharacter);
    platform::Prefabs::Register(std::string(Body), BuildBody);
    platform::Prefabs::Register(std::string(EntryCollider), BuildEntryCollider);
    HeroFigure::RegisterBuilder();
}

}  // namespace pimo
