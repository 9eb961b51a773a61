#pragma once
// What the account sync asks of the subsystems above it: the wallet takes the
// server's balances, and the track tells whether the run began on its tutorial
// chunk. The game's composition registers the implementation
// (SecuredAccountManager::SetServices); without one the balances go straight
// into the session and the tutorial chunk counts as not laid.
namespace pimo {

class IAccountServices {
public:
    virtual ~IAccountServices() = default;

    // The wallet's confirmed balances (they store, save and announce the change);
    // the unsynced deltas stay as they are.
    virtual void SetCoin(int value) = 0;
    virtual void SetDiamond(int value) = 0;
    virtual void SetGachaCoin(int value) = 0;
    // The tutorial chunk was laid as the first chunk of the run.
    virtual bool TutorialChunkInitialized() const = 0;
};

}  // namespace pimo
