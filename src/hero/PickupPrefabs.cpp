/*
 * Builds the pickups out of coloured primitive shapes and registers one builder per prefab name. A
 * builder receives the root object, adds the item's component, hangs the shapes below it and
 * points the component's fields at the parts it will drive later. Shape, AddShadow and Effect do
 * the steps the builders share. Parts meant to appear during play, such as the task models, the
 * launcher and the kick marker, are created switched off. The Gasing loads another prefab of this
 * set by name, so that name has to be registered before one is built.
 */
#include "hero/PickupPrefabs.hpp"

#include <memory>
#include <string>

#include "core/EffectLooks.hpp"
#include "core/FigurePieces.hpp"
#include "core/WorldPalette.hpp"
#include "hero/Coin.hpp"
#include "hero/DailyTaskItem.hpp"
#include "hero/EffectCannon.hpp"
#include "hero/FriendshipPowerUpBrumo.hpp"
#include "hero/FriendshipPowerUpLulo.hpp"
#include "hero/FriendshipPowerUpNessa.hpp"
#include "hero/FriendshipPowerUpZeph.hpp"
#include "hero/GachaCoinItem.hpp"
#include "hero/LootBoxItem.hpp"
#include "hero/PowerBall.hpp"
#include "hero/PowerBike.hpp"
#include "hero/PowerHelmet.hpp"
#include "hero/PowerMagnet.hpp"
#include "hero/PowerUpZephClone.hpp"
#include "hero/ZephClone.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveShape;
using platform::Vector3;

namespace {

// Each pickup's own colours, so a coin, a helmet and a friend's item never look alike.
constexpr Color kCoinRim = Color::FromBytes(230, 160, 20);
constexpr Color kGachaStar = Color::FromBytes(255, 255, 255);
constexpr Color kLootBoxRibbon = Color::FromBytes(255, 230, 90);
constexpr Color kBikeFrame = Color::FromBytes(230, 50, 50);
constexpr Color kTyre = Color::FromBytes(40, 40, 48);
constexpr Color kMagnetRed = Color::FromBytes(220, 40, 60);
constexpr Color kMagnetTip = Color::FromBytes(220, 226, 236);
constexpr Color kShoes = Color::FromBytes(80, 210, 120);   // Nessa
constexpr Color kSole = Color::FromBytes(255, 255, 255);
constexpr Color kTop = Color::FromBytes(40, 190, 190);     // Zeph
constexpr Color kTopBand = Color::FromBytes(255, 120, 40);
constexpr Color kJetpack = Color::FromBytes(255, 150, 30); // Brumo
constexpr Color kFlame = Color::FromBytes(255, 230, 80);
constexpr Color kBlaster = Color::FromBytes(160, 100, 230); // Lulo
constexpr Color kBarrel = Color::FromBytes(70, 70, 90);
constexpr Color kHelmet = Color::FromBytes(40, 110, 230);
constexpr Color kVisor = Color::FromBytes(190, 230, 255);
constexpr Color kBall = Color::FromBytes(255, 255, 255);
constexpr Color kBallPatch = Color::FromBytes(30, 30, 30);
// The fourth byte is the opacity: 90 of 255, about 35 percent, lets the ground show through.
constexpr Color kShadow = Color::FromBytes(0, 0, 0, 90);
// At 200 of 255 the clone is about 78 percent opaque, which sets it apart from the solid hero.
constexpr Color kClone = Color::FromBytes(80, 220, 220, 200);

// Takes size before position, both as plain vectors, so swapped arguments still compile. The
// angles are in degrees. The returned part lets a builder switch it off or keep a pointer to it.
GameObject& Shape(GameObject& parent, std::string name, PrimitiveShape shape, const Vector3& size,
                  const Vector3& position, const Color& color, const Vector3& euler = Vector3(0.0f)) {
    return FigurePieces::Add(parent, std::move(name), shape, size, position, color, euler);
}

// A flat dark disc that the pickup places on the ground below it.
GameObject* AddShadow(GameObject& root) {
    // The offset of one unit below the root is just a starting place. The caller has to store the
    // pointer in shadowSprite, or the item cannot move the disc.
    return &Shape(root, "Shadow", PrimitiveShape::Cylinder, {1.1f, 0.02f, 1.1f}, {0.0f, -1.0f, 0.0f}, kShadow);
}

// Obstacles are on the default layer; rays that meet anything else there are ignored by the powers.
constexpr platform::LayerMask kObstacleLayers = platform::LayerMask::FromLayers({platform::Layers::Default});

void BuildCoin(GameObject& root) {
    root.AddComponent<Coin>();
    Shape(root, "Disc", PrimitiveShape::Cylinder, {0.8f, 0.12f, 0.8f}, Vector3(0.0f), WorldPalette::kCoin);
    // The rim is the narrower cylinder, 0.5 across in a disc of 0.8. It is a little thicker, 0.14
    // against 0.12, so it stands out of both faces instead of lying hidden inside.
    Shape(root, "Rim", PrimitiveShape::Cylinder, {0.5f, 0.14f, 0.5f}, Vector3(0.0f), kCoinRim);
}

void BuildGachaCoin(GameObject& root) {
    auto& item = root.AddComponent<GachaCoinItem>();
    // A cylinder's axis points up; a quarter turn about x lays it along z, so the coin stands on
    // edge with its face to the front.
    Shape(root, "Disc", PrimitiveShape::Cylinder, {1.0f, 0.16f, 1.0f}, Vector3(0.0f), WorldPalette::kGachaCoin,
          {90.0f, 0.0f, 0.0f});
    // Shifted to -0.1 in z with a depth of 0.2, the star reaches from the disc's middle to -0.2
    // and so shows on that one side.
    Shape(root, "Star", PrimitiveShape::Sphere, {0.36f, 0.36f, 0.2f}, Vector3(0.0f, 0.0f, -0.1f), kGachaStar);
    item.shadowSprite = AddShadow(root);
}

void BuildLootBox(GameObject& root) {
    auto& item = root.AddComponent<LootBoxItem>();
    Shape(root, "Box", PrimitiveShape::Box, {0.9f, 0.8f, 0.9f}, Vector3(0.0f), WorldPalette::kItem);
    // The ribbon is 0.04 larger than the box in height and depth, so it stands out by 0.02 at top,
    // bottom, front and back. Equal sizes would put the faces in one plane and make them flicker.
    Shape(root, "Ribbon", PrimitiveShape::Box, {0.2f, 0.84f, 0.94f}, Vector3(0.0f), kLootBoxRibbon);
    Shape(root, "Bow", PrimitiveShape::Sphere, {0.34f, 0.2f, 0.34f}, Vector3(0.0f, 0.46f, 0.0f), kLootBoxRibbon);
    item.shadowSprite = AddShadow(root);
}

void BuildDailyTaskItem(GameObject& root) {
    auto& item = root.AddComponent<DailyTaskItem>();
    struct Look {
        DailyTaskType type;
        const char* name;
        PrimitiveShape shape;
        Vector3 size;
        Color color;
    };
    // One row per kind of task item. A new kind needs a row here, or the item has no model to show
    // for it.
    const Look looks[] = {
        {DailyTaskType::ItemComicBook, "ComicBook", PrimitiveShape::Box, {0.8f, 1.0f, 0.16f}, Color::FromBytes(240, 80, 80)},
        {DailyTaskType::ItemWateringCan, "WateringCan", PrimitiveShape::Cylinder, {0.6f, 0.8f, 0.6f}, Color::FromBytes(90, 170, 90)},
        {DailyTaskType::ItemGoggle, "Goggle", PrimitiveShape::Capsule, {0.9f, 0.35f, 0.3f}, Color::FromBytes(60, 60, 80)},
        {DailyTaskType::ItemFrisbee, "Frisbee", PrimitiveShape::Cylinder, {0.9f, 0.1f, 0.9f}, Color::FromBytes(255, 90, 200)},
        {DailyTaskType::ItemBowl, "Bowl", PrimitiveShape::Sphere, {0.9f, 0.4f, 0.9f}, Color::FromBytes(250, 240, 220)},
        {DailyTaskType::ItemShuriken, "Shuriken", PrimitiveShape::Box, {0.8f, 0.8f, 0.08f}, Color::FromBytes(120, 130, 150)},
    };
    for (const Look& look : looks) {
        GameObject& model = Shape(root, look.name, look.shape, look.size, Vector3(0.0f), look.color);
        // All the models sit at the same spot, so they start hidden; the type stored beside each
        // pointer lets the item find the one to show.
        model.SetActive(false);
        item.itemModels.push_back({look.type, &model});
    }
    item.shadowSprite = AddShadow(root);
}

void BuildBike(GameObject& root) {
    auto& item = root.AddComponent<PowerBike>();
    Shape(root, "Frame", PrimitiveShape::Box, {0.2f, 0.4f, 1.1f}, Vector3(0.0f, 0.1f, 0.0f), kBikeFrame);
    // The quarter turn about z lays the wheel's axle across the bike, along x, so that it rolls
    // forward along z.
    Shape(root, "FrontWheel", PrimitiveShape::Cylinder, {0.6f, 0.12f, 0.6f}, {0.0f, -0.2f, 0.5f}, kTyre, {0.0f, 0.0f, 90.0f});
    Shape(root, "BackWheel", PrimitiveShape::Cylinder, {0.6f, 0.12f, 0.6f}, {0.0f, -0.2f, -0.5f}, kTyre, {0.0f, 0.0f, 90.0f});
    Shape(root, "Bars", PrimitiveShape::Box, {0.7f, 0.08f, 0.08f}, {0.0f, 0.45f, 0.45f}, kTyre);
    item.shadowSprite = AddShadow(root);
}

void BuildMagnet(GameObject& root) {
    auto& item = root.AddComponent<PowerMagnet>();
    Shape(root, "Bend", PrimitiveShape::Box, {0.9f, 0.25f, 0.3f}, Vector3(0.0f, -0.3f, 0.0f), kMagnetRed);
    // Bend and arms form a U open at the top. The arms' outer sides lie at 0.32 + 0.125 = 0.445,
    // just within the bend's half width of 0.45.
    Shape(root, "LeftArm", PrimitiveShape::Box, {0.25f, 0.7f, 0.3f}, Vector3(-0.32f, 0.1f, 0.0f), kMagnetRed);
    Shape(root, "RightArm", PrimitiveShape::Box, {0.25f, 0.7f, 0.3f}, Vector3(0.32f, 0.1f, 0.0f), kMagnetRed);
    // The tip spans heights 0.4 to 0.6 and the arm ends at 0.45, so they overlap. Being 0.01 wider
    // and 0.02 deeper, the tip covers the red there.
    Shape(root, "LeftTip", PrimitiveShape::Box, {0.26f, 0.2f, 0.32f}, Vector3(-0.32f, 0.5f, 0.0f), kMagnetTip);
    Shape(root, "RightTip", PrimitiveShape::Box, {0.26f, 0.2f, 0.32f}, Vector3(0.32f, 0.5f, 0.0f), kMagnetTip);
    // An ordinary sphere, about 20 percent opaque, serves as the effect: powerUpParticle holds
    // game objects, not particle systems.
    GameObject& glow = Shape(root, "Glow", PrimitiveShape::Sphere, {1.4f, 1.4f, 1.4f}, Vector3(0.0f), Color::FromBytes(255, 80, 120, 50));
    item.powerUpParticle.push_back(&glow);
    item.shadowSprite = AddShadow(root);
}

void BuildShoes(GameObject& root) {
    auto& item = root.AddComponent<FriendshipPowerUpNessa>();
    Shape(root, "LeftShoe", PrimitiveShape::Capsule, {0.32f, 0.3f, 0.7f}, {-0.22f, 0.0f, 0.0f}, kShoes, {90.0f, 0.0f, 0.0f});
    Shape(root, "RightShoe", PrimitiveShape::Capsule, {0.32f, 0.3f, 0.7f}, {0.22f, 0.0f, 0.0f}, kShoes, {90.0f, 0.0f, 0.0f});
    // Soles 0.34 wide at 0.22 to either side of the middle leave a gap of 0.1 between the shoes.
    Shape(root, "LeftSole", PrimitiveShape::Box, {0.34f, 0.08f, 0.7f}, {-0.22f, -0.17f, 0.0f}, kSole);
    Shape(root, "RightSole", PrimitiveShape::Box, {0.34f, 0.08f, 0.7f}, {0.22f, -0.17f, 0.0f}, kSole);
    item.shadowSprite = AddShadow(root);
}

// No pickup of its own but the template that BuildGasing hands to its item, hence no shadow disc.
// The visible body and head hang from the root, beside "Model", which carries just its component.
void BuildCloneTemplate(GameObject& root) {
    root.AddComponent<ZephClone>();
    Shape(root, "Body", PrimitiveShape::Capsule, {0.7f, 1.2f, 0.6f}, {0.0f, 0.8f, 0.0f}, kClone);
    Shape(root, "Head", PrimitiveShape::Sphere, {0.6f, 0.6f, 0.6f}, {0.0f, 1.6f, 0.0f}, kClone);
    GameObject& model = root.AddChild("Model");
    model.AddComponent<PowerUpZephClone>();
}

void BuildGasing(GameObject& root) {
    auto& item = root.AddComponent<FriendshipPowerUpZeph>();
    Shape(root, "Top", PrimitiveShape::Sphere, {0.9f, 0.6f, 0.9f}, Vector3(0.0f), kTop);
    Shape(root, "Band", PrimitiveShape::Cylinder, {0.95f, 0.1f, 0.95f}, Vector3(0.0f), kTopBand);
    Shape(root, "Tip", PrimitiveShape::Cylinder, {0.12f, 0.4f, 0.12f}, Vector3(0.0f, -0.4f, 0.0f), kTopBand);
    // Fetched by name while a Gasing is being built, so the clone's builder must be registered by
    // then; Register lists it directly before this one.
    item.cloneTemplate = platform::Prefabs::Load(PickupPrefabs::ZephClone);
    item.attackRange = 6.0f;
    item.attackTargetLayers = kObstacleLayers;
    item.shadowSprite = AddShadow(root);
}

void BuildJetpack(GameObject& root) {
    auto& item = root.AddComponent<FriendshipPowerUpBrumo>();
    Shape(root, "LeftTank", PrimitiveShape::Capsule, {0.35f, 0.9f, 0.35f}, {-0.22f, 0.0f, 0.0f}, kJetpack);
    Shape(root, "RightTank", PrimitiveShape::Capsule, {0.35f, 0.9f, 0.35f}, {0.22f, 0.0f, 0.0f}, kJetpack);
    // Each flame shares its tank's x, so moving a tank sideways means moving its flame as well.
    Shape(root, "LeftFlame", PrimitiveShape::Sphere, {0.22f, 0.35f, 0.22f}, {-0.22f, -0.6f, 0.0f}, kFlame);
    Shape(root, "RightFlame", PrimitiveShape::Sphere, {0.22f, 0.35f, 0.22f}, {0.22f, -0.6f, 0.0f}, kFlame);
    item.shadowSprite = AddShadow(root);
}

void BuildCoinBlaster(GameObject& root) {
    auto& item = root.AddComponent<FriendshipPowerUpLulo>();
    Shape(root, "Body", PrimitiveShape::Box, {0.6f, 0.5f, 0.8f}, Vector3(0.0f), kBlaster);
    Shape(root, "Barrel", PrimitiveShape::Cylinder, {0.25f, 0.5f, 0.25f}, {0.0f, 0.1f, 0.55f}, kBarrel, {90.0f, 0.0f, 0.0f});
    // Five times the reach of the Gasing's 6, against the same obstacle layers.
    item.attackRange = 30.0f;
    item.attackTargetLayers = kObstacleLayers;
    item.shadowSprite = AddShadow(root);

    // Kept apart from the pickup's own body so that the two can be shown and hidden independently.
    GameObject& launcher = root.AddChild("Launcher");
    Shape(launcher, "Tube", PrimitiveShape::Cylinder, {0.3f, 0.9f, 0.3f}, {0.6f, -0.5f, 1.2f}, kBlaster, {90.0f, 0.0f, 0.0f});
    GameObject& muzzle = launcher.AddChild("Muzzle");
    // Same x and y as the tube and 0.5 further along z than its centre, so shots start in line
    // with the barrel. Moving the tube means moving this too.
    muzzle.transform().SetLocalPosition({0.6f, -0.5f, 1.7f});
    auto& cannon = muzzle.AddComponent<EffectCannon>();
    for (int i = 0; i < 3; ++i) {
        GameObject& shot = Shape(muzzle, "Projectile" + std::to_string(i), PrimitiveShape::Sphere, {0.3f, 0.3f, 0.3f},
                                 Vector3(0.0f), WorldPalette::kCoin);
        // The three shots rest hidden at the muzzle, and the cannon is given them as a ready set,
        // so the list must be filled here before it can fire.
        shot.SetActive(false);
        cannon.projectiles.push_back(&shot);
    }
    // Switching off the parent also keeps the muzzle, the cannon and the shots below it inactive
    // until the launcher is shown.
    launcher.SetActive(false);
    item.launcher = &launcher;
    item.particlesEffect = &cannon;
}

void BuildHelmet(GameObject& root) {
    root.AddComponent<PowerHelmet>();
    Shape(root, "Dome", PrimitiveShape::Sphere, {0.9f, 0.7f, 0.9f}, Vector3(0.0f), kHelmet);
    // The visor reaches to 0.42 + 0.05 = 0.47 in z, past the dome's 0.45, so it is not swallowed
    // by the sphere.
    Shape(root, "Visor", PrimitiveShape::Box, {0.7f, 0.18f, 0.1f}, {0.0f, -0.05f, 0.42f}, kVisor);
    Shape(root, "Brim", PrimitiveShape::Cylinder, {1.0f, 0.06f, 1.0f}, {0.0f, -0.28f, 0.0f}, kHelmet);
}

// A particle effect under `parent`, off until played.
// `rate` per second, or with no rate a burst of `burst` at each play.
platform::ParticleSystem& Effect(GameObject& parent, const char* name, float rate, int burst, bool loop, EffectLook look,
                                 const platform::Color& tint) {
    GameObject& object = parent.AddChild(name);
    auto& system = object.AddComponent<platform::ParticleSystem>();
    system.main().loop = loop;
    system.main().duration = 1.0f;
    // The effects belong to moments such as the kick or the impact; playing on awake would set
    // them off as soon as the ball appears.
    system.main().playOnAwake = false;
    EffectLooks::Give(system, look, tint);
    // Rate and burst come after the look, so they hold whatever emission the look may bring. The
    // trail passes 30 and 0 for a steady stream, the kick 0 and 12 for a single puff.
    system.emission().rateOverTime = rate;
    if (burst > 0) EffectLooks::SetBurst(system, burst);
    return system;
}

void BuildPowerBall(GameObject& root) {
    auto& ball = root.AddComponent<PowerBall>();
    Shape(root, "Ball", PrimitiveShape::Sphere, Vector3(0.9f), Vector3(0.0f), kBall);
    // The patch centres lie about 0.42 from the ball's middle, a little inside its radius of 0.45,
    // so spheres of radius 0.15 bulge out by about 0.12 and show as round spots.
    for (const Vector3& at : {Vector3(0.0f, 0.0f, 0.42f), Vector3(0.36f, 0.2f, -0.12f), Vector3(-0.36f, 0.2f, -0.12f),
                              Vector3(0.0f, -0.42f, 0.0f)})
        Shape(root, "Patch", PrimitiveShape::Sphere, Vector3(0.3f), at, kBallPatch);
    // A bobbing marker above the ball while it waits for a kick.
    GameObject& instruction = Shape(root, "KickMarker", PrimitiveShape::Cylinder, {0.5f, 0.1f, 0.5f},
                                    Vector3(0.0f, 1.4f, 0.0f), WorldPalette::kCoin);
    instruction.SetActive(false);
    ball.instructionUI = &instruction;
    ball.trailParticle = &Effect(root, "Trail", 30.0f, 0, true, EffectLook::Trail, EffectLooks::kGold);
    ball.psKick = &Effect(root, "Kick", 0.0f, 12, false, EffectLook::Dust, EffectLooks::kDust);
    // The hit on the boss: stars and a hot blow.
    ball.impactParticle = &Effect(root, "Impact", 0.0f, 16, false, EffectLook::Sparkle, EffectLooks::kGold);
    ball.psImpact2 = &Effect(root, "Impact2", 0.0f, 12, false, EffectLook::Fire, EffectLooks::kFire);
    // Over the flight t runs from 1 at the kick to 0 at the boss: a sideways
    // sway and an arc, both zero at the two ends.
    ball.horizontalCurve = platform::AnimationCurve({{0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.0f, -2.0f}});
    // A key holds time, value and the slopes before and after it. With 12 at the ends and a flat
    // peak of 3, the arc follows 12t(1-t), the parabola of a throw: at t 0.25 it gives 2.25. Being
    // symmetric, it reads the same with t running backwards.
    ball.verticalCurve = platform::AnimationCurve({{0.0f, 0.0f, 12.0f, 12.0f}, {0.5f, 3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -12.0f, -12.0f}});
    ball.shadowSprite = AddShadow(root);
}

}  // namespace

// Has to run before a pickup is loaded by name; a builder left out here stays unreachable, being
// local to these sources.
void PickupPrefabs::Register() {
    // Inside this function Coin, ZephClone and the like mean the name constants of PickupPrefabs,
    // while in the builders above the same words mean the component classes.
    platform::Prefabs::Register(std::string(Coin), BuildCoin);
    platform::Prefabs::Register(std::string(GachaCoin), BuildGachaCoin);
    platform::Prefabs::Register(std::string(LootBox), BuildLootBox);
    platform::Prefabs::Register(std::string(DailyTaskItem), BuildDailyTaskItem);
    platform::Prefabs::Register(std::string(Bike), BuildBike);
    platform::Prefabs::Register(std::string(Magnet), BuildMagnet);
    platform::Prefabs::Register(std::string(Shoes), BuildShoes);
    platform::Prefabs::Register(std::string(ZephClone), BuildCloneTemplate);
    platform::Prefabs::Register(std::string(Gasing), BuildGasing);
    platform::Prefabs::Register(std::string(Jetpack), BuildJetpack);
    platform::Prefabs::Register(std::string(CoinBlaster), BuildCoinBlaster);
    platform::Prefabs::Register(std::string(Helmet), BuildHelmet);
    platform::Prefabs::Register(std::string(PowerBall), BuildPowerBall);
}

}  // namespace pimo
