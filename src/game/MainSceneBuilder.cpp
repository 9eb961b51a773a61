#include "game/MainSceneBuilder.hpp"

#include <memory>

#include "account/SecuredAccountManager.hpp"
#include "core/AdsManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/AnalyticsManager.hpp"
#include "core/AssetManagerNew.hpp"
#include "core/AudioSourceSoundManager.hpp"
#include "core/Identifiers.hpp"
#include "core/SoundServiceBuilder.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "game/MainGameManager.hpp"
#include "game/MainMenuServerAdapter.hpp"
#include "hero/Coin.hpp"
#include "hero/HeroPrefabs.hpp"
#include "net/PopupCheckConnection.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/SequencePlayer.hpp"
#include "platform/animation/Timeline.hpp"
#include "platform/app/Application.hpp"
#include "platform/audio/AudioListener.hpp"
#include "platform/math/Color.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "run/GameplayManager.hpp"
#include "run/RunScreenPrefabs.hpp"
#include "shell/CameraToWorldParticle.hpp"
#include "shell/MainMenuScene.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/ScreenPrefabs.hpp"
#include "track/TrackPrefabs.hpp"

namespace pimo {

using platform::GameObject;
using platform::Scene;
using platform::Vector2;
using platform::Vector3;

namespace {

// A full-screen overlay canvas with one picture.
GameObject& Overlay(Scene& scene, const char* name, int sortingOrder, const platform::Color& color) {
    GameObject& root = scene.CreateObject(name);
    platform::RectTransform::Ensure(root);
    root.AddComponent<platform::Canvas>().SetSortingOrder(sortingOrder);
    GameObject& picture = scene.CreateObject("Picture", &root.transform());
    auto& rect = platform::RectTransform::Ensure(picture);
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    picture.AddComponent<platform::Image>().SetColor(color);
    return root;
}

platform::Camera& BuildCamera(Scene& scene) {
    GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag(platform::Camera::kMainCameraTag);
    object.transform().SetPosition(Vector3(0.0f, 4.0f, -8.0f));
    object.transform().SetEulerAngles(Vector3(15.0f, 0.0f, 0.0f));
    auto& camera = object.AddComponent<platform::Camera>();
    camera.SetFieldOfView(70.0f);
    // The trail of the menu's celebration starts on this pane in front of the lens.
    GameObject& pane = scene.CreateObject("UIPane", &object.transform());
    pane.SetLayer(platform::Layers::UI);
    pane.transform().SetLocalPosition(Vector3(0.0f, 0.0f, 2.0f));
    pane.AddComponent<platform::BoxCollider>(Vector3(20.0f, 20.0f, 0.1f));
    auto& particle = object.AddComponent<CameraToWorldParticle>();
    particle.SetCamera(&camera);
    particle.SetCurve(platform::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, 1.0f));
    particle.SetFanfareTemplate(platform::Prefabs::Load(MainMenuUI::kFanfarePrefab));
    return camera;
}

// A shape drawn in one colour.
void Shape(GameObject& object, platform::PrimitiveShape shape, const Vector3& size, const platform::Color& color) {
    auto material = std::make_shared<platform::Material>(object.name());
    material->SetColor(color);
    object.AddComponent<platform::MeshRenderer>(shape, size).SetSharedMaterial(std::move(material));
}

GameObject& BuildHouse(Scene& scene, AudioSourceSoundManager* sound) {
    GameObject& house = scene.CreateObject("QuillonHouse");
    house.transform().SetPosition(Vector3(0.0f, 0.0f, 8.0f));
    auto child = [&](const char* name) -> GameObject& { return scene.CreateObject(name, &house.transform()); };
    GameObject& ground = child("Ground");
    ground.transform().SetLocalPosition(Vector3(0.0f, -0.05f, 0.0f));
    Shape(ground, platform::PrimitiveShape::Box, Vector3(30.0f, 0.1f, 30.0f), platform::Color::FromBytes(120, 180, 90));
    GameObject& walls = child("House");
    walls.transform().SetLocalPosition(Vector3(0.0f, 2.0f, 4.0f));
    Shape(walls, platform::PrimitiveShape::Box, Vector3(8.0f, 4.0f, 6.0f), platform::Color::FromBytes(230, 200, 150));
    GameObject& roof = child("Roof");
    roof.transform().SetLocalPosition(Vector3(0.0f, 4.6f, 4.0f));
    Shape(roof, platform::PrimitiveShape::Box, Vector3(9.0f, 1.2f, 7.0f), platform::Color::FromBytes(180, 70, 60));
    GameObject& opcamera = child("OpeningCamera");
    GameObject& pimoAnim = child("PimoOpening");
    GameObject& ghost = child("Ghost");
    GameObject& door = child("CleanDoor");
    door.transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.9f));
    Shape(door, platform::PrimitiveShape::Box, Vector3(1.4f, 2.0f, 0.2f), platform::Color::FromBytes(120, 80, 40));
    GameObject& wall = child("CleanWall");
    GameObject& snow = child("Xmas_VFX");
    auto& flakes = snow.AddComponent<platform::ParticleSystem>();
    flakes.main().startLifetime = 4.0f;
    flakes.emission().rateOverTime = 150.0f;
    snow.SetActive(false);
    auto& animator = pimoAnim.AddComponent<platform::Animator>();

    auto opening = std::make_shared<platform::Timeline>("Opening", MainSceneBuilder::kOpeningDuration);
    opening->AddEvent(MainSceneBuilder::kCrashAt, "PlayCrashingSound");
    opening->AddEvent(MainSceneBuilder::kFadeInAt, "FadeInMenu");
    opening->AddEvent(MainSceneBuilder::kOpeningDuration, "OpeningAnimationFinished");
    auto& player = house.AddComponent<platform::SequencePlayer>(opening);

    auto& scene3d = house.AddComponent<MainMenuScene>();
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

}  // namespace

MainSceneBuilder::Options& MainSceneBuilder::options() {
    static Options options;
    return options;
}

void MainSceneBuilder::RegisterPrefabs() {
    RegisterScreenPrefabs();
    RunScreenPrefabs::Register();
    PopupCheckConnection::RegisterTemplate();
    TrackPrefabs::Register();
    HeroPrefabs::Register();
    Coin::RegisterTemplate();
    MainMenuUI::RegisterCelebrationPrefabs();
}

void MainSceneBuilder::Build(Scene& scene) {
    // Until the server connection is set up the game sees no internet unless
    // a server address was given, so an unattended start takes the offline path.
    platform::Application::SetInternetReachability(options().gameServerGiven
                                                       ? platform::NetworkReachability::ReachableViaLocalArea
                                                       : platform::NetworkReachability::NotReachable);
    RegisterPrefabs();
    static MainMenuServerAdapter menuServer;
    MainMenuUI::SetServer(&menuServer);

    platform::Camera& homeCamera = BuildCamera(scene);
    GameObject& tempCanvas = Overlay(scene, "TempCanvas", 90, platform::Color::FromBytes(255, 255, 255));
    GameObject& splash = Overlay(scene, "Splash", 100, platform::Color::FromBytes(255, 196, 0));
    GameObject& waitScreen = Overlay(scene, "WaitScreen", 110, platform::Color::FromBytes(27, 76, 122));

    // The main object: its services first, so that the game manager finds them when it is added.
    GameObject& main = scene.CreateObject("MainGameManager");
    main.SetTag(std::string(Identifiers::MainGameManagerTag));
    main.AddComponent<AssetManagerNew>();
    main.AddComponent<AdsManager>();
    main.AddComponent<SecuredAccountManager>();
    main.AddComponent<SecuredConnectionManager>();
    auto& run = main.AddComponent<GameplayManager>();
    main.AddComponent<CurrencyServerManager>();
    main.AddComponent<AnalyticsEventsManager>();
    AudioSourceSoundManager& sound = SoundServiceBuilder::Build(scene, &main);

    // The run builds the hero from its templates; the listener then follows him.
    GameObject& listener = scene.CreateObject("AudioListener");
    listener.AddComponent<platform::AudioListener>();
    run.audioListener = &listener.transform();
    run.homeCamera = &homeCamera;
    run.pimoHouse = &BuildHouse(scene, &sound);

    auto& manager = main.AddComponent<MainGameManager>();
    manager.SetStartupObjects(&tempCanvas, &splash, &waitScreen);
    main.AddComponent<AnalyticsManager>();
}

}  // namespace pimo
