#include "core/IMainGameManager.hpp"

#include "core/GameLanguage.hpp"
#include "core/PlayerSession.hpp"

namespace pimo {

namespace {

// What a stand-in without its own settings answers with.
struct Defaults {
    GameplaySetting gameplay;
    FeatureSetting feature;
    PowerUpScriptable powerUp;
    PlayerSession session;
    GameLanguage language = GameLanguage::CreateDebug("EN");
};

Defaults& Shared() {
    static Defaults defaults;
    return defaults;
}

}  // namespace

IGameplayManager* IMainGameManager::gameplayManager() { return nullptr; }
void IMainGameManager::BackToDownloadAssetBundle() {}
IUIManager* IMainGameManager::uiManager() { return nullptr; }
IUI3DManager* IMainGameManager::ui3DManager() { return nullptr; }
IAudioSourceSoundManager* IMainGameManager::soundManager() { return nullptr; }
GameplaySetting& IMainGameManager::gameplaySetting() { return Shared().gameplay; }
FeatureSetting& IMainGameManager::featureSetting() { return Shared().feature; }
PlayerSession& IMainGameManager::playerSession() { return Shared().session; }
// Nothing is stored here, yet changes made to the session stay in the shared object.
void IMainGameManager::SaveSession() {}
const GameLanguage& IMainGameManager::language() const { return Shared().language; }
// Both arguments are dropped, so language() goes on returning the same table.
void IMainGameManager::SetLanguage(std::string_view, std::string_view) {}
IInventoryItemManager* IMainGameManager::inventoryItemManager() { return nullptr; }
ILeaderboardManager* IMainGameManager::leaderboardManager() { return nullptr; }
IAchievementsManager* IMainGameManager::achievementManager() { return nullptr; }
IDailyTasksManager* IMainGameManager::dailyTaskManager() { return nullptr; }
IFriendshipManager* IMainGameManager::friendshipManager() { return nullptr; }
IShopManager* IMainGameManager::shopManager() { return nullptr; }
ILootBoxManager* IMainGameManager::lootBoxManager() { return nullptr; }
INewsManager* IMainGameManager::newsManager() { return nullptr; }
IMessagesManager* IMainGameManager::messagesManager() { return nullptr; }
IEventMissionManager* IMainGameManager::eventMissionManager() { return nullptr; }
PowerUpData* IMainGameManager::powerUpData() { return nullptr; }
PowerUpScriptable& IMainGameManager::powerUpSetting() { return Shared().powerUp; }
IAssetManager* IMainGameManager::assetManager() { return nullptr; }
bool IMainGameManager::isInitializing() const { return false; }
void IMainGameManager::PlayBGM(std::string_view, bool, float) {}
void IMainGameManager::PlayUISound(std::string_view) {}
bool IMainGameManager::IsPrerunPowerUpActive() const { return false; }
bool IMainGameManager::isReadyToCheckVersion() const { return false; }
// The setter discards its value: after SetIsReadyToCheckVersion(true) the getter above still
// answers false. The other flag pairs below work the same way.
void IMainGameManager::SetIsReadyToCheckVersion(bool) {}
bool IMainGameManager::checkVersion() const { return false; }
void IMainGameManager::SetCheckVersion(bool) {}
bool IMainGameManager::confirmCheckVersion() const { return false; }
void IMainGameManager::SetConfirmCheckVersion(bool) {}
bool IMainGameManager::snowOn() const { return false; }
void IMainGameManager::SetSnowOn(bool) {}
bool IMainGameManager::xmas_bgm() const { return false; }
void IMainGameManager::SetXmasBgm(bool) {}
bool IMainGameManager::data_get() const { return false; }
void IMainGameManager::SetDataGet(bool) {}
platform::Routine IMainGameManager::CheckApplicationVersion(std::string) { co_return; }
void IMainGameManager::RestartGame(float) {}

}  // namespace pimo
