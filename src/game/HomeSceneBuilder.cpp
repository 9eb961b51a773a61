/*
 * Builds the home scene in code, from coloured primitives placed at fixed coordinates. Build makes
 * the root object, has the garden, the house and the crashed robot hung below it, and adds the
 * objects the opening needs. It then sets up a timeline whose named events mark the crash, the
 * menu fade and the end, and hands pointers to these parts to a MainMenuScene on the same root.
 * Positions are local to that root, so the whole scene moves with it, and many of the numbers
 * depend on one another through the wall constants.
 */
#include "game/HomeSceneBuilder.hpp"

#include <memory>
#include <string>

#include "core/AudioSourceSoundManager.hpp"
#include "core/EffectLooks.hpp"
#include "core/FigurePieces.hpp"
#include "core/WorldPalette.hpp"
#include "game/MainSceneBuilder.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/SequencePlayer.hpp"
#include "platform/animation/Timeline.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "shell/MainMenuScene.hpp"

namespace pimo {

using platform::Color;
using platform::GameObject;
using platform::PrimitiveShape;
using platform::Vector3;
using P = WorldPalette;

namespace {

// A child of `parent` drawn as one coloured primitive.
GameObject& Piece(platform::Scene& scene, GameObject& parent, std::string name, PrimitiveShape shape,
                  const Vector3& size, const Vector3& position, const Color& color,
                  const Vector3& euler = Vector3(0.0f)) {
    // The name is used twice: copied for the object here and moved into the material below, so the
    // object has to be created first. Each piece gets a material of its own, and recolouring one
    // leaves the others alone.
    GameObject& object = scene.CreateObject(name, &parent.transform());
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(euler);
    auto material = std::make_shared<platform::Material>(std::move(name));
    material->SetColor(color);
    object.AddComponent<platform::MeshRenderer>(shape, size).SetSharedMaterial(std::move(material));
    return object;
}

// The walls stand 3.6 high, their front face at local z 1.75.
constexpr float kWallHeight = 3.6f;
// The walls run from x -3.5 to 3.5. The gable and the roof are fitted to this half width, though
// the roof's offsets are plain numbers that do not follow a change.
constexpr float kHalfWidth = 3.5f;
// Smaller z is nearer the hero. With the root at world z 8 the front face stands at 9.75, and what
// sits on the front is placed at kFront minus a little.
constexpr float kFront = 1.75f;
constexpr float kDepth = 5.5f;
// Over the half width of 3.5 the roof rises 3.5 * 0.7 = 2.45, which puts the ridge of the gable at
// 3.6 + 2.45 = 6.05.
constexpr float kPitch = 0.7f;  // roof rise per unit across

void BuildHouse(platform::Scene& scene, GameObject& home) {
    const float centreZ = kFront + kDepth / 2.0f;
    // Sticks out 0.15 past the walls on each side and reaches y 0.4, so the foot of the house
    // shows as a ledge.
    Piece(scene, home, "Plinth", PrimitiveShape::Box, {2.0f * kHalfWidth + 0.3f, 0.4f, kDepth + 0.3f},
          {0.0f, 0.2f, centreZ}, P::kWallTrim);
    Piece(scene, home, "House", PrimitiveShape::Box, {2.0f * kHalfWidth, kWallHeight, kDepth},
          {0.0f, kWallHeight / 2.0f, centreZ}, P::kWall);
    // The gable: a square turned on its corner, squashed to the roof's pitch.
    GameObject& gable = scene.CreateObject("Gable", &home.transform());
    gable.transform().SetLocalPosition({0.0f, kWallHeight, centreZ});
    // The squash sits on this parent and the 45 degree turn on its child, so the turn is applied
    // first. With both on one object the box would be scaled along its own edges and then turned,
    // which gives no pointed gable.
    gable.transform().SetLocalScale({1.0f, kPitch, 1.0f});
    // A square of side 3.5 * 1.41421 = 4.95 has a diagonal of 7, so once turned its corners reach
    // x -3.5 and 3.5, exactly the width of the walls.
    const float side = kHalfWidth * 1.41421f;
    // Its lower half lies inside the walls, well behind their faces, so the walls always cover it.
    Piece(scene, gable, "GableWall", PrimitiveShape::Box, {side, side, kDepth - 1.2f}, Vector3(0.0f), P::kWall,
          {0.0f, 0.0f, 45.0f});
    // Two roof slabs meeting over the gable, reaching past the walls.
    const float slope = 34.99f;  // atan(kPitch)
    // Half a slab, 2.5, covers 2.5 * cos(34.99) = 2.05 across. Centred at x 2.05, its inner end
    // meets the other slab at x 0 and its outer end reaches 4.1, which is 0.6 past the wall. The
    // lift of 1.24 lays its underside on the gable's slope. A new pitch or width needs all of
    // these worked out again.
    const float slab = 5.0f;
    for (const float s : {-1.0f, 1.0f}) {
        // The turn is -s * slope: the right slab turns by -34.99 and falls to the right, the left
        // one by +34.99 and falls to the left.
        Piece(scene, home, s < 0.0f ? "RoofLeft" : "RoofRight", PrimitiveShape::Box, {slab, 0.35f, kDepth + 0.8f},
              {s * 2.05f, kWallHeight + 1.24f, centreZ}, s < 0.0f ? P::kRoof : P::kRoofDark,
              {0.0f, 0.0f, -s * slope});
    }
    Piece(scene, home, "Chimney", PrimitiveShape::Box, {0.7f, 1.8f, 0.7f}, {1.9f, kWallHeight + 2.3f, centreZ + 1.0f},
          P::kChimney);

    // The front: a door with its knob and step, and a framed window each side.
    const float face = kFront - 0.1f;
    // The door spans y 0.2 to 2.5 and so stands on top of the step, which is 0.2 high. Its back
    // lies flush with the wall at z 1.75, and its front at 1.55 clears the plinth, whose front is
    // at 1.6.
    Piece(scene, home, "Door", PrimitiveShape::Box, {1.3f, 2.3f, 0.2f}, {0.0f, 1.35f, face}, P::kDoor);
    Piece(scene, home, "DoorKnob", PrimitiveShape::Sphere, Vector3(0.16f), {0.42f, 1.3f, face - 0.14f}, P::kSign);
    Piece(scene, home, "Step", PrimitiveShape::Box, {1.9f, 0.2f, 0.7f}, {0.0f, 0.1f, kFront - 0.35f}, P::kWallTrim);
    for (const float s : {-1.0f, 1.0f}) {
        const float x = s * 2.1f;
        // Frame, pane and bar come forward in turn, with front faces at z 1.65, 1.59 and 1.54.
        // Equal depths would put two faces in one plane and make them flicker.
        Piece(scene, home, "WindowFrame", PrimitiveShape::Box, {1.5f, 1.3f, 0.12f}, {x, 2.15f, kFront - 0.04f},
              P::kFrame);
        Piece(scene, home, "Window", PrimitiveShape::Box, {1.2f, 1.0f, 0.12f}, {x, 2.15f, kFront - 0.1f}, P::kWindow);
        Piece(scene, home, "WindowBar", PrimitiveShape::Box, {0.1f, 1.0f, 0.06f}, {x, 2.15f, kFront - 0.18f},
              P::kFrame);
        Piece(scene, home, "FlowerBox", PrimitiveShape::Box, {1.5f, 0.3f, 0.4f}, {x, 1.35f, kFront - 0.25f}, P::kDoor);
        for (int k = -1; k <= 1; ++k)
            Piece(scene, home, "Flower", PrimitiveShape::Sphere, Vector3(0.3f), {x + 0.45f * k, 1.6f, kFront - 0.3f},
                  k == 0 ? P::kFlowerYellow : P::kFlowerPink);
    }
}

void BuildGarden(platform::Scene& scene, GameObject& home) {
    // One lawn reaching to the fog, so no edge or seam shows.
    Piece(scene, home, "Ground", PrimitiveShape::Box, {160.0f, 0.1f, 160.0f}, {0.0f, -0.05f, 30.0f}, P::kGrass);
    // Lies from y 0 to 0.02, just over the lawn, whose top is at y 0. In z it runs from -7.5 to
    // 1.7, ending right at the front wall.
    Piece(scene, home, "Path", PrimitiveShape::Box, {1.8f, 0.02f, 9.2f}, {0.0f, 0.01f, -2.9f}, P::kPath);
    // A white fence in front of the house, open at the path.
    for (const float s : {-1.0f, 1.0f}) {
        // Posts stand at 1.4, 2.7, 4.0, 5.3 and 6.6 on each side. The rails, 5.4 long and centred
        // at 4.0, span 1.3 to 6.7 and so cover the outer edges of the end posts. The opening of
        // 2.6 between the sides leaves room for the path, 1.8 wide.
        for (int post = 0; post < 5; ++post)
            Piece(scene, home, "FencePost", PrimitiveShape::Box, {0.18f, 1.0f, 0.18f},
                  {s * (1.4f + 1.3f * post), 0.5f, -0.6f}, P::kFence);
        for (const float y : {0.45f, 0.8f})
            Piece(scene, home, "FenceRail", PrimitiveShape::Box, {5.4f, 0.12f, 0.08f}, {s * 4.0f, y, -0.6f},
                  P::kFence);
    }
    // Trees either side, bushes by the fence, a rock on the lawn.
    for (const float s : {-1.0f, 1.0f}) {
        const float x = s * 7.0f;
        Piece(scene, home, "Trunk", PrimitiveShape::Cylinder, {0.55f, 2.2f, 0.55f}, {x, 1.1f, 3.5f}, P::kTrunk);
        Piece(scene, home, "Leaves", PrimitiveShape::Sphere, {2.8f, 2.6f, 2.8f}, {x, 3.2f, 3.5f}, P::kLeaves);
        // The upper ball is shifted by -s * 0.3, towards the house on both sides, so the two trees
        // mirror each other.
        Piece(scene, home, "LeavesTop", PrimitiveShape::Sphere, {1.7f, 1.6f, 1.7f}, {x - s * 0.3f, 4.3f, 3.1f},
              P::kLeavesLight);
        Piece(scene, home, "Bush", PrimitiveShape::Sphere, {1.3f, 0.9f, 1.1f}, {s * 4.6f, 0.4f, 0.3f},
              P::kLeavesLight);
        Piece(scene, home, "Bush", PrimitiveShape::Sphere, {1.0f, 0.7f, 0.9f}, {s * 3.6f, 0.3f, 0.5f}, P::kLeaves);
    }
    Piece(scene, home, "Rock", PrimitiveShape::Sphere, {0.9f, 0.5f, 0.7f}, {-3.2f, 0.15f, -4.5f}, P::kRock);
    // Odd flowers are set back to z -3.6 and even ones stay at -3.0, which makes a zigzag of
    // alternating colours.
    for (int k = 0; k < 4; ++k)
        Piece(scene, home, "Flower", PrimitiveShape::Sphere, Vector3(0.22f),
              {1.3f + 0.35f * k, 0.12f, -3.0f - 0.6f * (k % 2)}, k % 2 ? P::kFlowerYellow : P::kFlowerPink);
}

// The robot that crashed into the house in the opening, sitting dazed among the debris (cleared with it):
// "Robot" with "Body", "Head" ("Antenna", "AntennaTip", "LeftEye", "RightEye"), "LeftArm", "RightArm",
// "LeftLeg", "RightLeg".
void BuildCrashedRobot(GameObject& parent, const Vector3& at) {
    constexpr Color kMetal = Color::FromBytes(150, 166, 196);
    constexpr Color kDark = Color::FromBytes(80, 90, 116);
    constexpr Color kGlow = Color::FromBytes(255, 214, 70);
    GameObject& robot = parent.AddChild("Robot");
    robot.transform().SetLocalPosition(at);
    // The robot's front is its +z side, where the panel and eyes sit. Turned by 200 degrees it
    // looks away from the house, roughly towards the hero, and the 12 degrees make it lean.
    robot.transform().SetLocalEulerAngles(Vector3(0.0f, 200.0f, 12.0f));
    using F = FigurePieces;
    F::Add(robot, "Body", PrimitiveShape::Box, {0.7f, 0.7f, 0.5f}, {0.0f, 0.55f, 0.0f}, kMetal);
    F::Add(robot, "Panel", PrimitiveShape::Box, {0.36f, 0.24f, 0.04f}, {0.0f, 0.6f, 0.26f}, kDark);
    // Kept as the parent of the antenna and eyes, which then share the head's tilt; their
    // positions are measured from the head, not from the robot.
    GameObject& head = F::Add(robot, "Head", PrimitiveShape::Box, {0.56f, 0.44f, 0.46f}, {0.05f, 1.14f, 0.0f}, kMetal,
                              {0.0f, 0.0f, -14.0f});
    F::Add(head, "Antenna", PrimitiveShape::Cylinder, {0.05f, 0.3f, 0.05f}, {0.0f, 0.36f, 0.0f}, kDark,
           {0.0f, 0.0f, 30.0f});
    F::Add(head, "AntennaTip", PrimitiveShape::Sphere, {0.12f, 0.12f, 0.12f}, {-0.1f, 0.5f, 0.0f}, kGlow);
    for (const float side : {-1.0f, 1.0f}) {
        F::Add(head, side < 0.0f ? "LeftEye" : "RightEye", PrimitiveShape::Sphere, {0.12f, 0.12f, 0.06f},
               {0.13f * side, 0.02f, 0.23f}, kGlow);
        F::Add(robot, side < 0.0f ? "LeftArm" : "RightArm", PrimitiveShape::Capsule, {0.16f, 0.5f, 0.16f},
               {0.46f * side, 0.6f, 0.05f}, kDark, {30.0f, 0.0f, 40.0f * side});
        F::Add(robot, side < 0.0f ? "LeftLeg" : "RightLeg", PrimitiveShape::Capsule, {0.2f, 0.5f, 0.2f},
               {0.2f * side, 0.18f, 0.3f}, kDark, {80.0f, 0.0f, 0.0f});
    }
}

}  // namespace

GameObject& HomeSceneBuilder::Build(platform::Scene& scene, AudioSourceSoundManager* sound) {
    // The sky fades from deep blue overhead into the fog colour at the horizon.
    platform::RenderSettings::SetSkyColor(P::kSkyTop);

    GameObject& house = scene.CreateObject("QuillonHouse");
    house.transform().SetPosition(Vector3(0.0f, 0.0f, kHouseDistance));
    BuildGarden(scene, house);
    BuildHouse(scene, house);
    auto child = [&](const char* name) -> GameObject& { return scene.CreateObject(name, &house.transform()); };

    GameObject& opcamera = child("OpeningCamera");
    GameObject& pimoAnim = child("PimoOpening");
    GameObject& ghost = child("Ghost");
    // What the robot's crash left by the door: a plank and a few stones, cleared after the opening.
    GameObject& door = Piece(scene, house, "CleanDoor", PrimitiveShape::Box, {0.3f, 1.6f, 0.12f},
                             {-1.1f, 0.75f, kFront - 0.5f}, P::kTrunk, {0.0f, 15.0f, 24.0f});
    // Groups the stones and the robot, so switching off or removing this one object clears both.
    GameObject& wall = child("CleanWall");
    for (int k = 0; k < 3; ++k)
        Piece(scene, wall, "Stone", PrimitiveShape::Sphere, Vector3(0.28f - 0.05f * k),
              {1.0f + 0.3f * k, 0.12f, kFront - 0.6f - 0.2f * k}, P::kRock);
    BuildCrashedRobot(wall, Vector3(0.3f, 0.0f, kFront - 1.1f));
    GameObject& snow = child("Xmas_VFX");
    auto& flakes = snow.AddComponent<platform::ParticleSystem>();
    // 150 flakes a second living 4 seconds make about 600 at once, just under the cap of 640.
    // Raising the rate or the lifetime alone would run into the cap and leave gaps in the
    // snowfall.
    flakes.emission().rateOverTime = 150.0f;
    // Soft white flakes drifting down over the garden.
    EffectLooks::Give(flakes, EffectLook::Trail, EffectLooks::kWhite);
    flakes.look().additive = false;
    flakes.look().radius = 12.0f;
    flakes.look().startSize = platform::MinMaxCurve(0.08f, 0.18f);
    flakes.look().startSpeed = platform::MinMaxCurve(0.2f, 0.6f);
    flakes.look().gravity = 0.3f;
    flakes.look().drag = 0.8f;
    // The alpha rises over the first 15 percent of the 4 seconds, 0.6 s, and falls over the last
    // 15, so flakes do not pop in or out.
    flakes.look().colorOverLifetime = platform::ParticleGradient{{0.0f, platform::Color::White.WithAlpha(0.0f)},
                                                                 {0.15f, platform::Color::White},
                                                                 {0.85f, platform::Color::White},
                                                                 {1.0f, platform::Color::White.WithAlpha(0.0f)}};
    flakes.look().sizeOverLifetime = platform::ParticleCurve{};
    flakes.main().startLifetime = 4.0f;
    flakes.main().maxParticles = 640;
    // The snow is built but starts switched off; the scene component receives it as xmasVfx.
    snow.SetActive(false);
    auto& animator = pimoAnim.AddComponent<platform::Animator>();

    // The timeline is as long as the time of its last event, so "OpeningAnimationFinished" falls
    // on its very end. The event names are plain strings and have to match what their receiver
    // listens for.
    auto opening = std::make_shared<platform::Timeline>("Opening", MainSceneBuilder::kOpeningDuration);
    opening->AddEvent(MainSceneBuilder::kCrashAt, "PlayCrashingSound");
    opening->AddEvent(MainSceneBuilder::kFadeInAt, "FadeInMenu");
    opening->AddEvent(MainSceneBuilder::kOpeningDuration, "OpeningAnimationFinished");
    auto& player = house.AddComponent<platform::SequencePlayer>(opening);

    auto& scene3d = house.AddComponent<MainMenuScene>();
    // Filled once the objects exist. The scene tree owns them, and the struct carries only plain
    // pointers to them.
    MainMenuScene::Parts parts;
    parts.houseAnimator = &player;
    parts.opcamera = &opcamera;
    parts.pimoAnim = &pimoAnim;
    parts.ghost = &ghost;
    parts.cleanDoor = &door;
    parts.cleanWall = &wall;
    parts.xmasVfx = &snow;
    parts.animator = &animator;
    parts.soundManager = sound;
    scene3d.SetParts(parts);
    return house;
}

}  // namespace pimo
