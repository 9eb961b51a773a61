/*
 * Reads the super car data in two steps, ReadText for the source and Parse for the lists, and
 * draws a vehicle variant from the result.
 */
#include "core/SuperCarData.hpp"

#include <optional>

#include "core/IAssetManager.hpp"
#include "core/Paths.hpp"
#include "platform/log/Log.hpp"
#include "platform/bundles/AssetBundle.hpp"
#include "platform/math/Random.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

// The returned pointer leads into vehicleList, so it is valid only while the list lives and is not
// changed.
const SuperCarVehicle* SuperCarDataList::GetVehicle(std::string_view vehicleId) const {
    std::vector<const SuperCarVehicle*> matches;
    for (const SuperCarVehicle& row : vehicleList)
        if (row.vehicle == vehicleId) matches.push_back(&row);
    if (matches.empty()) {
        platform::Log::Warning("Super car: no vehicle of the kind \"" + std::string(vehicleId) + "\"");
        return nullptr;
    }
    // A single match needs no draw, so the random sequence is not advanced.
    if (matches.size() == 1) return matches.front();
    return matches[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(matches.size())))];
}

std::string SuperCarDataList::ReadText(const IAssetManager* assets) {
    // Each check that fails, down to an empty text in the bundle, falls through to the built-in
    // resource.
    if (const platform::AssetBundle* config = assets ? assets->GetLoadedAssetBundle(Paths::ASSET_BUNDLE_SETTING) : nullptr)
        if (config->Contains(kBundleEntry))
            if (std::optional<std::string> text = config->LoadText(kBundleEntry); text && !text->empty()) return *text;
    return platform::Resources::LoadText(kResource).value_or(std::string());
}

SuperCarDataList SuperCarDataList::Parse(std::string_view text) {
    if (std::optional<SuperCarDataList> list = platform::json::FromJson<SuperCarDataList>(text)) return *list;
    platform::Log::Warning("Super car: the data does not read; no area is offered");
    return {};
}

}  // namespace pimo
