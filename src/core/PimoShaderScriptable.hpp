#pragma once
// World shader values, a plain record; everything starts at zero, none or false.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct PimoShaderScriptable {
    float bendingValue = 0;
    float starterDistance = 0;
    float powerValue = 0;
    float divident = 0;
    std::string caustic1;  // texture resource path, empty for none
    std::string caustic2;  // texture resource path, empty for none
    bool shadow = false;

    PIMO_JSON_FIELDS(PimoShaderScriptable, bendingValue, starterDistance, powerValue, divident, caustic1, caustic2,
                     shadow)
};

}  // namespace pimo
