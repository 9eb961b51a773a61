#pragma once
// The run manifest carried by the bundle "android/ruvivedmanifest".
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct RuviVedAssetBundle {
    bool forceUpdate = false;  // a failed content download cannot be declined
    int buildVersion = 0;      // unused

    PIMO_JSON_FIELDS(RuviVedAssetBundle, forceUpdate, buildVersion)
};

}  // namespace pimo
