#pragma once
// An upgrade sale of the older shop rows: its id and the price of each
// purchase in turn.
#include <vector>

namespace pimo {

struct UpgradeSaleData {
    int id = 0;
    std::vector<int> prices;

    // The price of purchase `index` (0 for the first); the last price once the list is used up, 0 without prices.
    int GetPriceAt(int index) const {
        if (prices.empty()) return 0;
        if (index < 0) index = 0;
        return static_cast<std::size_t>(index) < prices.size() ? prices[static_cast<std::size_t>(index)] : prices.back();
    }
};

}  // namespace pimo
