/*
 * Sets up the game's start scene in code and wires its objects to one another. Build first sets
 * the reachability, registers the templates and hands over the two server adapters, since later
 * steps load templates by path. It then makes the camera and the start-up overlays, puts the
 * services on one main object, and gives the run controller its effect pools, hero, listener,
 * camera and house. The game manager is added after all of these, so they exist by the time it
 * starts.
 */
#include "game/MainSceneBuilder.hpp"
#include "social/SocialScreens.hpp"

#include <memory>

#include "account/AccountScreens.hpp"
#include "account/PrePlatformLoginWaitScreen.hpp"
#include "account/SecuredAccountManager.hpp"
#include "core/AdsManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/AnalyticsManager.hpp"
#include "core/AssetManagerNew.hpp"
#include "core/AudioSourceSoundManager.hpp"
#include "core/Identifiers.hpp"
#include "core/Paths.hpp"
#include "core/SoundServiceBuilder.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/EconomyScreens.hpp"
#include "economy/ShopScreens.hpp"
#include "gacha/GachaScreens.hpp"
#include "game/DebugUI.hpp"
#include "game/HomeSceneBuilder.hpp"
#include "game/MainGameManager.hpp"
#include "game/AccountServicesAdapter.hpp"
#include "game/MainMenuServerAdapter.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/HeroFacing.hpp"
#include "hero/HeroFigure.hpp"
#include "hero/HeroPrefabs.hpp"
#include "inbox/InboxScreens.hpp"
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
#include "platform/render/SkinnedMeshRenderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "run/GameplayManager.hpp"
#include "run/BossPrefabs.hpp"
#include "run/RunScreenPrefabs.hpp"
#include "run/TutorialPrefabs.hpp"
#include "shell/CameraToWorldParticle.hpp"
#include "shell/DeepLinkManager.hpp"
#include "shell/MainMenuScene.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/LocalVideoCard.hpp"
#include "shell/ScreenPrefabs.hpp"
#include "shell/Theme.hpp"
#include "hero/PickupPrefabs.hpp"
#include "track/EffectPoolManager.hpp"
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
    // The child's name is a contract: DressSplash and Build both look it up as "Picture" to set
    // the gradient, so a rename has to be made in all three places.
    GameObject& picture = scene.CreateObject("Picture", &root.transform());
    auto& rect = platform::RectTransform::Ensure(picture);
    // Anchors from 0 to 1 with a zero size delta tie the rectangle to its parent's edges, so the
    // picture fills the canvas at whatever size the screen has.
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    picture.AddComponent<platform::Image>().SetColor(color);
    return root;
}

// The company splash: a warm gradient with the game's name on it.
void DressSplash(Scene& scene, GameObject& splash) {
    platform::Transform* picture = splash.transform().Find("Picture");
    if (!picture) return;
    picture->gameObject().GetComponent<platform::Image>()->SetGradientBottom(Theme::kSplashBottom);
    // The title is a child of the picture and stretched over it in the same way, so it follows the
    // picture's size and is shown or hidden with it.
    GameObject& title = scene.CreateObject("Title", picture);
    auto& rect = platform::RectTransform::Ensure(title);
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    auto& text = title.AddComponent<platform::Text>();
    text.SetText("PIMO");
    text.SetFontSize(120.0f);
    text.SetColor(Theme::kOnColour);
    text.SetShadow(platform::Color::FromBytes(170, 70, 10, 160), Vector2(0.0f, -6.0f));
    // The label covers the whole picture, so it is taken out of raycasts to keep it from catching
    // input.
    text.SetRaycastTarget(false);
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
    // The box has to fill the view for a ray through the lens to meet it. At distance 2 a 70
    // degree field of view spans about 2 * 2 * tan(35) = 2.8 units, so 20 by 20 leaves ample room
    // for wide screens.
    pane.AddComponent<platform::BoxCollider>(Vector3(20.0f, 20.0f, 0.1f));
    auto& particle = object.AddComponent<CameraToWorldParticle>();
    particle.SetCamera(&camera);
    particle.SetCurve(platform::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, 1.0f));
    // This loads a registered template by path, which is why Build calls RegisterPrefabs before
    // BuildCamera.
    particle.SetFanfareTemplate(platform::Prefabs::Load(MainMenuUI::kFanfarePrefab));
    return camera;
}

}  // namespace

MainSceneBuilder::Options& MainSceneBuilder::options() {
    // A function-local static gives one set of options for the whole program. Build reads it at
    // its start, so a server address has to be noted before the scene loads; a later change counts
    // from the next load.
    static Options options;
    return options;
}

// Build runs this before its first Prefabs::Load or Instantiate, because those find templates by
// path. As Build runs at every scene load, the registrations are repeated each time and must bear
// that.
void MainSceneBuilder::RegisterPrefabs() {
    Theme::RegisterInlineSprites();
    RegisterScreenPrefabs();
    AccountScreens::RegisterTemplates();
    EconomyScreens::RegisterTemplates();
    ShopScreens::RegisterTemplates();
    GachaScreens::RegisterTemplates();
    InboxScreens::RegisterTemplates();
    SocialScreens::RegisterTemplates();
#if PIMO_DEV_BUILD
    // Development builds only: the overlay and its cheats are not even compiled into the player's game.
    DebugUI::RegisterTemplate();
#endif
    PopupCheckConnection::RegisterTemplate();
    TrackPrefabs::Register();
    HeroPrefabs::Register();
    PickupPrefabs::Register();
    RunScreenPrefabs::Register();
    BossPrefabs::Register();
    TutorialPrefabs::Register();
    MainMenuUI::RegisterCelebrationPrefabs();
}

void MainSceneBuilder::Build(Scene& scene) {
    // Until the server connection is set up the game sees no internet unless
    // a server address was given, so an unattended start takes the offline path.
    platform::Application::SetInternetReachability(options().gameServerGiven
                                                       ? platform::NetworkReachability::ReachableViaLocalArea
                                                       : platform::NetworkReachability::NotReachable);
    RegisterPrefabs();
    // The setters below receive plain pointers, so both adapters are statics: they outlive this
    // call, and a reload of the scene hands over the same two objects again.
    static MainMenuServerAdapter menuServer;
    MainMenuUI::SetServer(&menuServer);
    static AccountServicesAdapter accountServices;
    // The services are set before the account manager component is added further down, so they are
    // in place from its first moment.
    SecuredAccountManager::SetServices(&accountServices);

    platform::Camera& homeCamera = BuildCamera(scene);
    // The sorting orders of the three overlays rise from 90 over 100 to 110, which places the wait
    // screen above the splash and the splash above this white canvas.
    GameObject& tempCanvas = Overlay(scene, "TempCanvas", 90, platform::Color::FromBytes(255, 255, 255));
    GameObject& splash = Overlay(scene, "Splash", 100, Theme::kSplashTop);
    DressSplash(scene, splash);
    GameObject& waitScreen = Overlay(scene, "WaitScreen", 110, Theme::kInk);
    waitScreen.transform().Find("Picture")->gameObject().GetComponent<platform::Image>()->SetGradientBottom(
        platform::Color::FromBytes(48, 104, 180));
    PrePlatformLoginWaitScreen::Build(waitScreen);
    // The local ad network's videos play on this card (offline and desktop play).
    platform::Prefabs::Instantiate(std::string(LocalVideoCard::kPrefab));

    // The main object: its services first, so that the game manager finds them when it is added.
    GameObject& main = scene.CreateObject("MainGameManager");
    main.SetTag(std::string(Identifiers::MainGameManagerTag));
    main.AddComponent<AssetManagerNew>();
    main.AddComponent<AdsManager>();
    main.AddComponent<SecuredAccountManager>();
    main.AddComponent<SecuredConnectionManager>();
    auto& run = main.AddComponent<GameplayManager>();
    // The effect pools, filled by the run controller while the game loads.
    GameObject& effects = scene.CreateObject("EffectPoolManager");
    // The object stays inactive while the list is filled, so that start-up work tied to activation
    // sees the complete list and not an empty one. Adding the component to an active object would
    // lose that order.
    effects.SetActive(false);
    auto& pools = effects.AddComponent<EffectPoolManager>();
    // One entry per effect: the identifier it is asked for by, the number of copies, and the
    // template to copy.
    for (const TrackPrefabs::Effect& effect : TrackPrefabs::Effects)
        pools.objectsToPool.push_back({std::string(effect.identifier), effect.copies, platform::Prefabs::Load(effect.path)});
    effects.SetActive(true);
    run.SetParticlePool(&pools);
    main.AddComponent<CurrencyServerManager>();
    main.AddComponent<AnalyticsEventsManager>();
    // Built before the house, which is given this sound manager further down.
    AudioSourceSoundManager& sound = SoundServiceBuilder::Build(scene, &main);

    // The hero from his templates, dressed as the figure; the run binds the parts at start-up.
    GameObject* hero = platform::Prefabs::Instantiate(std::string(HeroPrefabs::PlayerCharacter));
    // Body and entry collider hang below the hero so that they move with him. Without a hero they
    // are created with no parent, and the test before SetHero then keeps them out of the run.
    GameObject* body = platform::Prefabs::Instantiate(std::string(HeroPrefabs::Body), hero ? &hero->transform() : nullptr);
    GameObject* entry =
        platform::Prefabs::Instantiate(std::string(HeroPrefabs::EntryCollider), hero ? &hero->transform() : nullptr);
    if (body) {
        // The figure stands in for the template's plain shapes.
        for (auto* stand : body->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true)) stand->SetEnabled(false);
        // The figure is built after the loop has switched off the template's renderers. The loop
        // takes in every skinned renderer below the body, inactive ones too, so in the other order
        // it would also hide any that belong to the figure.
        HeroFigure::Build(*body).root->AddComponent<HeroFacing>();
    }
    // The run gets the three parts together or not at all; if one template fails to instantiate,
    // no hero is set here.
    if (hero && body && entry) run.SetHero(hero->GetComponent<CharacterControl>(), body, entry);
    // The listener follows the hero once he is bound.
    GameObject& listener = scene.CreateObject("AudioListener");
    listener.AddComponent<platform::AudioListener>();
    // The run keeps pointers to objects of this scene, so they have to be set again at each load,
    // as this function does.
    run.audioListener = &listener.transform();
    run.homeCamera = &homeCamera;
    run.pimoHouse = &HomeSceneBuilder::Build(scene, &sound);

    auto& manager = main.AddComponent<MainGameManager>();
    // The overlays are handed over once the component has been added, so code that runs during
    // AddComponent cannot count on them yet. The same holds for the gameplay setting, which is
    // assigned in place through the returned reference.
    manager.SetStartupObjects(&tempCanvas, &splash, &waitScreen);
    manager.gameplaySetting() = GameplaySetting::BuiltIn();
    main.AddComponent<AnalyticsManager>();
    main.AddComponent<DeepLinkManager>();
}

}  // namespace pimo
