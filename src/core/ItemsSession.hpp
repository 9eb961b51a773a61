#pragma once
// Owned quantity of one item; also a power-up level (qty = level) and a shop purchase count.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct ItemsSession {
    int id = 0;
    std::string name;
    std::string description;
    std::string path;
    int qty = 0;

    PIMO_JSON_FIELDS(ItemsSession, id, name, description, path, qty)
};

}  // namespace pimo
