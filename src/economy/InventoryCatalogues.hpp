#pragma once
// The rows of the inventory's built-in catalogues ("PartsData",
// "CostumePartsData", "EventPartsData", "ItemsData") and their wrappers; each
// resource is one object whose only key is the wrapper's list. Names and
// descriptions are label keys; images are sprite names of the icon sheet.
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct PartsData {
    int item_id = 0;
    std::string name;
    std::string description;
    std::string image;
    PIMO_JSON_FIELDS(PartsData, item_id, name, description, image)
};

struct PartsDataList {
    std::vector<pimo::PartsData> PartsData;
    PIMO_JSON_FIELDS(PartsDataList, PartsData)
};

struct CostumePartsData {
    int ID = 0;
    std::string Name;
    std::string Description;
    std::string Image;
    PIMO_JSON_FIELDS(CostumePartsData, ID, Name, Description, Image)
};

struct CostumePartsDataList {
    std::vector<pimo::CostumePartsData> CostumePartsData;
    PIMO_JSON_FIELDS(CostumePartsDataList, CostumePartsData)
};

struct EventPartsData {
    int ID = 0;
    std::string Name;
    std::string Description;
    std::string Image;
    PIMO_JSON_FIELDS(EventPartsData, ID, Name, Description, Image)
};

struct EventPartsDataList {
    std::vector<pimo::EventPartsData> EventPartsData;
    PIMO_JSON_FIELDS(EventPartsDataList, EventPartsData)
};

struct ItemsData {
    int ID = 0;
    std::string Name;
    PIMO_JSON_FIELDS(ItemsData, ID, Name)
};

struct ItemsDataList {
    std::vector<pimo::ItemsData> ItemsData;
    PIMO_JSON_FIELDS(ItemsDataList, ItemsData)
};

}  // namespace pimo
