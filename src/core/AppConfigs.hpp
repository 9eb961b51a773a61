#pragma once
// Application constants.
#include <cstdint>
#include <string_view>

namespace pimo {

class AppConfigs {
public:
    static constexpr int RuviVedGameID = 1;         // the game's id at the game server
    static constexpr int DiamondCurrencyID = 1;     // currency number of diamonds at the server
    static constexpr int GachaCoinCurrencyID = 2;   // currency number of gacha coins at the server
    static constexpr std::string_view SessionFilename = "PIMO";  // stored-preference key of the session
    static constexpr std::int64_t MaxSinglePoolingTicks = 1000000;  // 100-ns ticks (100 ms) per loading slice
    static constexpr bool UseServerCurrency = true;
    static constexpr std::string_view ContactUsPage = "https://pimo.ruvived.com/contact";
    static constexpr std::string_view GooglePlayLink = "https://play.google.com/store/apps/details?id=com.ruvived.pimo";
    // Declared for the other mobile platform and a mail contact; nothing opens them.
    static constexpr std::string_view AppStoreLink = "https://apps.apple.com/app/pimo";
    static constexpr std::string_view ContactEmail = "support@ruvived.com";
};

}  // namespace pimo
