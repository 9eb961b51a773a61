#pragma once
// One costume row of the built-in catalogue "CharacterPrice": row i is the
// costume 5001 + i. Currencies: "c" coins, "d" diamonds, "t" gacha coins; any
// other text offers no price. An empty sale start or end means no window.
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct CharacterPrice {
    int active = 0;
    int item_id = 0;
    std::string skin_name;
    int unlock_multiplier = 0;
    std::string currency;
    int price = 0;
    std::string currency_now;
    int price_now = 0;
    std::string sale_start;
    std::string sale_end;
    PIMO_JSON_FIELDS(CharacterPrice, active, item_id, skin_name, unlock_multiplier, currency, price, currency_now,
                     price_now, sale_start, sale_end)
};

struct CharacterPriceList {
    std::vector<pimo::CharacterPrice> CharacterPrice;
    PIMO_JSON_FIELDS(CharacterPriceList, CharacterPrice)
};

}  // namespace pimo
