/*
 * Stages six models at a place of their own, films them into a render texture and animates them
 * for the friendship screen. BuildTemplate makes the object tree; Awake and BuildModelList later
 * find its parts again by type and by name, so the child names tie the two halves together. Show
 * creates the picture and switches the run's camera off, and Hide undoes both. Taps arrive through
 * a static event and start a move only from Idle. A level-up takes two steps: PlayUpgradeParticle
 * starts the effect, and the effect's finish event starts the chosen friend's celebration.
 */
#include "social/FriendshipUI3D.hpp"

#include <algorithm>
#include <string>

#include "core/EffectLooks.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IFriendshipManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "hero/GameCamera.hpp"
#include "hero/HeroFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/math/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "shell/IUIManager.hpp"
#include "social/FriendFigures.hpp"
#include "social/FriendshipPowerUpEffect.hpp"
#include "social/FriendshipUI.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector3;

namespace {

// The position in the tables below is the entry index the screen passes in, so kModelNames and the
// table in CraftedState must keep the same order.
constexpr int kEntries = 6;
// The template's model names, as the catalogue names its entries.
constexpr const char* kModelNames[kEntries] = {"Pimo", "Nessa", "Brumo", "Zeph", "Tansy", "Lulo"};

// Idle loops; every other state plays once and goes back to Idle.
std::shared_ptr<const platform::RuntimeAnimatorController> FriendController() {
    // Built on the first call and then shared by the six animators, so a change to a state here
    // reaches every model.
    static const auto controller = [] {
        auto c = std::make_shared<platform::RuntimeAnimatorController>("Friend");
        platform::AnimatorLayer& layer = c->AddLayer("Base");
        layer.defaultState = "Idle";
        layer.AddState("Idle", 2.0f, true).Animate("Animation/Figure/Idle");
        std::vector<std::string> once = {"Default"};
        for (const char* letter : {"a", "b", "c", "d"}) once.push_back(std::string("Friendship1") + letter);
        for (int n = 2; n <= 10; ++n) once.push_back("Friendship" + std::to_string(n));
        // The model's whole figure moves: taps hop, wiggle, nod or spin; a craft spins it with a hop.
        static constexpr const char* kTapMoves[] = {"Hop", "Wiggle", "Nod", "Spin"};
        // Index 0 is Default, 1 to 4 are the letters a to d, and from 5 on come Friendship2 to
        // Friendship10. Friendship2 sits at 5, which is odd, and spins; Friendship3 sits at 6 and
        // uses Happy. A state inserted earlier in the list shifts these moves.
        for (std::size_t i = 0; i < once.size(); ++i) {
            const char* move = i == 0 ? "Hop" : i <= 4 ? kTapMoves[i - 1] : (i % 2 ? "Spin" : "Happy");
            layer.AddState(once[i], 1.2f)
                .Animate(std::string("Animation/Figure/") + move)
                .AddTransition("Idle")
                .AtExitTime(1.0f)
                .FadeOver(0.15f);
        }
        return c;
    }();
    return controller;
}

// Walks from the game to the hero's camera and does nothing if a link is null, so the view can
// also open when no run or hero exists.
void SetRunCameraActive(IMainGameManager* game, bool active) {
    IGameplayManager* run = game ? game->gameplayManager() : nullptr;
    ICharacterControl* hero = run ? run->characterControl() : nullptr;
    if (GameCamera* camera = hero ? hero->gameCamera() : nullptr) camera->gameObject().SetActive(active);
}

}  // namespace

void FriendshipUI3D::BuildTemplate(GameObject& root) {
    // The component goes on the root because Awake searches from there for the camera and the
    // effect, and BuildModelList looks for CharacterModel below it.
    root.AddComponent<FriendshipUI3D>();
    // Far from the world the home camera sees (and from the other 3D views).
    root.transform().SetLocalPosition(Vector3(-80.0f, -500.0f, 0.0f));
    GameObject& camera = root.AddChild("Camera");
    platform::Camera& lens = camera.AddComponent<platform::Camera>();
    // A clear background: the friend stands on the screen's own.
    lens.SetClearFlags(platform::CameraClearFlags::SolidColor);
    lens.SetBackgroundColor(platform::Color::Clear);
    lens.SetFieldOfView(34.0f);
    camera.transform().SetLocalPosition(Vector3(0.0f, 1.0f, -4.6f));
    GameObject& models = root.AddChild("CharacterModel");
    for (const char* name : kModelNames) {
        GameObject& model = models.AddChild(name);
        // The animator sits on the named model and not on the figure below it, because
        // ModelAnimator asks the model object itself for one.
        model.AddComponent<platform::Animator>(FriendController());
        // The friend's figure, turned to the camera.
        GameObject& figure = FriendFigures::Named(name) ? FriendFigures::Build(model, *FriendFigures::Named(name))
                                                        : *HeroFigure::Build(model).root;
        figure.transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
        // All models start hidden. ChangeCharacter relies on this: it takes an active model as the
        // one already on show.
        model.SetActive(false);
    }
    GameObject& effectObject = root.AddChild("FriendshipPowerUpEffect");
    FriendshipPowerUpEffect& effect = effectObject.AddComponent<FriendshipPowerUpEffect>();
    GameObject& missile = effectObject.AddChild("Missile");
    missile.SetActive(false);
    // The effect keeps a pointer to this child, so the missile has to stay in the tree; it is
    // inactive because it serves only as a template.
    effect.missileTemplate = &missile;
    GameObject& burst = effectObject.AddChild("Burst");
    effect.psPowerUp = &burst.AddComponent<platform::ParticleSystem>();
    effect.psPowerUp->main().loop = false;
    // Without this the burst could play as soon as the view becomes active, before any level-up.
    effect.psPowerUp->main().playOnAwake = false;
    effect.psPowerUp->main().duration = 1.0f;
    EffectLooks::Give(*effect.psPowerUp, EffectLook::Sparkle);
    effect.psPowerUp->look().startSize = platform::MinMaxCurve(0.12f, 0.25f);
    effect.psPowerUp->look().startSpeed = platform::MinMaxCurve(1.0f, 2.5f);
    effect.psPowerUp->look().gravity = 1.5f;
    EffectLooks::SetBurst(*effect.psPowerUp, 24);
    // The origin lies two units straight below the target. The X curve leaves 0, reaches 0.6 at
    // the middle and is back at 0 at the end, while the Y curve stays at 0.
    effect.origin = Vector3(0.0f, -1.0f, 0.0f);
    effect.target = Vector3(0.0f, 1.0f, 0.0f);
    effect.missileSpeed = 1.5f;
    effect.curveX.AddKey(0.0f, 0.0f);
    effect.curveX.AddKey(0.5f, 0.6f);
    effect.curveX.AddKey(1.0f, 0.0f);
    effect.curveY.AddKey(0.0f, 0.0f);
    effect.curveY.AddKey(1.0f, 0.0f);
}

void FriendshipUI3D::Awake() {
    uiCamera = gameObject().GetComponentInChildren<platform::Camera>(true);
    friendshipUpgradeParticle = gameObject().GetComponentInChildren<FriendshipPowerUpEffect>(true);
}

void FriendshipUI3D::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_friendshipManager = m_mainGameManager ? m_mainGameManager->friendshipManager() : nullptr;
    // Dropping the old subscriptions first keeps a second call from handling each tap and each
    // finished effect twice. A null manager still subscribes, but leaves the borrowed pointers
    // null, which the other methods check.
    m_subscriptions.clear();
    m_subscriptions.push_back(FriendshipUI::playCharacterAnimation.Subscribe(
        [this](int index, int level) { PlayCharacterAnimation(index, level); }));
    m_subscriptions.push_back(FriendshipPowerUpEffect::particleFinished.Subscribe([this] { PlayCraftedAnimation(); }));
}

// The events are static and outlive this view, and their handlers capture this, so the
// subscriptions must end here.
void FriendshipUI3D::OnDestroy() { m_subscriptions.clear(); }

void FriendshipUI3D::Show() {
    // The shape of the screen's picture of the friend.
    m_rt = platform::RenderTexture::Create(kPictureWidth, kPictureHeight, 16, platform::RenderTextureFormat::ARGB32);
    // The texture must be made before the camera gets it as a target. A new one is made at each
    // Show, so the screen has to fetch GetRenderTexture again after it.
    m_rt->Create();
    if (uiCamera) uiCamera->SetTargetTexture(m_rt);
    gameObject().SetActive(true);
    SetRunCameraActive(m_mainGameManager, false);
    // The list is built once and kept through Hide. SetUIManager should come first, or the names
    // fall back to the template's own.
    if (friendshipCharacterModelList.empty()) BuildModelList();
}

// Takes Show back. The effect is stopped while the view is still active, and the camera lets go of
// the texture before it is released, so it can't be left drawing into a dead target. Afterwards
// GetRenderTexture gives null until the next Show.
void FriendshipUI3D::Hide() {
    if (friendshipUpgradeParticle) friendshipUpgradeParticle->StopPowerUpEffect();
    SetRunCameraActive(m_mainGameManager, true);
    gameObject().SetActive(false);
    if (uiCamera) uiCamera->SetTargetTexture(nullptr);
    if (m_rt) m_rt->Release();
    m_rt.reset();
}

void FriendshipUI3D::BuildModelList() {
    platform::Transform* holder = transform().Find("CharacterModel");
    // Without the holder the list stays empty, and the next Show or ChangeCharacter tries again.
    if (!holder) return;
    for (int i = 0; i < kEntries; ++i) {
        std::string name = kModelNames[i];
        // A catalogue entry with this index replaces the template's name; if several share the
        // index, the last one wins. A catalogue name must match a child of CharacterModel, or that
        // entry has no model.
        if (m_friendshipManager)
            for (const FriendshipData& entry : m_friendshipManager->friendshipDataList())
                if (entry.index == i) name = entry.name;
        platform::Transform* model = holder->Find(name);
        // A missing model still takes its place as null. Skipping it would move the later friends
        // down by one and show the wrong model for their index.
        friendshipCharacterModelList.push_back(model ? &model->gameObject() : nullptr);
    }
}

// The common guard of the animation methods: an index out of range, a list not built yet and a
// missing model all give null, and the callers then do nothing.
platform::Animator* FriendshipUI3D::ModelAnimator(int index) const {
    if (index < 0 || index >= static_cast<int>(friendshipCharacterModelList.size())) return nullptr;
    GameObject* model = friendshipCharacterModelList[static_cast<std::size_t>(index)];
    return model ? model->GetComponent<platform::Animator>() : nullptr;
}

void FriendshipUI3D::ChangeCharacter(int index) {
    // The screen may choose a friend before the first Show has built the list.
    if (friendshipCharacterModelList.empty()) BuildModelList();
    if (index < 0 || index >= static_cast<int>(friendshipCharacterModelList.size())) return;
    GameObject* chosen = friendshipCharacterModelList[static_cast<std::size_t>(index)];
    // Leaving here for a missing model keeps the former friend visible instead of an empty
    // picture. A model already on show is left alone, so its running animation isn't disturbed.
    if (!chosen || chosen->activeSelf()) return;
    for (GameObject* model : friendshipCharacterModelList)
        if (model) model->SetActive(false);
    chosen->SetActive(true);
}

void FriendshipUI3D::PlayCharacterDefaultAnimation(int index) {
    platform::Animator* animator = ModelAnimator(index);
    // Default is a single move that fades back into Idle by itself; the check keeps a repeated
    // call from starting it over.
    if (animator && !animator->IsInState("Default")) animator->Play("Default", 0);
}

std::string FriendshipUI3D::TapState(int index, int n, int letter) {
    // Above 1 the letter has no effect. The controller has states up to Friendship10, so n must
    // not go beyond 10.
    if (n > 1) return "Friendship" + std::to_string(n);
    static constexpr const char* kLetters[] = {"a", "b", "c", "d"};
    const int letters = index == 0 ? 4 : 3;
    // Entry 0 has the letters a to d, the others a to c. For entry 2, letter 3 is clamped to 2 and
    // gives "Friendship1c".
    return std::string("Friendship1") + kLetters[std::clamp(letter, 0, letters - 1)];
}

void FriendshipUI3D::PlayCharacterAnimation(int index, int friendshipLevel) {
    platform::Animator* animator = ModelAnimator(index);
    if (!animator || !animator->IsInState("Idle")) return;
    // The upper bound isn't drawn, hence the + 1: level 3 draws from 1, 2 and 3. A level of 0 or
    // less is raised to 1, which leaves just the lettered states.
    const int n = platform::Random::Range(1, std::max(1, friendshipLevel) + 1);
    const int letter = platform::Random::Range(0, index == 0 ? 4 : 3);
    animator->Play(TapState(index, n, letter), 0, 0.0f);
}

std::string_view FriendshipUI3D::CraftedState(int index) {
    static constexpr std::string_view kStates[kEntries] = {"Friendship4", "Friendship1a", "Friendship1c",
                                                           "Friendship4", "Friendship4",  "Default"};
    // The names must exist in FriendController. By its table entry 1 hops, entry 2 nods, the
    // entries with Friendship4 spin, and entry 5 hops through Default.
    return index >= 0 && index < kEntries ? kStates[index] : std::string_view("Default");
}

void FriendshipUI3D::PlayUpgradeParticle() {
    if (friendshipUpgradeParticle) friendshipUpgradeParticle->PlayPowerUpEffect();
}

void FriendshipUI3D::PlayCraftedAnimation() {
    auto* screen = m_uiManager ? m_uiManager->GetUI<FriendshipUI>(Paths::UI_FRIENDSHIP) : nullptr;
    // The index is read when the effect ends, not when it began, so a friend chosen in between is
    // the one who celebrates. Without the screen it is the hero, entry 0.
    const int index = screen ? screen->currentCharacterIndex() : 0;
    platform::Animator* animator = ModelAnimator(index);
    if (animator && animator->IsInState("Idle")) animator->Play(CraftedState(index), 0, 0.0f);
}

}  // namespace pimo
