#pragma once
// The root record of "Countries" and "Languages": the entries in file order.
#include <optional>
#include <string_view>
#include <vector>

#include "core/CountryData.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

class CountryList {
public:
    const std::vector<CountryData>& CountryDataList() const { return countryDataList; }

    // The built-in list at `path` ("Countries", "Languages"); nullopt (logged)
    // when it is missing or unreadable.
    static std::optional<CountryList> Load(std::string_view path);

    PIMO_JSON_FIELDS(CountryList, countryDataList)

private:
    std::vector<CountryData> countryDataList;
};

}  // namespace pimo
