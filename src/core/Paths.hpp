/*
 * Gathers the names by which the game finds its prefabs, bundles, sprites and sounds as
 * compile-time constants, plus one lookup from a reward kind to its sprite. The constants come in
 * different forms: complete paths, paths that need a root in front, and bare names. Whoever uses
 * one must know its form, because nothing here joins or checks them. Roots made for joining end
 * with a slash. The strings must match the assets exactly, so renaming an asset means changing its
 * value here too.
 */
#pragma once
// Resource paths, screen paths, bundle names and sound keys.
#include <array>
#include <string_view>
#include <utility>

#include "core/RewardType.hpp"

namespace pimo {

// Static members only, so no instance is needed. A static constexpr member is implicitly inline,
// which lets many source files include this header without duplicate definitions.
class Paths {
public:

    // Roots; every screen path below is taken relative to UIPrefab.
    static constexpr std::string_view MainUIPrefab = "Prefab/UI/GameUI";
    // Already complete, like the constant above it: putting UIPrefab in front would repeat
    // "Prefab/UI/".
    static constexpr std::string_view MainUI3DPrefab = "Prefab/UI/GameUI3D";
    // The slash belongs to the root, and the screen paths start without one: UIPrefab plus
    // "MailboxUI" gives "Prefab/UI/MailboxUI". Joining needs a std::string on the left, as
    // LanguageLoader does with ASSET_PREFAB.
    static constexpr std::string_view UIPrefab = "Prefab/UI/";
    // UIPrefab already contains this root, so use one or the other, not both.
    static constexpr std::string_view Prefab = "Prefab/";
    // A complete path of one prefab, with no closing slash to append to.
    static constexpr std::string_view LaneManager = "Prefab/LaneManager";
    static constexpr std::string_view CHARA_PIMO = "Prefab/Character/Pimo";
    // A folder that already includes "Prefab/"; only the item's name goes after it.
    static constexpr std::string_view ITEM_PATH = "Prefab/Item/FriendshipPowerUp/";
    // Unlike ITEM_PATH, this prefix does not start with "Prefab/".
    static constexpr std::string_view SUPER_CAR_PATH = "SuperCar/";
    static constexpr std::string_view TUTORIAL_TRIGGER = "Prefab/TutorialTriggers";
    // Capitalized and without a "stage" part, so it cannot stand in for the "world/stage/" section
    // of ASSET_STAGE_PATH.
    static constexpr std::string_view LOCAL_STAGE = "World/";

    // Built-in data; RESOURCE_MODEL is a file in the persistent data folder.
    static constexpr std::string_view LANGUAGE_DATA = "Languages";
    static constexpr std::string_view COUNTRY_DATA = "Countries";
    // The leading slash means it is appended to a folder path that has no slash at its end.
    static constexpr std::string_view RESOURCE_MODEL = "/Resources.txt";

    // Content bundles: the path prefix inside a bundle and the bundle names.
    static constexpr std::string_view ASSET_PREFAB = "assets/externalresources/";
    // Repeats ASSET_PREFAB in full and so replaces it as a prefix. If the root inside the bundles
    // changes, both values must change together.
    static constexpr std::string_view ASSET_STAGE_PATH = "assets/externalresources/world/stage/";
    // From here to ASSET_TEXTURE_PACKER the values are bare bundle names, not paths: no folder and
    // no slash.
    static constexpr std::string_view ASSET_BUNDLE_SETTING = "config";
    // Assets in this bundle are addressed as ASSET_PREFAB, table path and ".csv", for example
    // "assets/externalresources/Lang/en.csv".
    static constexpr std::string_view ASSET_BUNDLE_LANG = "lang";
    static constexpr std::string_view ASSET_BOSS = "boss";
    static constexpr std::string_view ASSET_TEXTURE_PACKER = "texturepack";

    // Screens, below UIPrefab.
    static constexpr std::string_view UI_FADE_SCREEN = "FadeScreenUI";
    // The square brackets are part of the folder's name and must be kept as they are.
    static constexpr std::string_view UI_DEBUG = "[DEBUG]/DebugUI";
    // The subfolder is part of the value, so the joined path is "Prefab/UI/Intro/TosScreenUI".
    static constexpr std::string_view UI_TOS_SCREEN = "Intro/TosScreenUI";
    static constexpr std::string_view UI_ANALYTICAL = "Intro/AnalyticalUI";
    static constexpr std::string_view UI_EULA = "Intro/EULAUI";
    static constexpr std::string_view UI_LOADING_SCREEN = "Intro/LoadingScreenUI";
    static constexpr std::string_view UI_PROLOGUE_ANIMATION = "Intro/PrologueUI";
    static constexpr std::string_view UI_CURRENCY = "CurrencyUI";
    static constexpr std::string_view UI_TUTORIAL = "TutorialUI";
    // This value begins with the whole of UI_TUTORIAL, so tell the two apart by comparing complete
    // strings, not by their start.
    static constexpr std::string_view UI_TUTORIAL_TITLE = "TutorialUITitle";
    // No "UI" at the end, unlike most of its neighbours; a screen's path cannot be derived from
    // its constant's name.
    static constexpr std::string_view UI_MAIN_MENU = "MainMenu";
    static constexpr std::string_view UI_GAMEPLAY = "Gameplay/GameplayUI";
    // Constant and asset are worded differently here, so search for the value as well when looking
    // for uses of the prefab.
    static constexpr std::string_view UI_GAME_BOSS = "Gameplay/PlayScreenBossUI";
    static constexpr std::string_view UI_PAUSE = "Gameplay/PauseUI";
    static constexpr std::string_view UI_GAME_OVER = "Gameplay/GameOverUI";
    // A separate prefab beside the flat screen. Here the path is UI_GAME_OVER plus "_3D", but that
    // is no general rule, as UI_SUPER_CAR_3D shows.
    static constexpr std::string_view UI_GAME_OVER_3D = "Gameplay/GameOverUI_3D";
    static constexpr std::string_view UI_REVIVE = "Gameplay/ReviveUI";
    static constexpr std::string_view UI_COUNTDOWN = "Gameplay/CountDownUI";
    static constexpr std::string_view UI_MAILBOX = "MailboxUI";
    static constexpr std::string_view UI_LEADERBOARD = "Leaderboard/LeaderboardUI";
    static constexpr std::string_view UI_LEADERBOARD_REWARD = "Leaderboard/LeaderboardRewardUI";
    static constexpr std::string_view UI_MISSIONS = "Missions/MissionsUI";
    static constexpr std::string_view UI_QUEUED_NOTIFICATIONS = "QueuedNotificationsUI";
    static constexpr std::string_view UI_SETTINGS = "Settings/SettingsUI";
    static constexpr std::string_view UI_FRIENDSHIP = "Friendship/FriendshipUI";
    static constexpr std::string_view UI_FRIENDSHIP_3D = "Friendship/FriendshipUI_3D";
    static constexpr std::string_view UI_CHARACTER_SELECT = "CharacterSelect/CharacterSelectUI";
    static constexpr std::string_view UI_CHARACTER_SELECT_3D = "CharacterSelect/CharacterSelectUI_3D";
    // The folder is "Memories", though the constant speaks only of the album.
    static constexpr std::string_view UI_ALBUM = "Memories/MemoriesAlbumUI";
    static constexpr std::string_view UI_SHOP = "Shop/ShopUI";
    static constexpr std::string_view UI_SHOP_3D = "Shop/ShopUI_3D";
    static constexpr std::string_view UI_SHOP_POPUP_ADS = "Shop/ShopPopUpAdsUI";
    // The coin collector and gachapon screens share the "LootBox/" folder.
    static constexpr std::string_view UI_COINCOLLECTOR = "LootBox/CoinCollectorUpgradeUI";
    static constexpr std::string_view UI_GACHAPON = "LootBox/GachaponUI";
    static constexpr std::string_view UI_GACHAPON_3D = "LootBox/GachaponUI_3D";
    static constexpr std::string_view UI_INVENTORY = "Inventory/InventoryUI";
    static constexpr std::string_view UI_SUPER_CAR = "SuperCarUI";
    // Ends in "3D" without the underscore that the other 3D screens have, so appending "_3D" to
    // UI_SUPER_CAR would miss it.
    static constexpr std::string_view UI_SUPER_CAR_3D = "SuperCarUI3D";
    static constexpr std::string_view UI_CONNECTION_TIMEOUT = "ConnectionTimeOutUI";
    static constexpr std::string_view UI_BLOCKER_SCREEN = "BlockerScreenUI";
    // The asset has "UI" in front here, not at the end.
    static constexpr std::string_view UI_PARTICLE = "UIParticle";
    static constexpr std::string_view UI_TUTORIAL_DIALOGUE_SCREEN = "TutorialDialogueScreen";
    // Lies directly under UIPrefab, while its flat counterpart UI_POPUP_REDEEM is in "PopUp/".
    static constexpr std::string_view UI_POPUP_REDEEM_3D = "PopupRedeem_3D";

    // Popups, below UIPrefab ("Popup/" and "PopUp/" are different folders).
    static constexpr std::string_view UI_POPUP_NO_INTERNET_SERVER = "PopUp/PopupNoInternetServer";
    static constexpr std::string_view UI_POPUP_QUIT = "PopUp/PopupQuitGame";
    // The asset is called "PopupCheckBug"; the constant says report.
    static constexpr std::string_view UI_POPUP_REPORT_BUG = "PopUp/PopupCheckBug";
    static constexpr std::string_view UI_POPUP_MAINTENANCE = "PopUp/PopupMaintenance";
    static constexpr std::string_view UI_POPUP_STORAGE_FULL = "PopUp/PopupDeviceStorageFull";
    static constexpr std::string_view UI_POPUP_CHECK_VERSION = "PopUp/PopupCheckVersion";
    // The diamond and coin popups use "NotEnough", while the gacha coin one uses "Insufficient",
    // so a currency's popup cannot be composed from a pattern.
    static constexpr std::string_view UI_POPUP_NEED_MORE_DIAMOND = "PopUp/PopupNotEnoughDiamond";
    static constexpr std::string_view UI_POPUP_NEED_MORE_COIN = "PopUp/PopupNotEnoughCoin";
    static constexpr std::string_view UI_POPUP_CONFIRM_BUYING = "PopUp/PopupConfirmBuying";
    static constexpr std::string_view UI_POPUP_SUCCESS = "PopUp/PopupSuccess";
    static constexpr std::string_view UI_POPUP_SHOP = "PopUp/PopupShop";
    static constexpr std::string_view UI_POPUP_GACHACOIN_INSUFFICIENT = "PopUp/PopupGachaCoinInsufficient";
    static constexpr std::string_view UI_POPUP_ADS_NOT_AVAILABLE = "PopUp/PopupAdsNotAvailable";
    static constexpr std::string_view UI_POPUP_GENERIC = "PopUp/PopupGeneric";
    // The second variant carries a 2 and the first carries no number;
    // UI_POPUP_VERSION_UPDATE_SECOND follows the same scheme.
    static constexpr std::string_view UI_POPUP_GENERIC_SECOND = "PopUp/PopupGeneric2";
    static constexpr std::string_view UI_POPUP_REDEEM = "PopUp/PopupRedeem";
    // One of three popups in "Popup/" with a small u, along with the device-not-supported and
    // force-logout ones. Its sign-in neighbour on the next line is in "PopUp/", so check the
    // folder's spelling when copying a line.
    static constexpr std::string_view UI_POPUP_SIGN_IN_LOAD_DATA = "Popup/PopupSignInLoadData";
    static constexpr std::string_view UI_POPUP_SIGN_IN_CONFIRMATION = "PopUp/PopupSignInConfirmation";
    static constexpr std::string_view UI_POPUP_DEVICE_NOT_SUPPORTED = "Popup/PopupDeviceNotSupported";
    // Here the asset's own name has a capital U as well: "PopUpVersionUpdate", not
    // "PopupVersionUpdate".
    static constexpr std::string_view UI_POPUP_VERSION_UPDATE = "PopUp/PopUpVersionUpdate";
    static constexpr std::string_view UI_POPUP_VERSION_UPDATE_SECOND = "PopUp/PopUpVersionUpdate2";
    static constexpr std::string_view UI_POPUP_DEVICE_FORCE_LOGOUT = "Popup/PopupDeviceForceLogout";
    static constexpr std::string_view UI_POPUP_CHECK_CONNECTION = "PopUp/PopupCheckConnection";
    static constexpr std::string_view UI_POPUP_SOCIAL_WARNING = "PopUp/PopupSocialWarning";

    // Screens of old code, kept for reference.
    static constexpr std::string_view UI_UPGRADE = "[LEGACY]/UpgradeUI";
    // Sits in "[ONHOLD]/", whereas the other four of this group are in "[LEGACY]/".
    static constexpr std::string_view UI_EVENT_MISSION = "[ONHOLD]/EventMissionUI";
    // Not the loading screen of the intro, which is UI_LOADING_SCREEN.
    static constexpr std::string_view UI_LOADING = "[LEGACY]/Loading";
    static constexpr std::string_view UI_HANDLER_PREMIUM_CURRENCY = "[LEGACY]/HandlerPremiumCurrencyUI";
    static constexpr std::string_view UI_UPGRADE_UPGRADE_ITEM = "[LEGACY]/UpgradeUpgradeItem";

    // Track chunks and world names.
    static constexpr std::string_view TUTORIAL_CHUNK_START = "tutorial_00";
    // Chunk names stand alone, without folder or root.
    static constexpr std::string_view TREADMILL_POWERUP_START_CHUNK = "startp_chunk";
    // World names are written as one word with inner capitals, whereas the music paths use lower
    // case, as in "stage_ambrel".
    static constexpr std::string_view AmbrelTown = "AmbrelTown";
    static constexpr std::string_view BrackelCave = "BrackelCave";

    // Pool keys and analytics.
    static constexpr std::string_view ITEM_COIN = "Coin";
    // Keys are compared as written, so the capital first letter counts.
    static constexpr std::string_view ITEM_MAGNET = "Magnet";
    static constexpr std::string_view ANALYTIC_ADS = "ads_analytic";

    // Sprite packs.
    static constexpr std::string_view UIIconsPack = "Images/Packed/ui_icons";
    // Sprite packs have complete paths and take none of the roots above.
    static constexpr std::string_view UIGeneralPack = "Images/Packed/ui_general";
    static constexpr std::string_view ExpressionPack = "Images/Packed/ui_pimo_expressions";
    // Uses the singular "ui_icon", whereas UIIconsPack has "ui_icons".
    static constexpr std::string_view DailyTaskIconsPack = "Images/Packed/ui_icon_dailymission";

    // Sprite name of each daily-task reward kind.
    static constexpr std::array<std::pair<RewardType, std::string_view>, 15> DailyTaskRewardIconPath{{
        {RewardType::Coins, "ui_icon_coin"},
        {RewardType::Diamonds, "ui_icon_diamond"},
        {RewardType::UpgradeParts, "icon_parts_char_pimo"},
        {RewardType::Tier1Box, "ui_icon_lootbox_free"},
        {RewardType::Tier2Box, "ui_icon_lootbox"},
        {RewardType::Tier3Box, "ui_icon_lootbox_rare"},
        {RewardType::Tier4Box, "ui_icon_lootbox_epic"},
        {RewardType::Tier5Box, "ui_icon_lootbox_super"},
        {RewardType::GachaCoins, "ui_icon_coin_gacha"},
        {RewardType::UpgradePartsPimo, "icon_parts_char_pimo"},
        {RewardType::UpgradePartsNessa, "icon_parts_char_nessa"},
        {RewardType::UpgradePartsBrumo, "icon_parts_char_brumo"},
        {RewardType::UpgradePartsZeph, "icon_parts_char_zeph"},
        {RewardType::UpgradePartsTansy, "icon_parts_char_tansy"},
        {RewardType::UpgradePartsLulo, "icon_parts_char_lulo"},
    }};
    // The sprite name for `type`; empty for a kind without one.
    static constexpr std::string_view DailyTaskRewardIcon(RewardType type) {
        // Walks the table in order and returns at the first match, so a second row for the same
        // kind would never be reached. UpgradeParts and UpgradePartsPimo share
        // "icon_parts_char_pimo", so a sprite name does not lead back to one kind. The table's
        // length is written out: a new row must raise the 15, and a length above the number of
        // rows would add value-initialized entries.
        for (const auto& [kind, sprite] : DailyTaskRewardIconPath)
            if (kind == type) return sprite;
        // A default string_view has a null data pointer, so test the result with empty() before
        // handing it on as a C string.
        return {};
    }

    // Music: full resource paths, the sound service's music keys.
    static constexpr std::string_view BGM_PATH = "Sound/BGM/";
    // The music constants repeat BGM_PATH themselves. Joining it again would give
    // "Sound/BGM/Sound/BGM/screen_main_menu".
    static constexpr std::string_view BGM_SCREEN_MAIN_MENU = "Sound/BGM/screen_main_menu";
    static constexpr std::string_view BGM_SCREEN_LOADING = "Sound/BGM/screen_loading";
    static constexpr std::string_view BGM_SCENE_PROLOGUE = "Sound/BGM/scene_prologue";
    static constexpr std::string_view BGM_STAGE_AMBREL = "Sound/BGM/stage_ambrel";
    // The path spells out "christmas" where the constant has XMAS.
    static constexpr std::string_view BGM_STAGE_AMBREL_XMAS = "Sound/BGM/stage_ambrel_christmas";
    static constexpr std::string_view BGM_STAGE_BRACKEL = "Sound/BGM/stage_brackel";
    static constexpr std::string_view BGM_STAGE_SEWER = "Sound/BGM/stage_sewer";
    static constexpr std::string_view BGM_STAGE_QUILLON = "Sound/BGM/stage_quillon";
    static constexpr std::string_view BGM_BOSS_FIGHT = "Sound/BGM/boss_fight";
    // The normal, double and looped results are three separate tracks.
    static constexpr std::string_view BGM_SCREEN_RESULT_NORMAL = "Sound/BGM/screen_result_normal";
    static constexpr std::string_view BGM_SCREEN_RESULT_DOUBLE = "Sound/BGM/screen_result_double";
    static constexpr std::string_view BGM_SCREEN_RESULT_LOOPED = "Sound/BGM/screen_result_looped";
    static constexpr std::string_view BGM_SCREEN_FRIENDSHIP = "Sound/BGM/screen_friendship";
    static constexpr std::string_view BGM_SCREEN_MEMORIES = "Sound/BGM/screen_memories";
    static constexpr std::string_view BGM_SCREEN_SHOP = "Sound/BGM/screen_shop";
    // The track says "gachapool", while the screen's prefab is "GachaponUI".
    static constexpr std::string_view BGM_SCREEN_GACHAPOOL = "Sound/BGM/screen_gachapool";

    // Sound effects: keys below SFX_PATH.
    static constexpr std::string_view SFX_PATH = "Sound/SFX/";
    // Equals SFX_PATH plus "UI/". The interface keys below already begin with "UI/", so they go
    // after SFX_PATH; after this root the folder would appear twice.
    static constexpr std::string_view SFX_UI_PATH = "Sound/SFX/UI/";
    // Unlike the music, effects are stored without their root: the full path is
    // "Sound/SFX/action_collide_and_tripped".
    static constexpr std::string_view SFX_ACTION_COLLIDE_AND_TRIPPED = "action_collide_and_tripped";
    static constexpr std::string_view SFX_ACTION_CRASH = "action_crash";
    static constexpr std::string_view SFX_ACTION_JUMP = "action_jump";
    // The bike has its own jump sound, separate from "action_jump".
    static constexpr std::string_view SFX_ACTION_JUMP_BIKE = "action_jump_bike";
    static constexpr std::string_view SFX_ACTION_SLIDE = "action_slide";
    static constexpr std::string_view SFX_ACTION_ROLL = "action_roll";
    static constexpr std::string_view SFX_ACTION_SIDESTEP = "action_sidestep";
    static constexpr std::string_view SFX_BOSS_COIN_EXTRACT = "boss_coin_extract";
    static constexpr std::string_view SFX_BOSS_DAMAGE = "boss_damage";
    static constexpr std::string_view SFX_BOSS_ENCOUNTER = "boss_encounter";
    static constexpr std::string_view SFX_BOSS_PIMO_BALL = "boss_pimo_ball";
    // SFX_UIERROR uses the same key, so replacing this sound changes the interface's error sound
    // too.
    static constexpr std::string_view SFX_BOSS_OBSTACLE = "boss_obstacle";
    static constexpr std::string_view SFX_BOSS_ROCKET = "boss_rocket";
    static constexpr std::string_view SFX_BOSS_APPEAR = "boss_appear";
    static constexpr std::string_view SFX_GENERAL_COIN = "stage_general_coins";
    static constexpr std::string_view SFX_STAGE_GENERAL_REVIVE_OBSTACLE = "stage_general_revive_obstacle";
    // The 1 at the end is part of the key, although the constant's name has none.
    static constexpr std::string_view SFX_GENERAL_REVIVE = "stage_general_revive1";
    static constexpr std::string_view SFX_GENERAL_REVIVE_COUNTDOWN1 = "stage_general_revive_count1";
    static constexpr std::string_view SFX_GENERAL_REVIVE_COUNTDOWN2 = "stage_general_revive_count2";
    static constexpr std::string_view SFX_STAGE_AMBREL_CAR_ACCELERATING = "stage_ambrel_car_accelerating";
    static constexpr std::string_view SFX_STAGE_AMBREL_CAR_HONK = "stage_ambrel_car_honk";
    static constexpr std::string_view SFX_STAGE_AMBREL_SEWER_WORKER = "stage_ambrel_sewer_worker";
    static constexpr std::string_view SFX_STAGE_BRACKEL_ROCK_FALL = "stage_brackel_rock_fall";
    // Shared with SFX_UISTAGEGACHA; both constants must be changed if the key is renamed.
    static constexpr std::string_view SFX_STAGE_GENERAL_GACHA_COINS = "stage_general_gacha_coins";
    static constexpr std::string_view SFX_STAGE_SEWER_HYDRANT_BURST = "stage_sewer_hydrant_burst";
    static constexpr std::string_view SFX_POWERUP_BIKE_CRASH = "powerup_bike_crash";
    static constexpr std::string_view SFX_POWERUP_BIKE_GET = "powerup_bike_get";
    static constexpr std::string_view SFX_POWERUP_BIKE_RIDE = "powerup_bike_ride";
    static constexpr std::string_view SFX_POWERUP_NESSA = "powerup_nessa";
    static constexpr std::string_view SFX_POWERUP_NESSA_JUMP = "powerup_nessa_jump";
    static constexpr std::string_view SFX_POWERUP_TANSY = "powerup_tansy";
    static constexpr std::string_view SFX_POWERUP_OFF_COUNTDOWN = "powerup_off_countdown";
    static constexpr std::string_view SFX_POWERUP_BRUMO = "powerup_brumo";
    static constexpr std::string_view SFX_POWERUP_ZEPH = "powerup_zeph";
    // A second sound beside "powerup_zeph", not a replacement for it.
    static constexpr std::string_view SFX_POWERUP_ZEPH2 = "powerup_zeph2";
    static constexpr std::string_view SFX_POWERUP_ZEPH_SMOKE = "powerup_zeph_smoke";
    static constexpr std::string_view SFX_POWERUP_LULO = "powerup_lulo";
    static constexpr std::string_view SFX_POWERUP_LULO_COIN = "powerup_lulo_coin";
    static constexpr std::string_view SFX_ACHIEVEMENT_ALARM = "achievement_alarm";
    // Belongs to the main menu, yet has no "UI/" in front.
    static constexpr std::string_view SFX_SCREEN_MAINMENU_ROBOT_CRASH = "screen_main_menu_robot_crash";
    // From here to the inventory sounds the keys carry their "UI/" folder, giving
    // "Sound/SFX/UI/screen_friendship_universal_levelup".
    static constexpr std::string_view SFX_UI_FRIENDSHIP_LEVELUP = "UI/screen_friendship_universal_levelup";
    // Tansy's level-up has its own key; picking between it and the universal one is left to the
    // caller.
    static constexpr std::string_view SFX_UI_FRIENDSHIP_LEVELUP_TANSY = "UI/screen_friendship_tansy_levelup";
    static constexpr std::string_view SFX_UI_GACHA_COIN_INSERT = "UI/screen_gachapool_coin_insert";
    static constexpr std::string_view SFX_UI_GACHA_BALL_IN = "UI/screen_gachapool_gacha_ball_in";
    static constexpr std::string_view SFX_UI_GACHA_BALL_OPEN = "UI/screen_gachapool_gacha_ball_open";
    static constexpr std::string_view SFX_UI_GACHA_BALL_OUT = "UI/screen_gachapool_gacha_ball_out";
    static constexpr std::string_view SFX_UI_GACHA_COIN_REWARD = "UI/screen_gachapool_gacha_coin_reward";
    // Shorter than its neighbours: "coin_upgrade" without the "gacha_" that the coin reward key
    // has.
    static constexpr std::string_view SFX_UI_GACHA_COIN_UPGRADE = "UI/screen_gachapool_coin_upgrade";
    static constexpr std::string_view SFX_UI_GACHA_COUNT_COIN = "UI/screen_gachapool_count_coin_reward";
    static constexpr std::string_view SFX_UI_GACHA_HANDLE_SPIN = "UI/screen_gachapool_handle_spin";
    static constexpr std::string_view SFX_UI_GACHA_PART_REWARD = "UI/screen_gachapool_gacha_part_reward";
    static constexpr std::string_view SFX_UI_GACHA_SHAKE = "UI/screen_gachapool_shake";
    static constexpr std::string_view SFX_UI_GENERAL_CLOSE = "UI/general_close_button";
    static constexpr std::string_view SFX_UI_GENERAL_DIAMOND_REWARD = "UI/general_diamond_reward";
    static constexpr std::string_view SFX_UI_GENERAL_DOUBLE_STAMP = "UI/general_double_bonus_stamp";
    static constexpr std::string_view SFX_UI_GENERAL_POP = "UI/general_pop_button";
    static constexpr std::string_view SFX_UI_GENERAL_POP_MENU = "UI/general_pop_menu_button";
    static constexpr std::string_view SFX_UI_MAINMENU_PLAY = "UI/screen_main_menu_play_button";
    static constexpr std::string_view SFX_UI_MISSIONS_COIN_REWARD = "UI/screen_missions_coin_reward";
    static constexpr std::string_view SFX_UI_MISSIONS_COMBINED_REWARD = "UI/screen_missions_task_combined_reward";
    static constexpr std::string_view SFX_UI_MISSIONS_STAR = "UI/screen_missions_achievement_star";
    static constexpr std::string_view SFX_UI_SETTINGS_SLIDER = "UI/screen_settings_slider";
    static constexpr std::string_view SFX_UI_SHOP_SPEND_COIN = "UI/screen_shop_buy_coin";
    static constexpr std::string_view SFX_UI_SHOP_SPEND_DIAMOND = "UI/screen_shop_buy_diamond";
    // The key ends in "rupiah", while the constant speaks of money in general.
    static constexpr std::string_view SFX_UI_SHOP_SPEND_MONEY = "UI/screen_shop_buy_rupiah";
    static constexpr std::string_view SFX_UI_SCREEN_INVENTORY_ITEM_SELECT = "UI/screen_inventory_item_select";
    static constexpr std::string_view SFX_UI_SCREEN_INVENTORY_ITEM_TRADE_FAILED = "UI/screen_inventory_item_trade_failed";
    static constexpr std::string_view SFX_UI_SCREEN_INVENTORY_ITEM_TRADE_SUCCESS = "UI/screen_inventory_item_trade_success";
    // From this line on the keys are again without a folder.
    static constexpr std::string_view SFX_STAGE_AMBREL_MOVING_EXCAVATOR = "stage_ambrel_moving_excavator";
    static constexpr std::string_view SFX_STAGE_BRACKEL_GROUND_GAS = "stage_brackel_ground_gas";
    static constexpr std::string_view SFX_STAGE_SEWER_TOXIC_SEWAGE = "stage_sewer_toxic_sewage";
    static constexpr std::string_view SFX_STAGE_SEWER_GENERAL_WATER = "stage_sewer_general_water";
    static constexpr std::string_view SFX_CAR_BREAKING = "car_breaking";
    static constexpr std::string_view SFX_GET_DAILYTASK = "playscreen_getdailytask";
    static constexpr std::string_view SFX_HIT_OBJECT = "hit_object";
    // A different key from "action_jump".
    static constexpr std::string_view SFX_JUMP2 = "jump2";
    static constexpr std::string_view SFX_TANSY_ELECTRO_FIELDS = "tansy_electro_fields";
    static constexpr std::string_view SFX_TANSY_ELECTROCUTE = "tansy_electrocute";
    static constexpr std::string_view SFX_OBJECT_ROLLING = "object_rolling";
    static constexpr std::string_view SFX_OPEN_BOX = "open_box";
    static constexpr std::string_view SFX_ZEPH_IMPACT = "zeph_impact";
    static constexpr std::string_view SFX_POWERUP_PIMO_GET = "powerup_pimo_get";
    static constexpr std::string_view SFX_RUNNING = "running";
    static constexpr std::string_view SFX_SHOCK_SFX = "shock_sfx";
    // The number belongs to the key.
    static constexpr std::string_view SFX_SPECIAL_POWERUP_26 = "special_powerup_26";
    static constexpr std::string_view SFX_WATER_CHANNELED = "water_channeled";
    static constexpr std::string_view SFX_WATER_FLOW_PIPE = "water_flow_pipe";
    // This and the next three constants start with SFX_UI but have no "UI/" in their values. Each
    // repeats the key of an effect listed above, so they belong after SFX_PATH.
    static constexpr std::string_view SFX_UIERROR = "boss_obstacle";
    static constexpr std::string_view SFX_UISHOCK = "shock_sfx";
    static constexpr std::string_view SFX_UISTAGEGACHA = "stage_general_gacha_coins";
    static constexpr std::string_view SFX_UIOPENBOX = "open_box";
};

}  // namespace pimo
