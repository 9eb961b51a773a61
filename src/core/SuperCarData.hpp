#pragma once
// The super car data: the areas a run can start in, in page order, and the
// vehicles that ride into them. Read from the "config" bundle's
// "assets/externalresources/supercarData.txt" when it holds one, else from
// the built-in "SuperCar/supercarData".
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

class IAssetManager;

// One area a super car run can start in.
struct SuperCarData {
    int index = 0;                // row number, not read
    std::string vehicle;          // vehicle kind, matched against SuperCarVehicle::vehicle
    std::string area_id;          // the world the run starts in ("AmbrelTown")
    int price = 0;                // coins taken at the go button
    int unlock_multiplier = 0;    // player level that opens the area
    std::string icon_name;        // the area's sprite in "Images/Packed/ui_super_car"
    PIMO_JSON_FIELDS(SuperCarData, index, vehicle, area_id, price, unlock_multiplier, icon_name)
};

// One vehicle variant: its kind names its preview model "SuperCar/Models/" + vehicle,
// its animation name the ride "SuperCar/" + animationName and its path (+ "Path").
struct SuperCarVehicle {
    std::string vehicle;
    std::string animationName;
    PIMO_JSON_FIELDS(SuperCarVehicle, vehicle, animationName)
};

struct SuperCarDataList {
    static constexpr std::string_view kBundleEntry = "assets/externalresources/supercarData.txt";
    static constexpr std::string_view kResource = "SuperCar/supercarData";

    std::vector<SuperCarData> supercarData;
    std::vector<SuperCarVehicle> vehicleList;
    PIMO_JSON_FIELDS(SuperCarDataList, supercarData, vehicleList)

    // One of the vehicle rows of that kind, each as likely; nullptr (logged) when none has it.
    const SuperCarVehicle* GetVehicle(std::string_view vehicleId) const;

    // The data text: the "config" bundle's entry when it is loaded and has a
    // text, else the built-in resource; empty when neither exists.
    static std::string ReadText(const IAssetManager* assets);
    // The parsed data; empty lists (logged) for a text that does not read.
    static SuperCarDataList Parse(std::string_view text);
    static SuperCarDataList Load(const IAssetManager* assets) { return Parse(ReadText(assets)); }
};

}  // namespace pimo
