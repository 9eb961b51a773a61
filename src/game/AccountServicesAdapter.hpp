#pragma once
// The account sync's view of the wallet and the track.
#include "account/IAccountServices.hpp"

namespace pimo {

class AccountServicesAdapter final : public IAccountServices {
public:
    void SetCoin(int value) override;
    void SetDiamond(int value) override;
    void SetGachaCoin(int value) override;
    bool TutorialChunkInitialized() const override;
};

}  // namespace pimo
