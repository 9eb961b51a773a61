#pragma once
// Index into the session's parts list: the hero's and the friends' power-up
// parts, the coin jar parts and the ready power-ups.
namespace pimo {

enum class PartsType {
    PimoPowerUpParts = 0,
    NessaPowerUpparts = 1,
    BrumoPowerUpParts = 2,
    ZephPowerUpParts = 3,
    TansyPowerUpParts = 4,
    LuloPowerUpParts = 5,
    CoinCollectorParts = 6,
    PimoPowerUp = 15,
    LuloPowerUp = 16,
    TansyPowerUp = 17,
    ZephPowerUp = 18,
    BrumoPowerUp = 19,
    NessaPowerUp = 20,
};

}  // namespace pimo
