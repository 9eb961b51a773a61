#pragma once
// One key and text pair of a language table given as a list.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct LangModel {
    std::string i;  // label key
    std::string t;  // shown text

    PIMO_JSON_FIELDS(LangModel, i, t)
};

}  // namespace pimo
