// The run controller's owned POW items and the timing of the pre-run offer.
#include "core/ICharacterControl.hpp"
#include "core/IGameplayUI.hpp"
#include "core/IInventoryItemManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PartsType.hpp"
#include "core/PlayerSession.hpp"
#include "core/PowerUpData.hpp"
#include "run/GameplayManager.hpp"

namespace pimo {

namespace {

// Number of items held of one type. A missing game and a type past the end of the parts list both
// count as 0, so callers need no checks of their own.
int Quantity(IMainGameManager* game, PartsType type) {
    if (!game) return 0;
    const auto& parts = game->playerSession().PartsSessionsList();
    const auto index = static_cast<std::size_t>(type);
    return index < parts.size() ? parts[index].qty : 0;
}

}  // namespace

int GameplayManager::PowPimoCount() const { return Quantity(m_mainGameManager, PartsType::PimoPowerUp); }
// The list entries are named differently from the methods: Lu reads LuloPowerUp and the magnet
// reads TansyPowerUp. UsePowLu and UsePowMagnet spend the same entries, so each pair must change
// together.
int GameplayManager::PowLuCount() const { return Quantity(m_mainGameManager, PartsType::LuloPowerUp); }
int GameplayManager::PowMagnetCount() const { return Quantity(m_mainGameManager, PartsType::TansyPowerUp); }
int GameplayManager::PowZephCount() const { return Quantity(m_mainGameManager, PartsType::ZephPowerUp); }

namespace {

// One item of `type` spent: the quantity lowered, `refresh` shows it, the
// session saved and the quantity sent to the inventory server. Nothing
// happens without an item.
template <class Refresh>
void Spend(IMainGameManager* game, PartsType type, Refresh refresh) {
    // Passing this check also proves that game is not null and that the index is inside the list,
    // which the next line relies on. With a quantity of 1 the item is spent and 0 remains; the
    // next call stops here.
    if (Quantity(game, type) < 1) return;
    game->playerSession().PartsSessionsList()[static_cast<std::size_t>(type)].qty -= 1;
    // Runs after the quantity is lowered because the HUD reads the count back from the session and
    // is not handed a number.
    refresh();
    game->SaveSession();
    if (IInventoryItemManager* inventory = game->inventoryItemManager()) inventory->NewSavePartsToServer(type);
}

}  // namespace

void GameplayManager::UsePowPimo() {
    Spend(m_mainGameManager, PartsType::PimoPowerUp, [this] { if (m_gameplayUI) m_gameplayUI->SetPowPimoText(); });
}

void GameplayManager::UsePowLu() {
    Spend(m_mainGameManager, PartsType::LuloPowerUp, [this] { if (m_gameplayUI) m_gameplayUI->SetPowLuText(); });
}

void GameplayManager::UsePowMagnet() {
    Spend(m_mainGameManager, PartsType::TansyPowerUp, [this] { if (m_gameplayUI) m_gameplayUI->SetPowMagnetText(); });
}

void GameplayManager::UsePowZeph() {
    // The HUD shows no clone count.
    Spend(m_mainGameManager, PartsType::ZephPowerUp, [] {});
}

// Times the pre-run offer so that it comes after the longer of the bike and clone powers, plus 4
// seconds. Durations of 10 and 6 give a wait of 14 seconds; a missing table or entry counts as 0,
// so with neither the wait is 4.
void GameplayManager::ShowBuyPowerUpMenu() {
    if (!m_mainGameManager || !m_mainGameManager->IsPrerunPowerUpActive()) return;
    PowerUpData* table = m_mainGameManager->powerUpData();
    const PlayerSession& session = m_mainGameManager->playerSession();
    const PowerUpLevelModel* bike = table ? table->GetPowerUp(PowerUpType::Bike, session) : nullptr;
    const PowerUpLevelModel* clone = table ? table->GetPowerUp(PowerUpType::Zeph, session) : nullptr;
    const float d1 = bike ? bike->duration : 0.0f;
    const float d2 = clone ? clone->duration : 0.0f;
    StartRoutine(DelayPowerUpMenu((d1 > d2 ? d1 : d2) + 4.0f));
}

// Waits out the delay first, then a pause, flying, and the bike, Lu and magnet powers one after
// the other, so the menu does not open on top of them.
platform::Routine GameplayManager::DelayPowerUpMenu(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    if (pause) co_await platform::WaitWhile([this] { return pause; });
    if (m_characterControl && m_characterControl->isFlying())
        co_await platform::WaitWhile([this] { return m_characterControl->isFlying(); });
    if (isBike) co_await platform::WaitWhile([this] { return isBike; });
    if (isLu) co_await platform::WaitWhile([this] { return isLu; });
    if (isMagnet) co_await platform::WaitWhile([this] { return isMagnet; });
    // The run may have ended during the waits, so the offer is shown only if the hero is still
    // running.
    if (m_characterControl && m_characterControl->isRunning() && m_gameplayUI) m_gameplayUI->ShowBuyPowerUpMenu();
}

}  // namespace pimo
