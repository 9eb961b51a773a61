#pragma once
// The diamond prices of a revive, read from the text resource "ReviveCosts":
// entry k is the price after k paid revives of the run; the last entry holds
// for every later one.
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct ReviveCost {
    int index = 0;  // step number; the list's order is what counts
    int cost = 0;   // diamonds

    int Index() const { return index; }
    int Cost() const { return cost; }

    PIMO_JSON_FIELDS(ReviveCost, index, cost)
};

struct ReviveCostList {
    static constexpr const char* kResource = "ReviveCosts";

    std::vector<ReviveCost> costs;

    const std::vector<ReviveCost>& Costs() const { return costs; }

    PIMO_JSON_FIELDS(ReviveCostList, costs)
};

}  // namespace pimo
