#pragma once
// The main game manager as every other subsystem reaches it: the services it
// owns or takes from the main object, the session and settings, the
// start-up flags, music and interface sounds, and the restart.
// MainGameManager implements every member. Each member also has a neutral
// default (no service, default settings, flags off, nothing played), so a
// stand-in in a test implements only what the code under test asks of it.
#include <string>
#include <string_view>

#include "core/FeatureSetting.hpp"
#include "core/GameplaySetting.hpp"
#include "core/PowerUpScriptable.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

class GameLanguage;
class IGameplayManager;
class IAchievementsManager;
class IAudioSourceSoundManager;
class IAssetManager;
class IDailyTasksManager;
class IFriendshipManager;
class IInventoryItemManager;
class ILeaderboardManager;
class IEventMissionManager;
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

    // The manager of the running scene, set when the engine starts it; nullptr before.
    static IMainGameManager* Instance() { return s_instance; }

    virtual IGameplayManager* gameplayManager();
    // Downloads the content bundles again behind a loading screen; nothing calls it.
    virtual void BackToDownloadAssetBundle();
    virtual IUIManager* uiManager();
    virtual IUI3DManager* ui3DManager();
    virtual IAudioSourceSoundManager* soundManager();
    // The run tuning in use (the bundle copy once one was loaded).
    virtual GameplaySetting& gameplaySetting();
    virtual FeatureSetting& featureSetting();
    virtual PlayerSession& playerSession();
    virtual void SaveSession();
    virtual const GameLanguage& language() const;
    // Makes the table of a language code current: the "lang" bundle's copy
    // of `path` when there is one, else the built-in table.
    virtual void SetLanguage(std::string_view id, std::string_view path);
    virtual IInventoryItemManager* inventoryItemManager();
    virtual ILeaderboardManager* leaderboardManager();
    virtual IAchievementsManager* achievementManager();
    virtual IDailyTasksManager* dailyTaskManager();
    virtual IFriendshipManager* friendshipManager();
    virtual IShopManager* shopManager();
    virtual ILootBoxManager* lootBoxManager();
    virtual INewsManager* newsManager();
    virtual IMessagesManager* messagesManager();
    virtual IEventMissionManager* eventMissionManager();
    virtual PowerUpData* powerUpData();
    virtual PowerUpScriptable& powerUpSetting();
    virtual IAssetManager* assetManager();
    // True from the first start-up step until the main menu has been shown.
    virtual bool isInitializing() const;
    // The sound service's music switch, never restarting the current track.
    virtual void PlayBGM(std::string_view name, bool startFromBeginning, float fadeDuration);
    virtual void PlayUISound(std::string_view name);
    // Whether the pre-run power-up offer is open.
    virtual bool IsPrerunPowerUpActive() const;

    // Version-check flags.
    virtual bool isReadyToCheckVersion() const;
    virtual void SetIsReadyToCheckVersion(bool value);
    virtual bool checkVersion() const;
    virtual void SetCheckVersion(bool value);
    virtual bool confirmCheckVersion() const;
    virtual void SetConfirmCheckVersion(bool value);
    // Seasonal flags.
    virtual bool snowOn() const;
    virtual void SetSnowOn(bool value);
    virtual bool xmas_bgm() const;
    virtual void SetXmasBgm(bool value);
    // The main menu's daily event request has ended or was not due.
    virtual bool data_get() const;
    virtual void SetDataGet(bool value);

    // The application version check against the newest version the server reports.
    virtual platform::Routine CheckApplicationVersion(std::string recentApplicationVersion);
    virtual void RestartGame(float highScore);

protected:
    static inline IMainGameManager* s_instance = nullptr;
};

}  // namespace pimo
