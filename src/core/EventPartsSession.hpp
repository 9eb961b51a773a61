#pragma once
// Owned quantity of one kind of event part.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct EventPartsSession {
    int id = 0;
    std::string name;
    std::string description;
    std::string path;
    int qty = 0;

    PIMO_JSON_FIELDS(EventPartsSession, id, name, description, path, qty)
};

}  // namespace pimo
