#pragma once
// The revive offer ("Gameplay/ReviveUI") after an unprotected crash: a free
// revive for a rewarded video, a revive for diamonds at a price that rises
// with each paid revive of the run, a coin revive whose button stays hidden,
// or refusal. The choice goes to the run controller as IReviveSystem.
#include <utility>
#include <string>
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "run/ReviveCostList.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Button;
class Text;
}  // namespace platform

class GameplayManager;
class IMainGameManager;
class IUIManager;

class ReviveUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(ReviveUI)

    enum class ReviveType { Ads = 0, Diamond = 1, Coin = 2 };
    static constexpr int kCoinPrice = 500;
    static constexpr double kVideoWaitSeconds = 5.0;
    // The revive's rewarded-video units (Android, iOS).
    static constexpr const char* kAosAdUnitId = "pimo-revive-aos";
    static constexpr const char* kIosAdUnitId = "pimo-revive-ios";

    struct Layout {
        platform::Button* adsReviveButton = nullptr;
        platform::Button* coinReviveButton = nullptr;
        platform::Button* diamondsReviveButton = nullptr;
        platform::Button* refuseButton = nullptr;
        platform::Text* requiredDiamondsText = nullptr;
        platform::Text* titleText = nullptr;
        platform::Text* freeText = nullptr;
    };
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    void Hide() override;
    void Show() override;
    void SetUIManager(IUIManager* uiManager) override;

    // Button handlers.
    void BtnReviveAds();
    void BtnReviveDiamonds();
    void BtnReviveCoins();
    void RefuseRevive();
    void OnReviveButtonPressed(ReviveType type);
    // The ad service's answers.
    void HandleReviveVideoCompleted();
    void HandleReviveVideoSkipped();

    // The price after `paidRevives` paid revives: the entry of that step, or
    // the last one; nullopt for an empty table.
    static std::optional<int> PriceAfter(const std::vector<ReviveCost>& costs, int paidRevives);

    std::vector<ReviveCost> reviveCosts;
    float requiredDiamonds = 0.0f;
    int currentPlaythroughReviveCount = 0;  // video revives of this run
    bool isShowingAds = false;
    bool alreadyWatchedAds = false;
    bool alreadyPayCoins = false;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine ReviveWithVideo();
    void RequestVideo();
    void ShowMessagePopup(const char* messageKey);
    void GameStartedListener();
    void PlayUISound(const char* name);
    int price() const;

    Layout m_layout;
    IUIManager* m_uiManager = nullptr;
    IMainGameManager* m_mainGameManager = nullptr;
    GameplayManager* m_gameplayManager = nullptr;
    platform::Subscription m_gameStarted;
};

}  // namespace pimo
