/*
 * Runs two ball machines, index 0 for coin and 1 for premium, by turning static events from the
 * gacha screen into camera moves, physics pushes and timed routines. SetUI3DManager joins those
 * events and must come before SetUIManager, which reads the manager it stores. A spin goes from
 * PrepareMachine through OnKnobSwiped and a signed request to KnobSwipedSequence, which grants the
 * reward, removes the drawn ball and plays the fall; OnRewardClosed then restores both machines.
 * The steps share m_currentGachapoolType, which names the chosen machine, and m_gachaBallIndex,
 * which carries the drawn ball from request to reply. Each machine's ball list is written to its
 * own file whenever the stock changes or the balls have settled.
 */
#include "gacha/GachaponUI3D.hpp"

#include "core/Extensions.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/Paths.hpp"
#include "core/IGameplayManager.hpp"
#include "core/ICharacterControl.hpp"
#include "core/ILootBoxManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/PlayerSession.hpp"
#include "gacha/GachaBall.hpp"
#include "gacha/GachaponUI.hpp"
#include "gacha/LootBoxManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/GameLanguage.hpp"
#include "hero/GameCamera.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/IEngineAnalytics.hpp"
#include "platform/storage/DataFolder.hpp"
#include "shell/IUI3DManager.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

using platform::GameObject;
using platform::Rigidbody;
using platform::Vector3;
using Value = platform::json::JsonValue;

namespace {

// The premium positions are the coin ones moved 2.0 along x, as 0.0 becomes 2.0 and 0.06 becomes
// 2.06. Zooming changes mainly z, from -1.2 to -0.4. Moving one machine in the scene means
// changing its zoom-in, zoom-out and ball constants together.
const Vector3 kZoomInCoin(0.0f, 1.45f, -0.4f);
const Vector3 kZoomInPremium(2.0f, 1.45f, -0.4f);
const Vector3 kZoomOutCoin(0.0f, 1.4f, -1.2f);
const Vector3 kZoomOutPremium(2.0f, 1.4f, -1.2f);
const Vector3 kBallCoin(0.06f, 1.23f, 0.5f);
const Vector3 kBallPremium(2.06f, 1.23f, 0.5f);

// Item and value keys alternate, with the three currency totals last. The order must match the
// arguments of NewGiveGachaReward, since RemoveBall passes the numbers on by position: index 3 is
// "secondary_value" and index 12 is "coin". A key added here also belongs in the list of verified
// response keys in ProcessGachaRequest.
constexpr const char* kRewardKeys[15] = {"primary_item", "primary_value", "secondary_item", "secondary_value",
                                         "third_item",   "third_value",   "fourth_item",    "fourth_value",
                                         "fifth_item",   "fifth_value",   "sixth_item",     "sixth_value",
                                         "coin",         "premium",       "premium2"};

// Any index other than 0 gives the premium file, the same rule that Balls and Container follow.
std::filesystem::path BallFile(int machine) {
    return platform::DataFolder::Path() /
           std::string(machine == 0 ? GachaBallFile::kCoinFile : GachaBallFile::kPremiumFile);
}

// Accepts null, so that a scene reference left unset skips its step and the rest of the sequence
// still runs. Play below does the same for animators.
void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void Play(platform::Animator* animator, std::string_view state) {
    if (animator) animator->Play(state, 0, 0.0f);
}

}  // namespace

// Null until SetUI3DManager has stored a main game manager, so callers test the result.
ILootBoxManager* GachaponUI3D::lootBox() const { return m_mainGameManager ? m_mainGameManager->lootBoxManager() : nullptr; }

// Joins every event this object listens to and works out the animation timings. The clip lengths
// are read from m_refs here, once, so the template data must be filled in before this call; later
// changes to it don't reach the durations.
void GachaponUI3D::SetUI3DManager(IUI3DManager* ui3DManager) {
    m_ui3DManager = ui3DManager;
    m_mainGameManager = ui3DManager ? ui3DManager->GetMainGameManager() : nullptr;
    // Dropping the old subscriptions first keeps a second binding from running each handler twice,
    // which would for example send two requests for one swipe.
    ResetEventHandler();
    // The events are static and can outlive this object, so the handlers hold a weak reference and
    // do nothing once it is gone.
    platform::Weak<GachaponUI3D> self(this);
    // Wraps a method without parameters as a handler that takes and discards whatever arguments an
    // event passes, so one helper serves events of different signatures.
    auto on = [self](auto method) {
        return [self, method](auto&&...) {
            if (GachaponUI3D* me = self.get()) (me->*method)();
        };
    };
    // One press of the back button needs all three handlers: cameras back out, hints off, and the
    // machine and camera that PrepareMachine switched off shown again.
    m_subscriptions.push_back(GachaponUI::onBackButtonZoomPressed.Subscribe(on(&GachaponUI3D::ZoomOut)));
    m_subscriptions.push_back(GachaponUI::onBackButtonZoomPressed.Subscribe(on(&GachaponUI3D::HideHints)));
    m_subscriptions.push_back(GachaponUI::onBackButtonZoomPressed.Subscribe(on(&GachaponUI3D::ShowBoxesAndCameras)));
    m_subscriptions.push_back(GachaponUI::OnKnobTurned.Subscribe([self](float degrees) {
        if (GachaponUI3D* me = self.get()) me->TurnKnob(degrees);
    }));
    // The loop variable is captured by value, so each pair of handlers keeps its own machine index
    // after the loop has ended.
    for (int machine = 0; machine < 2; ++machine) {
        m_subscriptions.push_back((machine == 0 ? GachaponUI::turnOnShakeCoin : GachaponUI::turnOnShakePremium)
                                      .Subscribe([self, machine](const void*) {
                                          if (GachaponUI3D* me = self.get()) me->StartShake(machine);
                                      }));
        m_subscriptions.push_back((machine == 0 ? GachaponUI::turnOffShakeCoin : GachaponUI::turnOffShakePremium)
                                      .Subscribe([self, machine](const void*) {
                                          if (GachaponUI3D* me = self.get()) me->EndShake(machine);
                                      }));
    }
    m_subscriptions.push_back(GachaponUI::gachaBallRefill.Subscribe(on(&GachaponUI3D::RefillAllGachaBall)));
    m_subscriptions.push_back(GachaponUI::OnPrepareGachapoolWithCoinEventHandler.Subscribe([self](const void*) {
        if (GachaponUI3D* me = self.get()) me->PrepareMachine(true);
    }));
    m_subscriptions.push_back(GachaponUI::OnPrepareGachapoolWithPremiumEventHandler.Subscribe([self](const void*) {
        if (GachaponUI3D* me = self.get()) me->PrepareMachine(false);
    }));
    m_subscriptions.push_back(GachaponUI::OnKnobSwiped.Subscribe(on(&GachaponUI3D::OnKnobSwiped)));
    m_subscriptions.push_back(GachaponUI::OnRewardPanelButtonPressed.Subscribe(on(&GachaponUI3D::OnRewardClosed)));
    m_subscriptions.push_back(GachaponUI::gachaRewardSequenceSkipped.Subscribe(on(&GachaponUI3D::OnSkip)));
    m_subscriptions.push_back(GachaponUI::onGachaRewardGlowPlay.Subscribe([self](const void*) {
        GachaponUI3D* me = self.get();
        if (me && me->m_refs.gachaBallOpenGlowParticle) me->m_refs.gachaBallOpenGlowParticle->Play();
    }));
    m_subscriptions.push_back(LootBoxManager::changeLootBoxMaterial.Subscribe([self](const std::string& color) {
        if (GachaponUI3D* me = self.get()) me->ChangeBallMaterial(color);
    }));
    m_subscriptions.push_back(GachaBallAnim::PlayOpenSound.Subscribe([self](GachaBallAnim&) {
        GachaponUI3D* me = self.get();
        if (me && me->m_mainGameManager) me->m_mainGameManager->PlayUISound("UI/screen_gachapool_gacha_ball_open");
    }));
    m_subscriptions.push_back(GachaBallAnim::PlayGachaBallOutSound.Subscribe([self](GachaBallAnim&) {
        GachaponUI3D* me = self.get();
        if (me && me->m_mainGameManager) me->m_mainGameManager->PlayUISound("UI/screen_gachapool_gacha_ball_out");
    }));

    m_knobSpinAnimationDuration = m_refs.gachaBoxKnobSpinClip;
    // Splits the fall clip so that its last 0.5 s come after the ball opens, and the time before
    // that is cut into a quarter and three quarters. With the default clip of 1.5 s the parts are
    // 0.25 s, 0.75 s and 0.5 s. The clip must be longer than 0.5 s for the first two to be
    // positive.
    const float fall = m_refs.gachaBallAnimFallClip;
    m_fallDuration1a = (fall - 0.5f) * 0.25f;
    m_fallDuration1b = (fall - 0.5f) * 0.75f;
    m_fallDuration2 = fall - (fall - 0.5f);
}

// The argument is not used: the UI manager comes from the main game manager, so it is null if
// SetUI3DManager has not run before.
void GachaponUI3D::SetUIManager(IUIManager*) {
    m_uiManager = m_mainGameManager ? m_mainGameManager->uiManager() : nullptr;
}

void GachaponUI3D::ResetEventHandler() { m_subscriptions.clear(); }

void GachaponUI3D::OnDestroy() { ResetEventHandler(); }

// Builds the two pictures at the current screen size, so a changed resolution is picked up at the
// next showing. The textures live until Hide releases them, which makes Show and Hide a pair.
void GachaponUI3D::Show() {
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    m_rt1 = platform::RenderTexture::Create(width, height, 16, platform::RenderTextureFormat::ARGB32);
    m_rt2 = platform::RenderTexture::Create(width, height, 16, platform::RenderTextureFormat::ARGB32);
    m_rt1->Create();
    m_rt2->Create();
    if (m_refs.uiCamera1) m_refs.uiCamera1->SetTargetTexture(m_rt1);
    if (m_refs.uiCamera2) m_refs.uiCamera2->SetTargetTexture(m_rt2);
    platform::Physics::IgnoreLayerCollision(kBallLayer, kBallLayer);
    gameObject().SetActive(true);
    IGameplayManager* run = m_mainGameManager ? m_mainGameManager->gameplayManager() : nullptr;
    ICharacterControl* hero = run ? run->characterControl() : nullptr;
    // The game camera is switched off while the machines are on screen; Hide switches it on again.
    // Without a run or a hero there is no such camera and the step is skipped.
    if (GameCamera* camera = hero ? hero->gameCamera() : nullptr) camera->gameObject().SetActive(false);
    InitGachapool();
    // Read again at each showing, so the hint follows the language in use at that time.
    m_spinHintText = m_uiManager ? m_uiManager->GetLanguage().GetText(LangID::LABEL_GACHAPOOL_SPIN) : std::string();
}

// Ends a shake's sound and pushing, saves both machines and gives back what Show took.
void GachaponUI3D::Hide() {
    StopShakeSound();
    m_shakeHeld = false;
    m_shakePushing = false;
    m_shakeMachine = -1;
    // Both machines are saved, not just the chosen one, because balls in either may have moved
    // since the last write.
    SaveGachaBallDataCoin();
    SaveGachaBallDataPremium();
    IGameplayManager* run = m_mainGameManager ? m_mainGameManager->gameplayManager() : nullptr;
    ICharacterControl* hero = run ? run->characterControl() : nullptr;
    if (GameCamera* camera = hero ? hero->gameCamera() : nullptr) camera->gameObject().SetActive(true);
    gameObject().SetActive(false);
    // The cameras let go of the textures before these are released, so neither camera is left with
    // a released target.
    if (m_refs.uiCamera1) m_refs.uiCamera1->SetTargetTexture(nullptr);
    if (m_refs.uiCamera2) m_refs.uiCamera2->SetTargetTexture(nullptr);
    if (m_rt1) m_rt1->Release();
    if (m_rt2) m_rt2->Release();
    m_rt1.reset();
    m_rt2.reset();
}

// --- the ball stock ---

void GachaponUI3D::InitGachapool() {
    // The saved stock is used only when both files exist. The lists are emptied before loading
    // because LoadMachine appends; otherwise a second showing would add the saved balls to those
    // already there.
    const bool bothExist = std::filesystem::exists(BallFile(0)) && std::filesystem::exists(BallFile(1));
    bool loaded = false;
    if (bothExist) {
        RemoveAllGachaBall();
        loaded = LoadGachaBallDataCoin() && LoadGachaBallDataPremium();
    }
    ILootBoxManager* data = lootBox();
    if (data && data->GetRefillPointer()) data->CheckGachaBallRefillTime();
    PlayerSession* session = m_mainGameManager ? &m_mainGameManager->playerSession() : nullptr;
    // A session without the refill mark gets a full stock even if the files were just loaded;
    // RefillAllGachaBall removes the loaded balls first. The mark is set through the data service
    // and the session saved, so the refill is recorded along with the new stock.
    if (session && !session->GachaBallHasRefill()) {
        if (data) data->GachaBallRefilled();
        RefillAllGachaBall();
        m_mainGameManager->SaveSession();
    } else if (!loaded && m_coinBalls.empty() && m_premiumBalls.empty()) {
        // No saved balls could be read and the machines are empty: a new stock.
        platform::Log::Info("Gacha: no saved balls could be read; the machines get a new stock");
        RefillAllGachaBall();
    }
}

// Replaces both stocks and saves them at once. The counts add up to 30 balls for each machine:
// 8+6+6+6+4 for coin and 5+6+6+6+7 for premium. A colour without a template is left out, which
// makes the stock smaller.
void GachaponUI3D::RefillAllGachaBall() {
    RemoveAllGachaBall();
    for (int colour = 0; colour < 5; ++colour)
        if (ballTemplates[0][colour]) RefillCoinGachaBall(*ballTemplates[0][colour], kCoinStock[colour]);
    for (int colour = 0; colour < 5; ++colour)
        if (ballTemplates[1][colour]) RefillPremiumGachaBall(*ballTemplates[1][colour], kPremiumStock[colour]);
    SaveGachaBallDataCoin();
    SaveGachaBallDataPremium();
}

void GachaponUI3D::RefillCoinGachaBall(const GameObject& ballTemplate, int count) { AddBalls(0, ballTemplate, count); }

void GachaponUI3D::RefillPremiumGachaBall(const GameObject& ballTemplate, int count) {
    AddBalls(1, ballTemplate, count);
}

// Drops count copies of one template into a machine and records their bodies. A count of zero or
// less, or a missing container, adds nothing.
void GachaponUI3D::AddBalls(int machine, const GameObject& ballTemplate, int count) {
    GameObject* container = Container(machine);
    if (!container) return;
    for (int i = 0; i < count; ++i) {
        // The ranges are scaled by 0.1, so a ball starts within 0.1 of the container's z axis and
        // 0.4 to 0.5 along it, in the container's own space. Rolls of 0.5, -1.0 and 4.5 give the
        // local point (0.05, -0.1, 0.45). The spread keeps the balls from all starting at one
        // point.
        const float x = platform::Random::Range(-1.0f, 1.0f);
        const float y = platform::Random::Range(-1.0f, 1.0f);
        const float z = platform::Random::Range(4.0f, 5.0f);
        const Vector3 spawn = container->transform().TransformPoint(Vector3(0.1f * x, 0.1f * y, 0.1f * z));
        GameObject& ball = gameObject().scene()->Instantiate(ballTemplate, spawn, transform().rotation(),
                                                            &container->transform());
        // Only balls with a rigid body enter the list; drawing, shaking, freezing, saving and
        // removal all work from that list.
        if (Rigidbody* body = ball.GetComponent<Rigidbody>()) Balls(machine).push_back(body);
    }
}

void GachaponUI3D::RemoveAllGachaBall() {
    for (int machine = 0; machine < 2; ++machine) {
        for (Rigidbody* body : Balls(machine))
            if (body) gameObject().scene()->Destroy(body->gameObject());
        // The list is cleared in the same step as the balls are destroyed, since it holds plain
        // pointers that would otherwise dangle.
        Balls(machine).clear();
    }
}

void GachaponUI3D::RemoveGachaBallCoin(int index, const Value& reply) { RemoveBall(0, index, reply); }

void GachaponUI3D::RemoveGachaBallPremium(int index, const Value& reply) { RemoveBall(1, index, reply); }

// Grants the reward for a drawn ball and takes it out of the machine. The index refers to the list
// as it is now: the erase moves later balls down by one, so an index kept from before must not be
// used again.
void GachaponUI3D::RemoveBall(int machine, int index, const Value& reply) {
    std::vector<Rigidbody*>& balls = Balls(machine);
    if (index < 0 || index >= static_cast<int>(balls.size())) return;  // nothing to grant for
    Rigidbody* body = balls[static_cast<std::size_t>(index)];
    if (ILootBoxManager* data = lootBox()) {
        // The ball's type selects the gacha data for the grant, so it is read before the ball is
        // destroyed. A ball without the component is still granted for, with null data and the
        // reply's numbers.
        const GachaBall* ball = body->gameObject().GetComponent<GachaBall>();
        int n[15];
        for (int i = 0; i < 15; ++i) n[i] = Extensions::GetInt(reply, kRewardKeys[i]);
        data->NewGiveGachaReward(ball ? data->GetGachaData(ball->gachaType) : nullptr, n[0], n[1], n[2], n[3], n[4],
                                 n[5], n[6], n[7], n[8], n[9], n[10], n[11], n[12], n[13], n[14]);
    }
    gameObject().scene()->Destroy(body->gameObject());
    balls.erase(balls.begin() + index);
    // Saved straight after the erase, so the drawn ball does not come back from the file if the
    // screen closes during the animation.
    SaveMachine(machine);
}

// --- the spin ---

void GachaponUI3D::PrepareMachine(bool coin) {
    if (GameObject* other = coin ? (m_refs.premiumBoxAnim ? &m_refs.premiumBoxAnim->gameObject() : nullptr)
                                 : (m_refs.coinBoxAnim ? &m_refs.coinBoxAnim->gameObject() : nullptr))
        other->SetActive(false);
    m_currentGachapoolType = coin ? "coin" : "premium";
    if (coin) {
        if (m_refs.uiCamera1) m_refs.uiCamera1->transform().SetLocalPosition(kZoomInCoin);
        if (m_refs.uiCamera2) m_refs.uiCamera2->gameObject().SetActive(false);
    } else {
        if (m_refs.uiCamera1) m_refs.uiCamera1->gameObject().SetActive(false);
        if (m_refs.uiCamera2) m_refs.uiCamera2->transform().SetLocalPosition(kZoomInPremium);
    }
    if (m_refs.gachaBallAnim) m_refs.gachaBallAnim->transform().SetLocalPosition(coin ? kBallCoin : kBallPremium);
    Play(coin ? m_refs.coinBoxAnim : m_refs.premiumBoxAnim, "Idle");
    SetActive(coin ? m_refs.imageCoin : m_refs.imagePremium, true);
    SetActive(coin ? m_refs.textCoin : m_refs.textPremium, true);
}

// The angle is absolute, not a step: 90 followed by 100 leaves the dial at -100 about z, not -190.
// Any type other than "premium" turns the coin dial.
void GachaponUI3D::TurnKnob(float degrees) {
    GameObject* dial = m_currentGachapoolType == "premium" ? m_refs.premiumKnobDial : m_refs.coinKnobDial;
    // Clockwise as the camera sees it: about the view's axis, backwards.
    if (dial) dial->transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, -degrees));
}

// Empty when the object is inactive, when no machine has been chosen yet, or when the camera or
// dial is missing.
std::optional<platform::Vector2> GachaponUI3D::KnobScreenPoint() const {
    if (!gameObject().activeInHierarchy()) return std::nullopt;
    const bool coin = m_currentGachapoolType == "coin";
    if (!coin && m_currentGachapoolType != "premium") return std::nullopt;
    const platform::Camera* camera = coin ? m_refs.uiCamera1 : m_refs.uiCamera2;
    const GameObject* dial = coin ? m_refs.coinKnobDial : m_refs.premiumKnobDial;
    if (!camera || !dial) return std::nullopt;
    const Vector3 point = camera->WorldToScreenPoint(dial->transform().position());
    // A point at or behind the camera plane still has x and y values, but they name no visible
    // place on the screen.
    if (point.z <= 0.0f) return std::nullopt;
    return platform::Vector2(point.x, point.y);
}

// --- the shake ---

void GachaponUI3D::StartShake(int machine) {
    if (!gameObject().activeInHierarchy() || m_knobSwipedRoutine.IsRunning()) return;
    if (m_shakeRoutine.IsRunning() && m_shakeMachine != machine) return;  // one machine at a time
    m_shakeHeld = true;
    // The running routine sees m_shakeHeld and carries on, so a second routine, sound or animation
    // must not be started here.
    if (m_shakeRoutine.IsRunning()) {
        m_shakePushing = true;  // held again while it settled: it shakes on
        return;
    }
    m_shakeMachine = machine;
    m_shakePushing = true;
    m_shakeStart = platform::Time::time();
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
        m_shakeSound = sound->PlayGameplaySoundLooped("UI/screen_gachapool_shake");
    Play(machine == 0 ? m_refs.coinBoxAnim : m_refs.premiumBoxAnim, "Shake");
    m_shakeRoutine = StartRoutine(ShakeSequence(machine));
}

void GachaponUI3D::EndShake(int machine) {
    // A release for the other machine is ignored; it must not end the shake of the one that is
    // held.
    if (machine == m_shakeMachine) m_shakeHeld = false;
}

// Waits for the release, keeps the shake going for its least time, then lets the balls settle and
// saves them. A new hold at either stage returns to the top of the loop, so one routine covers any
// number of holds on the same machine.
platform::Routine GachaponUI3D::ShakeSequence(int machine) {
    for (;;) {
        // The time is checked in steps of one second, so the shake can run past its minimum.
        // Released after 0.3 s, it is looked at again at about 1.3 s and 2.3 s and stops at the
        // latter, not at 2.0 s.
        co_await platform::WaitWhile([this] { return m_shakeHeld; });
        // At least kShakeLeast in all, looked at once a second after the release.
        while (!m_shakeHeld && platform::Time::time() - m_shakeStart < kShakeLeast)
            co_await platform::WaitForSeconds(1.0f);
        // Held again before the minimum was reached: the shake never stopped, so its sound and
        // start time stay as they are.
        if (m_shakeHeld) continue;
        m_shakePushing = false;
        StopShakeSound();
        Play(machine == 0 ? m_refs.coinBoxAnim : m_refs.premiumBoxAnim, "Idle");
        // Pushing is already off here, so the balls come to rest before their positions are
        // written.
        co_await platform::WaitForSeconds(kShakeSettle);
        if (m_shakeHeld) {
            // Held again while the balls settled: shake on.
            m_shakePushing = true;
            // The pause ended the earlier shake, so the minimum time is counted afresh, and the
            // sound stopped above has to be started again.
            m_shakeStart = platform::Time::time();
            Play(machine == 0 ? m_refs.coinBoxAnim : m_refs.premiumBoxAnim, "Shake");
            if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
                m_shakeSound = sound->PlayGameplaySoundLooped("UI/screen_gachapool_shake");
            continue;
        }
        break;
    }
    // Cleared before the save and the event, so listeners find no shake in progress. The save uses
    // the routine's own parameter because the member no longer names the machine.
    m_shakeMachine = -1;
    SaveMachine(machine);
    Extensions::TryExecute(onShakeDone, this);
}

// An id of -1 means no sound is playing, so repeated calls do nothing. Both Hide and the shake
// routine may call it for the same shake.
void GachaponUI3D::StopShakeSound() {
    if (m_shakeSound < 0) return;
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
        sound->StopGameplaySound(m_shakeSound);
    m_shakeSound = -1;
}

// Pushes each ball of the shaken machine with a new random direction in every step, for example
// (35, -35, 35). The size on each axis is fixed and only the signs vary.
void GachaponUI3D::FixedUpdate() {
    if (!m_shakePushing || m_shakeMachine < 0) return;
    for (Rigidbody* body : Balls(m_shakeMachine)) {
        if (!body) continue;
        const auto sign = [] { return platform::Random::Range(0, 2) == 0 ? -kShakeForce : kShakeForce; };
        // x and y are drawn into variables first because C++ leaves the order of evaluating
        // function arguments open; this fixes which draw goes to which axis.
        const float x = sign();
        const float y = sign();
        body->AddForce(Vector3(x, y, sign()));
    }
}

void GachaponUI3D::HideHints() {
    for (GameObject* hint : {m_refs.imageCoin, m_refs.textCoin, m_refs.imagePremium, m_refs.textPremium})
        SetActive(hint, false);
}

// Hides the hints before anything else, so the swipe is no longer offered while the request is
// out. OnResultProcessGachaFailed brings them back.
void GachaponUI3D::OnKnobSwiped() {
    HideHints();
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(ProcessGachaRequest());
}

// Picks the ball and sends the request for it. The ball stays in the machine until a successful
// reply, so a failed request leaves the stock unchanged.
platform::Routine GachaponUI3D::ProcessGachaRequest() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound("UI/screen_gachapool_handle_spin");
    Extensions::TryExecute(onStartKnobSwipedSequence, this);
    const bool coin = m_currentGachapoolType == "coin";
    if (!coin && m_currentGachapoolType != "premium") {
        co_await platform::NextFrame();
        co_return;
    }
    std::vector<Rigidbody*>& balls = Balls(coin ? 0 : 1);
    if (balls.empty()) {
        // Nothing to draw: no request, and the swipe is offered again.
        platform::Log::Warning("Gacha: a knob swipe on an empty machine is refused");
        OnResultProcessGachaFailed();
        co_await platform::NextFrame();
        co_return;
    }
    // The index is kept in a member because the removal happens later, in KnobSwipedSequence, and
    // must take the same ball whose colour is sent here.
    m_gachaBallIndex = LowestBall(balls);
    const GachaBall* ball = balls[static_cast<std::size_t>(m_gachaBallIndex)]->gameObject().GetComponent<GachaBall>();
    GachaponUI* screen = m_uiManager ? m_uiManager->GetUI<GachaponUI>(Paths::UI_GACHAPON) : nullptr;
    const PlayerSession& session = m_mainGameManager->playerSession();
    auto request = SecuredConnectionRequest::Create("gacha/get");
    request->AddSignedPayload("gacha_type", Value(coin ? 0 : 1));
    // A ball without its component is sent with colour code -1.
    request->AddSignedPayload("gacha_color", Value(ball ? GachaTables::ColorCode(ball->gachaType) : -1));
    request->AddSignedPayload("spin_count", Value(coin ? session.GachaNormalCount() : session.GachaPremiumCount()));
    // The coin machine always pays in "coin"; the premium one takes its currency from the screen,
    // or an empty string if the screen cannot be found.
    request->AddSignedPayload("currency_type",
                              Value(coin ? std::string("coin") : (screen ? screen->costType : std::string())));
    request->AddSignedPayload("currency_value", Value(screen ? screen->costValue : 0));
    request->SetResponsePayloadKeysToVerify({"gacha_type", "gacha_color", "coin", "premium", "premium2",
                                             "primary_item", "primary_value", "secondary_item", "secondary_value",
                                             "third_item", "third_value", "fourth_item", "fourth_value", "fifth_item",
                                             "fifth_value", "sixth_item", "sixth_value"});
    // The reply can arrive after this object has been destroyed, so the handlers check a weak
    // reference before calling back.
    platform::Weak<GachaponUI3D> self(this);
    request->SetConnectionSuccessHandler([self](const Value& reply) {
        if (GachaponUI3D* me = self.get()) me->OnResultProcessGachaSuccess(reply);
    });
    request->SetConnectionErrorHandler([self](const Value&) {
        if (GachaponUI3D* me = self.get()) me->OnResultProcessGachaFailed();
    });
    request->Build();
    SecuredConnectionManager::Request(request, false, true);
    co_await platform::NextFrame();
}

void GachaponUI3D::OnResultProcessGachaSuccess(const Value& reply) {
    if (!gameObject().activeInHierarchy()) return;
    // This handle is set only once a reply has come, so spinSequenceRunning stays false while the
    // request is still out. StartShake tests the same handle, and OnSkip stops the routine through
    // it.
    m_knobSwipedRoutine = StartRoutine(KnobSwipedSequence(reply));
}

// Offers the swipe again by showing the chosen machine's hints. Also used for an empty machine,
// where no request was sent.
void GachaponUI3D::OnResultProcessGachaFailed() {
    const bool coin = m_currentGachapoolType == "coin";
    SetActive(coin ? m_refs.imageCoin : m_refs.imagePremium, true);
    SetActive(coin ? m_refs.textCoin : m_refs.textPremium, true);
    Extensions::TryExecute(onResultProcessGachaFailed, this);
}

// Plays the result of a spin. The reply is taken by value because the routine goes on over many
// frames, long after the handler's reference has ended.
platform::Routine GachaponUI3D::KnobSwipedSequence(Value reply) {
    const bool coin = m_currentGachapoolType == "coin";
    Play(coin ? m_refs.coinBoxAnim : m_refs.premiumBoxAnim, "KnobSpin");
    // The reward is granted and the ball removed only after the knob has finished turning, so the
    // machine doesn't lose its ball ahead of the animation.
    co_await platform::WaitForSeconds(m_knobSpinAnimationDuration);
    if (coin)
        RemoveGachaBallCoin(m_gachaBallIndex, reply);
    else
        RemoveGachaBallPremium(m_gachaBallIndex, reply);

    GachaponUI* screen = m_uiManager ? m_uiManager->GetUI<GachaponUI>(Paths::UI_GACHAPON) : nullptr;
    const std::string costType = screen ? screen->costType : std::string();
    const int costValue = screen ? screen->costValue : 0;
    const PlayerSession& session = m_mainGameManager->playerSession();
    platform::Services::engineAnalytics().CustomEvent(
        "gc_spin", {{"gc_spin_cost_type", costType},
                    {"gc_spin_count", coin ? session.GachaNormalCount() : session.GachaPremiumCount()}});
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance()) {
        if (coin)
            analytics->LogEventSpendVirtualCurrency("gacha_normal", "coin", costValue);
        else
            analytics->LogEventSpendVirtualCurrency("gacha_premium", costType == "premium" ? "diamond" : "gacha_coin",
                                                    costValue);
    }

    SetActive(m_refs.gachaScreenDimmer, true);
    if (m_mainGameManager) m_mainGameManager->PlayUISound("UI/screen_gachapool_gacha_ball_out");
    Play(m_refs.gachaBallAnim, "Fall");
    co_await platform::WaitForSeconds(m_fallDuration1a);
    // Skipping is offered only from here on, when the grant and the removal are done, so a skip
    // cuts off animation but not the reward.
    Extensions::TryExecute(onRewardActiveSkipFeature, this);
    co_await platform::WaitForSeconds(m_fallDuration1b);
    if (m_mainGameManager) m_mainGameManager->PlayUISound("UI/screen_gachapool_gacha_ball_open");
    // Freezes the remaining balls while the reward is shown; OnRewardClosed frees them. The save
    // after it records where they came to lie once the drawn ball was gone, which the save in
    // RemoveBall was too early for.
    SetKinematic(Balls(coin ? 0 : 1), true);
    SaveCurrent();
    Extensions::TryExecute(onShowGachaReward, this);
    co_await platform::WaitForSeconds(m_fallDuration2);
    Play(m_refs.gachaBallAnim, "Idle");
}

// Colours the falling ball. The first four colours share the normal top, while "silver" has a top
// of its own. Both halves are chosen before either is set, so an unknown colour cannot leave a
// mixed ball.
void GachaponUI3D::ChangeBallMaterial(const std::string& color) {
    platform::MaterialPtr bottom;
    platform::MaterialPtr top = topNormal;
    for (int c = 0; c < 4; ++c)
        if (color == kColors[c]) bottom = ballMaterials[c];
    if (color == "silver") {
        bottom = ballMaterials[4];
        top = topSilver;
    }
    if (!bottom) return;  // an unknown colour keeps the look
    if (m_refs.gachaBallBottomRenderer) m_refs.gachaBallBottomRenderer->SetSharedMaterial(bottom);
    if (m_refs.gachaBallTopRenderer && top) m_refs.gachaBallTopRenderer->SetSharedMaterial(top);
}

// Stops the sequence and brings about the end state it would have reached: dimmer on, ball
// animation idle, balls frozen and saved. Steps added to the end of KnobSwipedSequence may be
// needed here too.
void GachaponUI3D::OnSkip() {
    if (m_knobSwipedRoutine.IsRunning()) StopRoutine(m_knobSwipedRoutine);
    SetActive(m_refs.gachaScreenDimmer, true);
    Play(m_refs.gachaBallAnim, "Idle");
    SetKinematic(Balls(m_currentGachapoolType == "coin" ? 0 : 1), true);
    SaveCurrent();
}

// Undoes PrepareMachine and the freeze at the end of a spin: cameras out, both boxes and the other
// camera active, balls free to move.
void GachaponUI3D::OnRewardClosed() {
    SetActive(m_refs.gachaScreenDimmer, false);
    ZoomOut();
    SetActive(m_refs.coinBoxAnim ? &m_refs.coinBoxAnim->gameObject() : nullptr, true);
    SetActive(m_refs.premiumBoxAnim ? &m_refs.premiumBoxAnim->gameObject() : nullptr, true);
    const bool coin = m_currentGachapoolType == "coin";
    SetKinematic(Balls(coin ? 0 : 1), false);
    platform::Camera* other = coin ? m_refs.uiCamera2 : m_refs.uiCamera1;
    if (other) other->gameObject().SetActive(true);
    SaveCurrent();
}

// Only moves the cameras and plays the banners. It does not activate anything, so its callers also
// have to show the box and camera that were hidden.
void GachaponUI3D::ZoomOut() {
    if (m_refs.uiCamera1) m_refs.uiCamera1->transform().SetLocalPosition(kZoomOutCoin);
    if (m_refs.uiCamera2) m_refs.uiCamera2->transform().SetLocalPosition(kZoomOutPremium);
    Play(m_refs.coinBoxAnim, "BannerSpin");
    Play(m_refs.premiumBoxAnim, "BannerSpin");
}

void GachaponUI3D::ShowBoxesAndCameras() {
    SetActive(m_refs.coinBoxAnim ? &m_refs.coinBoxAnim->gameObject() : nullptr, true);
    SetActive(m_refs.premiumBoxAnim ? &m_refs.premiumBoxAnim->gameObject() : nullptr, true);
    if (m_refs.uiCamera1) m_refs.uiCamera1->gameObject().SetActive(true);
    if (m_refs.uiCamera2) m_refs.uiCamera2->gameObject().SetActive(true);
}

void GachaponUI3D::SaveGachaBallDataCoin() { SaveMachine(0); }
void GachaponUI3D::SaveGachaBallDataPremium() { SaveMachine(1); }
bool GachaponUI3D::LoadGachaBallDataCoin() { return LoadMachine(0); }
bool GachaponUI3D::LoadGachaBallDataPremium() { return LoadMachine(1); }

// Writes the tracked balls with world positions and angles, replacing the machine's records. An
// empty list is written as well, so an emptied machine is stored as empty.
void GachaponUI3D::SaveMachine(int machine) {
    std::vector<GachaBallData> records;
    records.reserve(Balls(machine).size());
    for (Rigidbody* body : Balls(machine)) {
        if (!body) continue;
        const GachaBall* ball = body->gameObject().GetComponent<GachaBall>();
        const Vector3 position = body->transform().position();
        const Vector3 angles = body->transform().eulerAngles();
        // A ball without the component is stored with an empty colour. That matches no entry of
        // kColors, so LoadMachine leaves it out.
        records.push_back({ball ? ball->color : std::string(), position.x, position.y, position.z, angles.x, angles.y,
                           angles.z});
    }
    GachaBallFile::Write(BallFile(machine), records);
}

// Appends the saved balls to the machine's list, so the caller must empty it first. True means
// that the file was read and a container exists, not that any ball was created.
bool GachaponUI3D::LoadMachine(int machine) {
    std::vector<GachaBallData> records;
    if (GachaBallFile::Read(BallFile(machine), records) != GachaBallFile::ReadStatus::Ok) return false;
    GameObject* container = Container(machine);
    if (!container) return false;
    for (const GachaBallData& record : records) {
        int colour = -1;
        for (int c = 0; c < 5; ++c)
            if (record.color == kColors[c]) colour = c;
        const GameObject* ballTemplate = colour >= 0 ? ballTemplates[machine][colour] : nullptr;
        if (!ballTemplate) continue;  // an unknown colour: one ball fewer
        GameObject& ball = gameObject().scene()->Instantiate(
            *ballTemplate, Vector3(record.positionX, record.positionY, record.positionZ),
            platform::Euler(record.rotationX, record.rotationY, record.rotationZ), &container->transform());
        if (Rigidbody* body = ball.GetComponent<Rigidbody>()) Balls(machine).push_back(body);
    }
    return true;
}

// Compares z in each ball's parent space. The strict comparison keeps the first of equal balls:
// heights 0.3, 0.1 and 0.1 give index 1. Null entries are passed over, and an empty list also
// gives 0, so callers check for emptiness first.
int GachaponUI3D::LowestBall(const std::vector<Rigidbody*>& balls) {
    float reference = 10.0f;
    int index = 0;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (!balls[i]) continue;
        const float z = balls[i]->transform().localPosition().z;
        if (z < reference) {
            reference = z;
            index = static_cast<int>(i);
        }
    }
    return index;
}

void GachaponUI3D::SetKinematic(std::vector<Rigidbody*>& balls, bool kinematic) {
    for (Rigidbody* body : balls)
        if (body) body->SetIsKinematic(kinematic);
}

// Does nothing until a machine has been chosen, as the type is then empty.
void GachaponUI3D::SaveCurrent() {
    if (m_currentGachapoolType == "coin") SaveGachaBallDataCoin();
    if (m_currentGachapoolType == "premium") SaveGachaBallDataPremium();
}

// Points a cloned object's scene references at the clone's own parts instead of the original's.
// Every pointer in Template has a line here, and a new one needs its own. The ball templates and
// materials are left alone, as they are shared assets rather than parts of the cloned scene.
void GachaponUI3D::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(m_refs.uiCamera1);
    map.RemapInPlace(m_refs.uiCamera2);
    map.RemapInPlace(m_refs.coinBoxAnim);
    map.RemapInPlace(m_refs.premiumBoxAnim);
    map.RemapInPlace(m_refs.coinKnobDial);
    map.RemapInPlace(m_refs.premiumKnobDial);
    map.RemapInPlace(m_refs.coinContainerBox);
    map.RemapInPlace(m_refs.premiumContainerBox);
    map.RemapInPlace(m_refs.imageCoin);
    map.RemapInPlace(m_refs.textCoin);
    map.RemapInPlace(m_refs.imagePremium);
    map.RemapInPlace(m_refs.textPremium);
    map.RemapInPlace(m_refs.gachaBallAnim);
    map.RemapInPlace(m_refs.gachaBallTopRenderer);
    map.RemapInPlace(m_refs.gachaBallBottomRenderer);
    map.RemapInPlace(m_refs.gachaScreenDimmer);
    map.RemapInPlace(m_refs.gachaBallOpenGlowParticle);
}

}  // namespace pimo
