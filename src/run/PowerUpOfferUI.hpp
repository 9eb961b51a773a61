#pragma once
// On the run's HUD: the pre-run offer (a panel slides in some seconds into a
// run and holds 4 s, offering one power for coins, bought power running 60 s)
// and the POW item panel (a toggle opens buttons that spend an owned bike,
// coin-blaster or magnet item). Both start their power by placing its pickup
// at the hero; nothing is paid or spent unless the pickup was placed.
#include <string_view>
#include <vector>

#include "core/PowerUpType.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class RectTransform;
}  // namespace platform

class GameplayManager;
class GameplayUI;
class IUIManager;
struct PowerUpLevelModel;

class PowerUpOfferUI final : public platform::Component {
public:
    PIMO_COMPONENT(PowerUpOfferUI)

    static constexpr float kHoldSeconds = 4.0f;
    static constexpr float kSpeedBonus = 6.0f;
    static constexpr float kResetDelay = 0.1f;
    static constexpr float kParticleSeconds = 5.0f;

    // The six kinds an offer can show; the first four also have a POW item.
    enum class Kind { Bike, Lulo, Magnet, Zeph, Nessa, Speed };

    struct Layout {
        platform::Button* btnPowerUps = nullptr;  // the POW panel's toggle
        platform::RectTransform* rectBuyPowerUpPanel = nullptr;
        platform::AnimationCurve animationPowerUpPanel;  // its vertical position over the progress
        platform::Button* btnBuyBike = nullptr;
        platform::Button* btnBuyLulo = nullptr;
        platform::Button* btnBuySpeed = nullptr;
        platform::Button* btnBuyMagnet = nullptr;
        platform::Button* btnBuyZeph = nullptr;
        platform::Button* btnBuyNessa = nullptr;
        platform::GameObject* buyParticle = nullptr;  // shown at a purchase, made once
    };
    // Adds the offer panel, the POW toggle and this component to the HUD's root;
    // the POW panel and its buttons are the HUD's own.
    static void BuildTemplate(platform::GameObject& hudRoot);
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    bool powBtnActive = false;
    bool buyPowerUpActive = false;
    float buyPowerUpAnimationProgress = 0.0f;
    float powerUpDisplayDuration = kHoldSeconds;

    // Starts an offer (the run controller's delay is over).
    void ShowBuyPowerUpMenu();
    // Shows one of the six offer buttons by a draw from 0 to 5.
    void RandomizePowerUp();
    Kind offeredKind() const { return m_offered; }

    void OnBuyBikeClicked() { Buy(Kind::Bike); }
    void OnBuyLulo() { Buy(Kind::Lulo); }
    void OnBuyMagnet() { Buy(Kind::Magnet); }
    void OnBuyZeph() { Buy(Kind::Zeph); }
    void OnBuyNessa() { Buy(Kind::Nessa); }
    void OnBuySpeedUp();
    void OnPowBtnClick();
    void OnPowPimoClick() { UsePow(Kind::Bike); }
    void OnPowLuloClick() { UsePow(Kind::Lulo); }
    void OnPowMagnetClick() { UsePow(Kind::Magnet); }
    void OnPowZephClick() { UsePow(Kind::Zeph); }

    // Waits 0.1 s of game time, then gives the level record its duration back;
    // the duration comes back also when the routine is stopped first.
    platform::Routine ResetStatus(PowerUpLevelModel* model, float duration);

    // The offer's pickup names and table ids.
    static std::string_view PickupName(Kind kind);
    static PowerUpType TableId(Kind kind);

    void Bind(GameplayUI& hud, GameplayManager* gameplayManager, IUIManager* uiManager);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine AnimatePanel();
    platform::Routine HideBuyParticle();
    void Buy(Kind kind);
    void UsePow(Kind kind);
    void Pay();
    bool PlacePickup(Kind kind);
    PowerUpLevelModel* LevelOf(Kind kind) const;
    void SetPanelPosition(float progress);
    void SetPanelShown(bool shown);
    platform::Button* OfferButton(Kind kind) const;
    void CharacterStoppedListener();

    Layout m_layout;
    GameplayUI* m_hud = nullptr;
    GameplayManager* m_gameplayManager = nullptr;
    IUIManager* m_uiManager = nullptr;
    Kind m_offered = Kind::Speed;
    platform::RoutineHandle m_particleRoutine;
    std::vector<platform::Subscription> m_listeners;
};

}  // namespace pimo
