/*
 * Builds vehicles, rides and roads out of coloured primitive shapes and registers a builder for
 * each under its resource path. Register ties each ride to a row of the vehicle table, and each
 * builder fills the root object it is given. Previews and rides share BuildVehicle, so a vehicle
 * looks the same in both. While a ride is being built, pointers to its parts are stored in its
 * SuperCarAnimation.
 */
#include "economy/SuperCarPrefabs.hpp"

#include <memory>
#include <string>

#include "core/Paths.hpp"
#include "core/WorldPalette.hpp"
#include "economy/SuperCarAnimation.hpp"
#include "economy/SuperCarPath.hpp"
#include "economy/SuperCarUI3D.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/math/Color.hpp"
#include "platform/render/Camera.hpp"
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

// The look of one vehicle kind.
struct VehicleStyle {
    // The last part of the preview's resource path. kRides and the vehicle rows that SuperCarUI3D
    // reads must spell it the same way to reach this style.
    const char* kind;
    Color body;
    Color trim;
    // The parts and the rider are placed along z at fractions of this, while widths and heights
    // are the same for both kinds.
    float length;  // world units along +z
};

constexpr VehicleStyle kVehicles[] = {
    {"supercar", Color::FromBytes(236, 62, 58), Color::FromBytes(255, 214, 64), 4.2f},
    {"kart", Color::FromBytes(64, 150, 255), Color::FromBytes(255, 255, 255), 3.0f},
};

// The built-in rides: (animation name, vehicle kind). Two rides share the super car.
constexpr std::pair<const char*, const char*> kRides[] = {
    {"SuperCarRide", "supercar"}, {"SuperCarRideSunset", "supercar"}, {"KartRide", "kart"}};

// Each piece gets a material of its own, so recolouring one leaves the others alone. AddChild has
// to read the name before it is moved into the material. The renderer is returned so that a caller
// can keep it or reach the new object through it.
platform::Renderer& Paint(GameObject& parent, std::string name, PrimitiveShape shape, const Vector3& at,
                          const Vector3& size, const Color& color) {
    GameObject& piece = parent.AddChild(name);
    piece.transform().SetLocalPosition(at);
    auto material = std::make_shared<platform::Material>(std::move(name));
    material->SetColor(color);
    auto& renderer = piece.AddComponent<platform::MeshRenderer>(shape, size);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// Body, cabin, stripe and four wheels, facing +z with the wheels on y = 0.
void BuildVehicle(GameObject& root, const VehicleStyle& style) {
    const float l = style.length;
    // The body spans y = 0.35 to 1.05: its centre at 0.7, plus and minus half its height.
    Paint(root, "Body", PrimitiveShape::Box, Vector3(0.0f, 0.7f, 0.0f), Vector3(2.0f, 0.7f, l), style.body);
    // An open top: the windscreen before the driver's seat.
    Paint(root, "Windscreen", PrimitiveShape::Box, Vector3(0.0f, 1.3f, 0.22f * l), Vector3(1.7f, 0.55f, 0.08f),
          Color::FromBytes(170, 220, 255));
    Paint(root, "Seat", PrimitiveShape::Box, Vector3(0.0f, 1.15f, -0.2f * l), Vector3(1.2f, 0.5f, 0.3f),
          Color::FromBytes(60, 56, 72));
    // At 0.02 thick and centred on 1.06, the stripe rests on the body's top at 1.05. On the super
    // car it runs from z = 1.18 to 2.02, just short of the nose at 2.1.
    Paint(root, "Stripe", PrimitiveShape::Box, Vector3(0.0f, 1.06f, 0.38f * l), Vector3(0.4f, 0.02f, 0.2f * l),
          style.trim);
    const float x = 1.05f;
    // The axles follow the length: 1.43 from the middle on the super car, 1.02 on the kart.
    const float z = 0.34f * l;
    int n = 0;
    for (float side : {-1.0f, 1.0f})
        for (float end : {-1.0f, 1.0f}) {
            // The names run Wheel1 to Wheel4: rear left, front left, rear right, front right, with
            // -x as left. A wheel 0.8 across with its centre at 0.4 just touches the ground.
            GameObject& wheel = Paint(root, "Wheel" + std::to_string(++n), PrimitiveShape::Cylinder,
                                      Vector3(side * x, 0.4f, end * z), Vector3(0.8f, 0.3f, 0.8f),
                                      Color::FromBytes(40, 44, 56))
                                    .gameObject();
            // A quarter turn about z lays the upright cylinder on its side, so its axis runs along
            // x as an axle does.
            wheel.transform().SetLocalRotation(platform::Euler(0.0f, 0.0f, 90.0f));
        }
}

// The controller is built on the first call and then shared by the rides, so a change to it
// reaches all of them.
platform::RuntimeAnimatorControllerPtr RideAnimations() {
    static const platform::RuntimeAnimatorControllerPtr controller = [] {
        auto c = std::make_shared<platform::RuntimeAnimatorController>("SuperCarRide");
        platform::AnimatorLayer& base = c->AddLayer("Base");
        // The state's length and its event's time come from the same constant, so the event stays
        // at the very end if the ride is made longer or shorter.
        base.AddState("Ride", SuperCarAnimation::kRideSeconds, false)
            .AddEvent(SuperCarAnimation::kRideSeconds, "OnAnimationFinished");
        return platform::RuntimeAnimatorControllerPtr(std::move(c));
    }();
    return controller;
}

void BuildRide(GameObject& root, const VehicleStyle& style) {
    auto& ride = root.AddComponent<SuperCarAnimation>();
    root.AddComponent<platform::Animator>(RideAnimations());
    ride.engineSound = platform::AudioClip::Load("Sound/SFX/stage_ambrel_car_accelerating");
    GameObject& car = root.AddChild("Car");
    ride.car = &car.transform();
    BuildVehicle(car, style);
    // The hero at the wheel.
    GameObject& rider = car.AddChild("Rider");
    // The rider is a child of the car and so moves with it. In the super car it sits at z = -0.21,
    // between the seat at -0.84 and the windscreen at 0.92.
    rider.transform().SetLocalPosition(Vector3(0.0f, 1.0f, -0.05f * style.length));
    ride.pimoBody = &Paint(rider, "pimoBody", PrimitiveShape::Capsule, Vector3(0.0f, 0.3f, 0.0f), Vector3(0.8f, 0.9f, 0.8f),
                           WorldPalette::kHeroBody);
    ride.pimoHead = &Paint(rider, "pimoHead", PrimitiveShape::Sphere, Vector3(0.0f, 1.05f, 0.0f), Vector3(0.9f),
                           WorldPalette::kHeroBody);
    // Snowflakes round the car, off unless it snows.
    GameObject& snow = car.AddChild("Xmas_VFX");
    // The flakes spread from x = -2 to 2 in steps of 0.8. Their heights repeat 2.6, 2.9, 3.2 and
    // their depths alternate between -1.0 and -0.6, so they do not form a straight row.
    for (int i = 0; i < 6; ++i)
        Paint(snow, "Flake" + std::to_string(i), PrimitiveShape::Sphere,
              Vector3(-2.0f + 0.8f * static_cast<float>(i), 2.6f + 0.3f * static_cast<float>(i % 3), -1.0f + 0.4f * static_cast<float>(i % 2)),
              Vector3(0.25f), Color::White);
    snow.SetActive(false);
    ride.Xmas_VFX = &snow;
    // Its own camera follows the car; the run camera is off while the ride plays.
    GameObject& lens = car.AddChild("RideCamera");
    lens.SetTag(platform::Camera::kMainCameraTag);
    // From 11 units back, the 14 degree tilt lowers the line of sight by about 2.7, so it passes
    // some 1.8 above the car's origin.
    lens.transform().SetLocalPosition(Vector3(0.0f, 4.5f, -11.0f));
    lens.transform().SetLocalRotation(platform::Euler(14.0f, 0.0f, 0.0f));
    lens.AddComponent<platform::Camera>().SetFieldOfView(60.0f);
}

// The road from the ride's start to the first chunk, with its kerbs.
void BuildPath(GameObject& root) {
    root.AddComponent<SuperCarPath>();
    const float half = SuperCarPath::kLength / 2.0f;
    // Centred at half its length, the road runs from z = 0 to 160, where SuperCarPath puts the
    // finish. Its top lies at y = 0, the height the wheels stand on.
    Paint(root, "Road", PrimitiveShape::Box, Vector3(0.0f, -0.05f, half), Vector3(8.4f, 0.1f, SuperCarPath::kLength),
          WorldPalette::kRoad);
    // A kerb 0.6 wide at 4.5 has its inner edge at 4.2, exactly the road's half width, so there is
    // neither gap nor overlap.
    for (float side : {-1.0f, 1.0f})
        Paint(root, side < 0.0f ? "KerbLeft" : "KerbRight", PrimitiveShape::Box, Vector3(side * 4.5f, 0.1f, half),
              Vector3(0.6f, 0.3f, SuperCarPath::kLength), WorldPalette::kCurb);
}

}  // namespace

void SuperCarPrefabs::Register() {
    for (const VehicleStyle& style : kVehicles)
        platform::Prefabs::Register(std::string(SuperCarUI3D::kModelPath) + style.kind,
                                    [style](GameObject& root) { BuildVehicle(root, style); });
    for (const auto& [animation, kind] : kRides) {
        // A ride whose kind matches no row falls back to the first one, the super car.
        const VehicleStyle* style = &kVehicles[0];
        for (const VehicleStyle& s : kVehicles)
            if (std::string_view(s.kind) == kind) style = &s;
        const std::string ride = std::string(Paths::SUPER_CAR_PATH) + animation;
        // The builder keeps a pointer to the style, which stays valid after Register returns
        // because kVehicles has static storage.
        platform::Prefabs::Register(ride, [style](GameObject& root) { BuildRide(root, *style); });
        platform::Prefabs::Register(ride + "Path", BuildPath);
    }
}

}  // namespace pimo
