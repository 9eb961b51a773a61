#pragma once
// A costume's unlock state, in a shape the game declares and never uses.
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct CostumeSession {
    int id = 0;
    bool isUnlocked = false;

    PIMO_JSON_FIELDS(CostumeSession, id, isUnlocked)
};

}  // namespace pimo
