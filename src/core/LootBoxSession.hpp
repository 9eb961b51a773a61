#pragma once
// Loot boxes held.
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct LootBoxSession {
    int lootBoxHeld = 0;

    PIMO_JSON_FIELDS(LootBoxSession, lootBoxHeld)
};

}  // namespace pimo
