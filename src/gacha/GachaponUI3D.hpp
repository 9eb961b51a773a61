#pragma once
// The 3D gacha machines ("LootBox/GachaponUI_3D"): the coin machine and the
// premium machine with their balls, filmed by two cameras into two pictures
// the gacha screen shows. It zooms onto the paying machine, draws the lowest
// ball on the knob swipe, sends "gacha/get", has the data service grant the
// answer, removes the ball and plays the fall and opening of a ball in its
// colour. The balls of each machine are saved in the data folder
// (GachaBallFile) and come back when the screen shows. The machines are
// GachaMachineFigure's; their balls fall and roll in each dome's BallBowl.
// While a machine waits for its knob, the gacha screen's drag turns the
// knob's dial (`OnKnobTurned`) and a hold shakes the machine: its balls are
// pushed about in every physics step until the hold ends and 2 s have passed.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/GachaTables.hpp"
#include "gacha/GachaBallFile.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderTexture.hpp"
#include "shell/BasicScreenUI3D.hpp"

namespace pimo {

namespace platform {
class Animator;
class Camera;
class ParticleSystem;
class Renderer;
class Rigidbody;
}  // namespace platform

class ILootBoxManager;
class IMainGameManager;

class GachaponUI3D final : public BasicScreenUI3D {
public:
    PIMO_COMPONENT(GachaponUI3D)

    using PlainEvent = platform::Event<const void*>;
    static inline PlainEvent onStartKnobSwipedSequence;
    static inline PlainEvent onResultProcessGachaFailed;
    static inline PlainEvent onRewardActiveSkipFeature;
    static inline PlainEvent onShowGachaReward;
    // A shake has ended and the balls have settled (they are saved).
    static inline PlainEvent onShakeDone;
    // The push on each axis of every ball of a shaken machine, in every physics step.
    static constexpr float kShakeForce = 35.0f;
    static constexpr float kShakeLeast = 2.0f;   // seconds a shake lasts at least
    static constexpr float kShakeSettle = 2.0f;  // seconds from its end to onShakeDone

    // The balls' layer: they touch only through their bowl, never in the contact pass.
    static constexpr int kBallLayer = 20;

    // Balls per colour after a refill, red, green, blue, purple, silver.
    static constexpr std::array<int, 5> kCoinStock = {8, 6, 6, 6, 4};
    static constexpr std::array<int, 5> kPremiumStock = {5, 6, 6, 6, 7};
    static constexpr std::array<const char*, 5> kColors = {"red", "green", "blue", "purple", "silver"};

    // --- template data ---
    struct Template {
        platform::Camera* uiCamera1 = nullptr;
        platform::Camera* uiCamera2 = nullptr;
        platform::Animator* coinBoxAnim = nullptr;
        platform::Animator* premiumBoxAnim = nullptr;
        // The knobs' dials, turned by the player's drag.
        platform::GameObject* coinKnobDial = nullptr;
        platform::GameObject* premiumKnobDial = nullptr;
        platform::GameObject* coinContainerBox = nullptr;
        platform::GameObject* premiumContainerBox = nullptr;
        // Spin hints: image and text of each machine.
        platform::GameObject* imageCoin = nullptr;
        platform::GameObject* textCoin = nullptr;
        platform::GameObject* imagePremium = nullptr;
        platform::GameObject* textPremium = nullptr;
        platform::Animator* gachaBallAnim = nullptr;
        platform::Renderer* gachaBallTopRenderer = nullptr;
        platform::Renderer* gachaBallBottomRenderer = nullptr;
        platform::GameObject* gachaScreenDimmer = nullptr;
        platform::ParticleSystem* gachaBallOpenGlowParticle = nullptr;
        float gachaBallAnimFallClip = 1.5f;  // lengths, seconds
        float gachaBoxKnobSpinClip = 0.8f;
    };
    Template& refs() { return m_refs; }
    // Ball templates by machine (0 coin, 1 premium) and colour (kColors order).
    std::array<std::array<const platform::GameObject*, 5>, 2> ballTemplates{};
    // Lower-half materials by colour, then the two tops.
    std::array<platform::MaterialPtr, 5> ballMaterials{};
    platform::MaterialPtr topNormal;
    platform::MaterialPtr topSilver;

    // --- IChangeUI3D ---
    void Hide() override;
    void Show() override;
    void SetUI3DManager(IUI3DManager* ui3DManager) override;
    void SetUIManager(IUIManager* uiManager) override;

    const platform::RenderTexturePtr& GetRenderTexture1() const { return m_rt1; }
    const platform::RenderTexturePtr& GetRenderTexture2() const { return m_rt2; }
    // Leaves every event joined at binding.
    void ResetEventHandler();

    // --- the ball stock ---
    void RefillAllGachaBall();
    void RefillCoinGachaBall(const platform::GameObject& ballTemplate, int count);
    void RefillPremiumGachaBall(const platform::GameObject& ballTemplate, int count);
    void RemoveAllGachaBall();
    void RemoveGachaBallCoin(int index, const platform::json::JsonValue& reply);
    void RemoveGachaBallPremium(int index, const platform::json::JsonValue& reply);
    void SaveGachaBallDataCoin();
    void SaveGachaBallDataPremium();
    // Creates a machine's balls from its file; false when it is absent or unreadable.
    bool LoadGachaBallDataCoin();
    bool LoadGachaBallDataPremium();
    void InitGachapool();
    const std::vector<platform::Rigidbody*>& gachaBallCoinList() const { return m_coinBalls; }
    const std::vector<platform::Rigidbody*>& gachaBallPremiumList() const { return m_premiumBalls; }
    // Index of the ball lowest on its container's z axis (the first on a tie; 0 when none lies below 10).
    static int LowestBall(const std::vector<platform::Rigidbody*>& balls);

    // --- the spin ---
    const std::string& currentGachapoolType() const { return m_currentGachapoolType; }
    int gachaBallIndex() const { return m_gachaBallIndex; }
    bool spinSequenceRunning() const { return m_knobSwipedRoutine.IsRunning(); }
    // The texts of the two spin hints.
    const std::string& spinHintText() const { return m_spinHintText; }
    // Where the zoomed machine's knob is on the screen (pixels, origin bottom-left), while one is zoomed in.
    std::optional<platform::Vector2> KnobScreenPoint() const;
    // The machine being shaken (0 coin, 1 premium), or -1.
    int shakingMachine() const { return m_shakePushing ? m_shakeMachine : -1; }

    void FixedUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void PrepareMachine(bool coin);
    void TurnKnob(float degrees);
    void StartShake(int machine);
    void EndShake(int machine);
    platform::Routine ShakeSequence(int machine);
    void StopShakeSound();
    void OnKnobSwiped();
    platform::Routine ProcessGachaRequest();
    void OnResultProcessGachaSuccess(const platform::json::JsonValue& reply);
    void OnResultProcessGachaFailed();
    platform::Routine KnobSwipedSequence(platform::json::JsonValue reply);
    void ChangeBallMaterial(const std::string& color);
    void OnSkip();
    void OnRewardClosed();
    void ZoomOut();
    void HideHints();
    void ShowBoxesAndCameras();
    void SetKinematic(std::vector<platform::Rigidbody*>& balls, bool kinematic);
    void SaveCurrent();
    void RemoveBall(int machine, int index, const platform::json::JsonValue& reply);
    void AddBalls(int machine, const platform::GameObject& ballTemplate, int count);
    bool LoadMachine(int machine);
    void SaveMachine(int machine);
    std::vector<platform::Rigidbody*>& Balls(int machine) { return machine == 0 ? m_coinBalls : m_premiumBalls; }
    platform::GameObject* Container(int machine) const {
        return machine == 0 ? m_refs.coinContainerBox : m_refs.premiumContainerBox;
    }
    ILootBoxManager* lootBox() const;

    Template m_refs;
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    platform::RenderTexturePtr m_rt1;
    platform::RenderTexturePtr m_rt2;
    std::vector<platform::Rigidbody*> m_coinBalls;
    std::vector<platform::Rigidbody*> m_premiumBalls;
    std::string m_currentGachapoolType;
    int m_gachaBallIndex = 0;
    platform::RoutineHandle m_knobSwipedRoutine;
    float m_knobSpinAnimationDuration = 0.0f;
    float m_fallDuration1a = 0.0f;
    float m_fallDuration1b = 0.0f;
    float m_fallDuration2 = 0.0f;
    std::string m_spinHintText;
    int m_shakeMachine = -1;
    bool m_shakeHeld = false;
    bool m_shakePushing = false;
    double m_shakeStart = 0.0;
    int m_shakeSound = -1;
    platform::RoutineHandle m_shakeRoutine;
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace pimo
