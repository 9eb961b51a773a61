#pragma once
// The main game manager as every other subsystem reaches it: the services it
// owns or takes from the main object, the session and settings, the
// start-up flags, music and interface sounds, and the restart.
#include <string>
#include <string_view>

#include "core/FeatureSetting.hpp"
#include "core/GameplaySetting.hpp"
#include "core/PowerUpScriptable.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

class AudioSourceSoundManager;
class GameLanguage;
class GameplayManager;
class IAchievementsManager;
class IAssetManager;
class IDailyTasksManager;
class IFriendshipManager;
class IInventoryItemManager;
class ILeaderboardManager;
class ILootBoxManager;
class IMessagesManager;
class INewsManager;
class IShopManager;
class IUI3DManager;
class IUIManager;
class PlayerSession;
class PowerUpData;

class IMainGameManager {
public:
    virtual ~IMainGameManager() = default;

    virtual GameplayManager* gameplayManager() = 0;
    // Downloads the content bundles again behind a loading screen; nothing calls it.
    virtual void BackToDownloadAssetBundle() = 0;
    virtual IUIManager* uiManager() = 0;
    virtual IUI3DManager* ui3DManager() = 0;
    virtual AudioSourceSoundManager* soundManager() = 0;
    // The run tuning in use (the bundle copy once one was loaded).
    virtual GameplaySetting& gameplaySetting() = 0;
    virtual FeatureSetting& featureSetting() = 0;
    virtual PlayerSession& playerSession() = 0;
    virtual void SaveSession() = 0;
    virtual const GameLanguage& language() const = 0;
    // Makes the table of a language code current: the "lang" bundle's copy
    // of `path` when there is one, else the built-in table.
    virtual void SetLanguage(std::string_view id, std::string_view path) = 0;
    virtual IInventoryItemManager* inventoryItemManager() = 0;
    virtual ILeaderboardManager* leaderboardManager() = 0;
    virtual IAchievementsManager* achievementManager() = 0;
    virtual IDailyTasksManager* dailyTaskManager() = 0;
    virtual IFriendshipManager* friendshipManager() = 0;
    virtual IShopManager* shopManager() = 0;
    virtual ILootBoxManager* lootBoxManager() = 0;
    virtual INewsManager* newsManager() = 0;
    virtual IMessagesManager* messagesManager() = 0;
    virtual PowerUpData* powerUpData() = 0;
    virtual PowerUpScriptable& powerUpSetting() = 0;
    virtual IAssetManager* assetManager() = 0;
    // True from the first start-up step until the main menu has been shown.
    virtual bool isInitializing() const = 0;
    // The sound service's music switch, never restarting the current track.
    virtual void PlayBGM(std::string_view name, bool startFromBeginning, float fadeDuration) = 0;
    virtual void PlayUISound(std::string_view name) = 0;
    // Whether the pre-run power-up offer is open.
    virtual bool IsPrerunPowerUpActive() const = 0;

    // Version-check flags.
    virtual bool isReadyToCheckVersion() const = 0;
    virtual void SetIsReadyToCheckVersion(bool value) = 0;
    virtual bool checkVersion() const = 0;
    virtual void SetCheckVersion(bool value) = 0;
    virtual bool confirmCheckVersion() const = 0;
    virtual void SetConfirmCheckVersion(bool value) = 0;
    // Seasonal flags.
    virtual bool snowOn() const = 0;
    virtual void SetSnowOn(bool value) = 0;
    virtual bool xmas_bgm() const = 0;
    virtual void SetXmasBgm(bool value) = 0;
    // The main menu's daily event request has ended or was not due.
    virtual bool data_get() const = 0;
    virtual void SetDataGet(bool value) = 0;

    // The application version check against the newest version the server reports.
    virtual platform::Routine CheckApplicationVersion(std::string recentApplicationVersion) = 0;
    virtual void RestartGame(float highScore) = 0;
};

}  // namespace pimo
