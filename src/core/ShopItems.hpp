#pragma once
// The shop's catalogues as they ship with the game ("ShopItem",
// "ShopItemDaily", "ShopItemDailyPrice") and the promotional banner the
// server sends ("update/check").
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

// A coin pack sold for diamonds.
struct ShopItem {
    std::string name;
    int price = 0;   // diamonds
    int value = 0;   // coins granted; -1: the tile shows no amount
    std::string category;

    PIMO_JSON_FIELDS(ShopItem, name, price, value, category)
};

struct ShopItemList {
    std::vector<pimo::ShopItem> ShopItem;

    PIMO_JSON_FIELDS(ShopItemList, ShopItem)
};

// One slot of a day's shelf: the part sold (an index into the session's parts).
struct DailyItem {
    int id = 0;
    int price = 0;  // not read: the price steps decide

    PIMO_JSON_FIELDS(DailyItem, id, price)
};

struct DailyShopItem {
    int day = 0;  // not read: the position in the plan decides the weekday
    std::vector<DailyItem> daily_item;

    PIMO_JSON_FIELDS(DailyShopItem, day, daily_item)
};

// The weekly plan: entry 0 is Monday, entry 6 Sunday.
struct DailyShopItemList {
    std::vector<pimo::DailyShopItem> DailyShopItem;

    PIMO_JSON_FIELDS(DailyShopItemList, DailyShopItem)
};

// The coins asked for one purchase step of a slot; -1: sold out.
struct DailyShopItemPrice {
    int price = 0;

    PIMO_JSON_FIELDS(DailyShopItemPrice, price)
};

struct DailyShopItemPriceList {
    std::vector<pimo::DailyShopItemPrice> DailyShopItemPrice;

    PIMO_JSON_FIELDS(DailyShopItemPriceList, DailyShopItemPrice)
};

// The promotional banner.
struct ShopAdsData {
    std::string link;
    std::string imageSmall;
    std::string imageLarge;
    std::string expiredTime;

    PIMO_JSON_FIELDS(ShopAdsData, link, imageSmall, imageLarge, expiredTime)
};

}  // namespace pimo
