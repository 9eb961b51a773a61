/*
 * Holds event and parameter names as compile-time strings, grouped by the screen or moment they
 * belong to. The value is what a report carries, while the constant's name exists for C++ alone:
 * renaming a constant leaves the reports as they are, but editing a value makes a different name
 * in them. Many values start with a short prefix such as mm_, se_ or gc_, yet some have none, so a
 * prefix cannot be relied on to find the group.
 */
#pragma once
// Names of the custom analytics events and their parameters that the game sends.
#include <string_view>

namespace pimo {

// Needs no object, as its members are static. They are implicitly inline, so several source files
// may include the header, and the views point at string literals, which live as long as the
// program.
class AnalyticName {
public:
    // Main menu buttons.
    static constexpr std::string_view BTN_MENU_PLAY = "mm_Play";
    static constexpr std::string_view BTN_MENU_SETTING = "mm_Setting";
    static constexpr std::string_view BTN_MENU_NEWS = "mm_News";
    static constexpr std::string_view BTN_MENU_LEADERBOARD = "mm_Leaderboard";
    // The spaces, capitals and ampersand are part of the value, so it must be used through the
    // constant and not retyped or tidied.
    static constexpr std::string_view BTN_MENU_DAILYACHIEVEMENT = "mm_Daily Task & Achievement";
    static constexpr std::string_view BTN_MENU_LOOT = "mm_Loot Box";
    static constexpr std::string_view BTN_MENU_SHOP = "mm_Shop";
    static constexpr std::string_view BTN_MENU_POWERUP = "mm_PowerUp";
    static constexpr std::string_view BTN_MENU_CHARACTER_SELECT = "mm_Character";
    static constexpr std::string_view BTN_MENU_ALBUM = "mm_Album";
    static constexpr std::string_view BTN_MENU_SUPER_CAR = "mm_SuperCar";
    static constexpr std::string_view BTN_MENU_INVENTORY = "mm_Inventory";

    // Settings screen.
    static constexpr std::string_view SETTING_SCREEN_BGM = "se_BGM";
    static constexpr std::string_view SETTING_SCREEN_SFX = "se_SFX";
    // The value says EULA where the constant says PRIVACY; search reports for the value.
    static constexpr std::string_view SETTING_SCREEN_PRIVACY = "se_EULA";
    static constexpr std::string_view SETTING_SCREEN_CREDITS = "se_Credits";
    static constexpr std::string_view SETTING_SCREEN_CONTACT = "se_Contact Us";
    static constexpr std::string_view SETTING_SCREEN_CLOSE = "se_Close";

    // Run and result.
    static constexpr std::string_view NOP_PAUSE = "pl_PausedButton";
    // The three labels split the coins of a run at 300 and 400. Going by their signs, exactly 300
    // belongs here, 301 and 400 to the middle label, and 401 to the last.
    static constexpr std::string_view RESULT_SCREEN_COIN_GAINED1 = "pl_CoinGained <= 300";
    static constexpr std::string_view RESULT_SCREEN_COIN_GAINED2 = "pl_CoinGained 300-400";
    static constexpr std::string_view RESULT_SCREEN_COIN_GAINED3 = "pl_CoinGained > 400";
    static constexpr std::string_view RESULT_SCREEN_LEADERBOARD = "pl_Leaderboard";
    static constexpr std::string_view RESULT_SCREEN_NEXT = "pl_Next";
    static constexpr std::string_view ADS_DOUBLE_COIN = "ads_double_coin";
    static constexpr std::string_view PL_BOSS_GACHA_COIN_IN_ONE_RUN = "pl_boss_gacha_coin_in_one_run";
    static constexpr std::string_view PL_PLAYTIME = "pl_playtime";
    static constexpr std::string_view PLPLAYTIME_CLEAN = "pl_playtime_clean";

    // A crash.
    static constexpr std::string_view PL_STOP = "pl_stop";
    // This name and the two below extend pl_stop with what was hit and where: map, chunk and
    // obstacle.
    static constexpr std::string_view PL_STOP_MAP_NAME = "pl_stop_map_name";
    static constexpr std::string_view PL_STOP_CHUNK_NAME = "pl_stop_chunk_name";
    static constexpr std::string_view PL_STOP_OBSTACLE_NAME = "pl_stop_obstacle_name";

    // Shop and inventory.
    static constexpr std::string_view SHOP_SCREEN_CLOSE = "sh_Close";
    static constexpr std::string_view SH_DAILY_ITEM = "sh_daily_item";
    static constexpr std::string_view SH_DAILY_ITEM_ID = "sh_daily_item_id";
    static constexpr std::string_view SH_DAILY_ITEM_LABEL_NAME = "sh_daily_item_label_name";
    static constexpr std::string_view SH_DAILY_BUY_COUNT = "sh_daily_buy_count";
    static constexpr std::string_view IV_TRADE = "iv_trade";
    static constexpr std::string_view IV_TRADE_GACHA_COIN_COUNT = "iv_trade_gacha_coin_count";
    static constexpr std::string_view IV_TRADE_PARTS_ID = "iv_trade_parts_id";
    static constexpr std::string_view IV_TRADE_PARTS_LABEL_NAME = "iv_trade_parts_label_name";

    // Gacha.
    static constexpr std::string_view LOOTBOX_BTN_CLICK_CLOSE = "lb_Close";
    // These two visit names have no gc_ prefix, unlike the spin and shake names below.
    static constexpr std::string_view VISIT_GACHA_FREE = "Visit_Gacha_Free";
    static constexpr std::string_view VISIT_GACHA_PREMIUM = "Visit_Gacha_Premium";
    static constexpr std::string_view GC_SPIN = "gc_spin";
    static constexpr std::string_view GC_SPIN_COST_TYPE = "gc_spin_cost_type";
    static constexpr std::string_view GC_SPIN_COUNT = "gc_spin_count";
    static constexpr std::string_view GC_SHAKE_COIN = "gc_shake_coin";
    static constexpr std::string_view GC_SHAKE_PREMIUM = "gc_shake_premium";
    static constexpr std::string_view ADS_GACHA = "ads_gacha";
    static constexpr std::string_view ADS_DOUBLE_GACHA = "ads_double_gacha";
    static constexpr std::string_view GC_COLLECT_COIN_JAR = "gc_collect_coin_jar";

    // Achievements and redeem codes.
    static constexpr std::string_view AC_CLAIM_SUCCESS = "ac_claim_success";
    // Goes with the claim name above, as does the tier, so one claim can be told from another.
    static constexpr std::string_view AC_CLAIM_ID = "ac_claim_id";
    static constexpr std::string_view AC_CLAIM_TIER = "ac_claim_tier";
    static constexpr std::string_view BTN_REDEEM_SUCCESS_OK = "redeem_success";
};

}  // namespace pimo
