/*
 * Passes the account sync's balances on to the wallet and reads the tutorial flag from the track,
 * keeping no state itself.
 */
#include "game/AccountServicesAdapter.hpp"

#include "economy/CurrencyServerManager.hpp"
#include "track/WorldManager.hpp"

namespace pimo {

// With no wallet instance the value is dropped, here and in the two setters below.
void AccountServicesAdapter::SetCoin(int value) {
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) wallet->SetSyncedCoin(value);
}

void AccountServicesAdapter::SetDiamond(int value) {
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) wallet->SetSyncedDiamond(value);
}

void AccountServicesAdapter::SetGachaCoin(int value) {
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) wallet->SetSyncedGachaCoin(value);
}

bool AccountServicesAdapter::TutorialChunkInitialized() const { return WorldManager::tutorialChunkInitialized; }

}  // namespace pimo
