/*
 * Names the keys under which the language tables hold the game's texts, as compile-time string
 * constants, and lists them once more in All() for code that has to walk over them. There is no
 * state and no order of calls: the constants are views of string literals, which live as long as
 * the program, so copies of them never dangle. A key is written by hand in two places, its
 * declaration and the list in All(), and the two have to be changed together. The 461 constants
 * give 460 list entries, because two constants share one text.
 */
#pragma once
// The label keys of every shown text, as they stand in the language tables.
// Each key's text is its own name, except the two noted below.
#include <array>
#include <string_view>

namespace pimo {

// All members are static, so the class serves as a named scope and no object of it is needed.
// Static constexpr data members are implicitly inline, which lets many source files include this
// header without a separate definition of each key.
class LangID {
public:
    // Name and text are the same 17 characters here. A slip in the name fails to compile where it
    // is used, but a slip in the quoted text compiles and simply asks the tables for another key,
    // so check the text when a line is copied.
    static constexpr std::string_view LABEL_GENERAL_YES = "LABEL_GENERAL_YES";
    static constexpr std::string_view LABEL_GENERAL_NO = "LABEL_GENERAL_NO";
    static constexpr std::string_view LABEL_GENERAL_OK = "LABEL_GENERAL_OK";
    static constexpr std::string_view LABEL_GENERAL_CANCEL = "LABEL_GENERAL_CANCEL";
    // A general key. The gift texts further down have their own, LABEL_GIFT_COLLECTED and
    // LABEL_GIFT_BUTTON_COLLECT_ALL, so a change to this entry in a table does not reach them.
    static constexpr std::string_view LABEL_GENERAL_COLLECT = "LABEL_GENERAL_COLLECT";
    static constexpr std::string_view LABEL_GENERAL_CRAFT = "LABEL_GENERAL_CRAFT";
    static constexpr std::string_view LABEL_GENERAL_LEVEL_UP = "LABEL_GENERAL_LEVEL_UP";
    static constexpr std::string_view LABEL_GENERAL_CHANGE = "LABEL_GENERAL_CHANGE";
    // Easy to mix up with the LABEL_GENERAL_CONNECTION_ keys below. The two part at the last
    // letters, CONNECTING against CONNECTION, so this key is not a prefix of that group and a
    // search for "CONNECTION" does not find it.
    static constexpr std::string_view LABEL_GENERAL_CONNECTING = "LABEL_GENERAL_CONNECTING";
    static constexpr std::string_view LABEL_GENERAL_COINS = "LABEL_GENERAL_COINS";
    static constexpr std::string_view LABEL_GENERAL_DIAMONDS = "LABEL_GENERAL_DIAMONDS";
    // Plural and under GENERAL, while LABEL_GACHAPOOL_GET_GACHA_COIN is singular and under
    // GACHAPOOL. They are unrelated entries to a lookup.
    static constexpr std::string_view LABEL_GENERAL_GACHA_COINS = "LABEL_GENERAL_GACHA_COINS";
    static constexpr std::string_view LABEL_GENERAL_LOADING = "LABEL_GENERAL_LOADING";
    static constexpr std::string_view LABEL_GENERAL_USE = "LABEL_GENERAL_USE";
    static constexpr std::string_view LABEL_GENERAL_TRADE = "LABEL_GENERAL_TRADE";
    static constexpr std::string_view LABEL_GENERAL_ADS_NOT_AVAILABLE = "LABEL_GENERAL_ADS_NOT_AVAILABLE";
    static constexpr std::string_view LABEL_GENERAL_SWIPE = "LABEL_GENERAL_SWIPE";
    static constexpr std::string_view LABEL_GENERAL_TAP = "LABEL_GENERAL_TAP";
    static constexpr std::string_view LABEL_GENERAL_KICK = "LABEL_GENERAL_KICK";
    static constexpr std::string_view LABEL_GENERAL_PICK = "LABEL_GENERAL_PICK";
    // This key is the first 20 of the 22 characters of LABEL_GENERAL_SELECTED. Compare whole keys;
    // a test for a common beginning would take one for the other.
    static constexpr std::string_view LABEL_GENERAL_SELECT = "LABEL_GENERAL_SELECT";
    static constexpr std::string_view LABEL_GENERAL_SELECTED = "LABEL_GENERAL_SELECTED";
    // First of four keys that begin with LABEL_GENERAL_CONNECTION_: ERROR, AUTHENTICATING,
    // SYNCHRONIZING and LOGGING. Each is a complete text of its own, not a part to be joined to
    // LABEL_GENERAL_CONNECTING.
    static constexpr std::string_view LABEL_GENERAL_CONNECTION_ERROR = "LABEL_GENERAL_CONNECTION_ERROR";
    static constexpr std::string_view LABEL_GENERAL_CONNECTION_AUTHENTICATING = "LABEL_GENERAL_CONNECTION_AUTHENTICATING";
    static constexpr std::string_view LABEL_GENERAL_CONNECTION_SYNCHRONIZING = "LABEL_GENERAL_CONNECTION_SYNCHRONIZING";
    static constexpr std::string_view LABEL_GENERAL_CONNECTION_LOGGING = "LABEL_GENERAL_CONNECTION_LOGGING";
    // The word order matters in the update texts. LABEL_UPDATE_TITLE here and LABEL_TITLE_UPDATE
    // further down are different keys, and both are in All(), so a table can give them different
    // texts.
    static constexpr std::string_view LABEL_UPDATE_TITLE = "LABEL_UPDATE_TITLE";
    static constexpr std::string_view LABEL_UPDATE_TEXT_APK = "LABEL_UPDATE_TEXT_APK";
    // Four keys carry the word SKIP: this one, LABEL_MESSAGE_SKIP_UPDATE, LABEL_SKIP_BUTTON and
    // LABEL_PROLOGUE_SKIP. None of them stands in for another.
    static constexpr std::string_view LABEL_UPDATE_SKIP_TEXT = "LABEL_UPDATE_SKIP_TEXT";
    // The general group resumes here after the three update keys. LABEL_GENERAL_LEVEL is also the
    // beginning of LABEL_GENERAL_LEVEL_UP, declared further up, which is one more reason to match
    // keys in full.
    static constexpr std::string_view LABEL_GENERAL_LEVEL = "LABEL_GENERAL_LEVEL";
    static constexpr std::string_view LABEL_GENERAL_MAX_LEVEL = "LABEL_GENERAL_MAX_LEVEL";
    // The one key whose text does not begin with "LABEL_". A filter or a check that relies on that
    // prefix would drop it, although it is listed in All() like the rest. It is also the tail of
    // LABEL_GENERAL_MAX_LEVEL, but the tables see two separate keys.
    static constexpr std::string_view MAX_LEVEL = "MAX_LEVEL";  // the older upgrade rows' key
    static constexpr std::string_view LABEL_GENERAL_DOWNLOADING = "LABEL_GENERAL_DOWNLOADING";
    static constexpr std::string_view LABEL_GENERAL_CHECK_UPDATE = "LABEL_GENERAL_CHECK_UPDATE";
    static constexpr std::string_view LABEL_GENERAL_INFO = "LABEL_GENERAL_INFO";
    // The settings texts use two prefixes, LABEL_SETTINGS_ and LABEL_SETTING_, with no rule that
    // tells which one a text has. The S belongs to the key: LABEL_SETTINGS_LANGUAGE exists and
    // LABEL_SETTING_LANGUAGE does not. Take the constant rather than build the key from parts.
    static constexpr std::string_view LABEL_SETTINGS = "LABEL_SETTINGS";
    // The bare key and the one ending in _IOS are both declared, so the platform choice is made by
    // the code that picks the constant. Nothing in this class falls back from one to the other.
    static constexpr std::string_view LABEL_SETTINGS_PRIVACY = "LABEL_SETTINGS_PRIVACY";
    static constexpr std::string_view LABEL_SETTINGS_CREDITS = "LABEL_SETTINGS_CREDITS";
    static constexpr std::string_view LABEL_SETTINGS_KINEMATIC = "LABEL_SETTINGS_KINEMATIC";
    static constexpr std::string_view LABEL_SETTINGS_PRIVACY_IOS = "LABEL_SETTINGS_PRIVACY_IOS";
    static constexpr std::string_view LABEL_SETTINGS_CONTACT_US = "LABEL_SETTINGS_CONTACT_US";
    // The redeem texts cross the two prefixes. BUTTON, TITLE, DESC, FAILED and YOU_GOT are under
    // LABEL_SETTING_REDEEM_, while CODE_EMPTY and AGREEMENT are under LABEL_SETTINGS_REDEEM_. A
    // search for either prefix finds only a part of the seven.
    static constexpr std::string_view LABEL_SETTING_REDEEM_BUTTON = "LABEL_SETTING_REDEEM_BUTTON";
    static constexpr std::string_view LABEL_SETTING_REDEEM_TITLE = "LABEL_SETTING_REDEEM_TITLE";
    static constexpr std::string_view LABEL_SETTING_REDEEM_DESC = "LABEL_SETTING_REDEEM_DESC";
    static constexpr std::string_view LABEL_SETTING_REDEEM_FAILED = "LABEL_SETTING_REDEEM_FAILED";
    static constexpr std::string_view LABEL_SETTING_REDEEM_YOU_GOT = "LABEL_SETTING_REDEEM_YOU_GOT";
    // From here the redeem keys have the plural prefix. Making them uniform would change the text
    // that is looked up, so the tables would have to change in the same step.
    static constexpr std::string_view LABEL_SETTINGS_REDEEM_CODE_EMPTY = "LABEL_SETTINGS_REDEEM_CODE_EMPTY";
    static constexpr std::string_view LABEL_SETTINGS_REDEEM_AGREEMENT = "LABEL_SETTINGS_REDEEM_AGREEMENT";
    static constexpr std::string_view LABEL_SETTINGS_LANGUAGE = "LABEL_SETTINGS_LANGUAGE";
    static constexpr std::string_view LABEL_SETTINGS_BGM = "LABEL_SETTINGS_BGM";
    static constexpr std::string_view LABEL_SETTINGS_SFX = "LABEL_SETTINGS_SFX";
    // The hint comes before the plain LABEL_SETTINGS_CHANGE_NAME, which is the common beginning of
    // eight longer keys. All() keeps this order, so the plain key cannot be taken as the start of
    // the group when walking the list.
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_NAME_HINT = "LABEL_SETTINGS_CHANGE_NAME_HINT";
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_NAME = "LABEL_SETTINGS_CHANGE_NAME";
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_NAME_CONFIRM = "LABEL_SETTINGS_CHANGE_NAME_CONFIRM";
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_NAME_SUCCESS = "LABEL_SETTINGS_CHANGE_NAME_SUCCESS";
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_NAME_FAILED = "LABEL_SETTINGS_CHANGE_NAME_FAILED";
    // MAX and MIN name texts, not limits. The allowed length of a name is not held here, so a
    // change of that limit needs no new key, though a text that mentions the number may need new
    // wording.
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_NAME_MAX = "LABEL_SETTINGS_CHANGE_NAME_MAX";
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_NAME_MIN = "LABEL_SETTINGS_CHANGE_NAME_MIN";
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_NAME_EMPTY = "LABEL_SETTINGS_CHANGE_NAME_EMPTY";
    // The group keys sit between LABEL_SETTINGS_CHANGE_NAME_EMPTY and
    // LABEL_SETTINGS_CHANGE_NAME_DESC. Name and group have separate descriptions, and only the
    // name has its own outcome keys such as SUCCESS and FAILED.
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_GROUP = "LABEL_SETTINGS_CHANGE_GROUP";
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_NAME_DESC = "LABEL_SETTINGS_CHANGE_NAME_DESC";
    static constexpr std::string_view LABEL_SETTINGS_CHANGE_GROUP_DESC = "LABEL_SETTINGS_CHANGE_GROUP_DESC";
    // Stands among the settings keys although the other LABEL_ANALYTICS_ keys are far below. If it
    // is moved, its line in All() has to move as well, or the list no longer follows the
    // declarations.
    static constexpr std::string_view LABEL_ANALYTICS_NAME_FOOTNOTE = "LABEL_ANALYTICS_NAME_FOOTNOTE";
    // From here down to the account keys the singular prefix LABEL_SETTING_ is used throughout.
    // This key is also the beginning of LABEL_SETTING_NOTIF_POPUP.
    static constexpr std::string_view LABEL_SETTING_NOTIF = "LABEL_SETTING_NOTIF";
    static constexpr std::string_view LABEL_SETTING_NOTIF_POPUP = "LABEL_SETTING_NOTIF_POPUP";
    static constexpr std::string_view LABEL_SETTING_PERSONALIZED_ADS = "LABEL_SETTING_PERSONALIZED_ADS";
    static constexpr std::string_view LABEL_SETTING_ID = "LABEL_SETTING_ID";
    static constexpr std::string_view LABEL_SETTING_GROUP = "LABEL_SETTING_GROUP";
    // First of 37 country keys, made of the 22 characters "LABEL_SETTING_COUNTRY_" and a name. The
    // first ten, up to SOUTH_KOREA, are not in alphabetical order, so neither this block nor All()
    // can be searched by halving.
    static constexpr std::string_view LABEL_SETTING_COUNTRY_INDONESIA = "LABEL_SETTING_COUNTRY_INDONESIA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_SINGAPORE = "LABEL_SETTING_COUNTRY_SINGAPORE";
    // The text has 37 characters against 36 in the constant's name. Joining
    // "LABEL_SETTING_COUNTRY_" and "UNITED_KINGDOM" therefore gives a key that differs from the
    // table's, and so does trimming blanks off the text. Pass the constant on unchanged, and keep
    // the blank if the line is retyped.
    static constexpr std::string_view LABEL_SETTING_COUNTRY_UNITED_KINGDOM = "LABEL_SETTING_COUNTRY_UNITED_KINGDOM ";  // the table key ends in one blank
    // USA and, at the end of the block, UAE are short forms, while UNITED_KINGDOM is written out.
    // The part after the prefix follows no single scheme, so it cannot be derived from a country
    // code.
    static constexpr std::string_view LABEL_SETTING_COUNTRY_USA = "LABEL_SETTING_COUNTRY_USA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_BRAZIL = "LABEL_SETTING_COUNTRY_BRAZIL";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_MALAYSIA = "LABEL_SETTING_COUNTRY_MALAYSIA";
    // Spelled with a double L and a double P, in the name and in the text alike. The table key has
    // to match letter for letter, so copy this spelling wherever the key is typed by hand.
    static constexpr std::string_view LABEL_SETTING_COUNTRY_PHILLIPPINES = "LABEL_SETTING_COUNTRY_PHILLIPPINES";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_THAILAND = "LABEL_SETTING_COUNTRY_THAILAND";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_VIETNAM = "LABEL_SETTING_COUNTRY_VIETNAM";
    // Names of two words contain an underscore of their own. Cutting this key at its last
    // underscore leaves KOREA, and the same cut on LABEL_SETTING_COUNTRY_SOUTH_AFRICA leaves
    // AFRICA. Removing the 22-character prefix gives the whole name.
    static constexpr std::string_view LABEL_SETTING_COUNTRY_SOUTH_KOREA = "LABEL_SETTING_COUNTRY_SOUTH_KOREA";
    // From here the countries run in alphabetical order up to UGANDA, with UAE after it. A new
    // country can go anywhere in the block as long as its line in All() takes the matching place.
    static constexpr std::string_view LABEL_SETTING_COUNTRY_AUSTRALIA = "LABEL_SETTING_COUNTRY_AUSTRALIA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_BAHAMAS = "LABEL_SETTING_COUNTRY_BAHAMAS";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_BAHRAIN = "LABEL_SETTING_COUNTRY_BAHRAIN";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_BANGLADESH = "LABEL_SETTING_COUNTRY_BANGLADESH";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_BRUNEI = "LABEL_SETTING_COUNTRY_BRUNEI";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_CANADA = "LABEL_SETTING_COUNTRY_CANADA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_ETHIOPIA = "LABEL_SETTING_COUNTRY_ETHIOPIA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_GHANA = "LABEL_SETTING_COUNTRY_GHANA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_INDIA = "LABEL_SETTING_COUNTRY_INDIA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_IRELAND = "LABEL_SETTING_COUNTRY_IRELAND";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_ISRAEL = "LABEL_SETTING_COUNTRY_ISRAEL";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_JAMAICA = "LABEL_SETTING_COUNTRY_JAMAICA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_JORDAN = "LABEL_SETTING_COUNTRY_JORDAN";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_KENYA = "LABEL_SETTING_COUNTRY_KENYA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_KUWAIT = "LABEL_SETTING_COUNTRY_KUWAIT";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_LIBERIA = "LABEL_SETTING_COUNTRY_LIBERIA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_MALDIVES = "LABEL_SETTING_COUNTRY_MALDIVES";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_MYANMAR = "LABEL_SETTING_COUNTRY_MYANMAR";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_NEW_ZEALAND = "LABEL_SETTING_COUNTRY_NEW_ZEALAND";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_NIGERIA = "LABEL_SETTING_COUNTRY_NIGERIA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_PAKISTAN = "LABEL_SETTING_COUNTRY_PAKISTAN";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_QATAR = "LABEL_SETTING_COUNTRY_QATAR";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_SIERRA_LEONE = "LABEL_SETTING_COUNTRY_SIERRA_LEONE";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_SOUTH_AFRICA = "LABEL_SETTING_COUNTRY_SOUTH_AFRICA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_SRI_LANKA = "LABEL_SETTING_COUNTRY_SRI_LANKA";
    static constexpr std::string_view LABEL_SETTING_COUNTRY_UGANDA = "LABEL_SETTING_COUNTRY_UGANDA";
    // Last of the countries. In plain character order UAE would come before UGANDA, so the
    // alphabetical run ends one key earlier.
    static constexpr std::string_view LABEL_SETTING_COUNTRY_UAE = "LABEL_SETTING_COUNTRY_UAE";
    // First of 16 keys under LABEL_SETTING_GOOGLE_ACCOUNT_. The platform is marked in different
    // ways among them: as an ending in DESC_AOS, DESC_IOS and CONNECT_IOS, and in the middle in
    // IOS_TUTORIAL.
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_TITLE = "LABEL_SETTING_GOOGLE_ACCOUNT_TITLE";
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_DESC_AOS = "LABEL_SETTING_GOOGLE_ACCOUNT_DESC_AOS";
    // CONNECT has an _IOS form only, whereas DESC has both _AOS and _IOS. Code that picks a key by
    // adding a platform ending can do so for DESC but not for CONNECT.
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_CONNECT_IOS = "LABEL_SETTING_GOOGLE_ACCOUNT_CONNECT_IOS";
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_DESC_IOS = "LABEL_SETTING_GOOGLE_ACCOUNT_DESC_IOS";
    // SIGN_IN and SIGN_OUT are two keys with no shared entry. Both have the same type as the rest
    // of the class, so swapping them compiles without a warning.
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_SIGN_IN = "LABEL_SETTING_GOOGLE_ACCOUNT_SIGN_IN";
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_SIGN_OUT = "LABEL_SETTING_GOOGLE_ACCOUNT_SIGN_OUT";
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_RESET_WARNING = "LABEL_SETTING_GOOGLE_ACCOUNT_RESET_WARNING";
    // Like the name limits, the number of devices is not part of the key and is not held in this
    // class.
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_MAX_DEVICE = "LABEL_SETTING_GOOGLE_ACCOUNT_MAX_DEVICE";
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_DETECTED = "LABEL_SETTING_GOOGLE_ACCOUNT_DETECTED";
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_IOS_TUTORIAL = "LABEL_SETTING_GOOGLE_ACCOUNT_IOS_TUTORIAL";
    // LOAD comes with TITLE, DEVICE and CLOUD, OVERWRITE only with DEVICE and CLOUD. There is no
    // LABEL_SETTING_GOOGLE_ACCOUNT_OVERWRITE_TITLE to ask for.
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_TITLE = "LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_TITLE";
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_DEVICE = "LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_DEVICE";
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_CLOUD = "LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_CLOUD";
    // LOAD_DEVICE, LOAD_CLOUD, OVERWRITE_DEVICE and OVERWRITE_CLOUD are four plain strings, and
    // the compiler cannot tell a mixed-up side from the right one. Check both the verb and the
    // side when one of them is used, since the wrong pick would tell the player the opposite.
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_OVERWRITE_DEVICE = "LABEL_SETTING_GOOGLE_ACCOUNT_OVERWRITE_DEVICE";
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_OVERWRITE_CLOUD = "LABEL_SETTING_GOOGLE_ACCOUNT_OVERWRITE_CLOUD";
    static constexpr std::string_view LABEL_SETTING_GOOGLE_ACCOUNT_OUT_OF_SYNC = "LABEL_SETTING_GOOGLE_ACCOUNT_OUT_OF_SYNC";
    // Stands apart from the 100 clause keys that follow: it has no clause number and does not
    // begin with LABEL_PRIVACY_CLAUSE_.
    static constexpr std::string_view LABEL_PRIVACY_POLICY = "LABEL_PRIVACY_POLICY";
    // The privacy policy's clauses, as the reader builds them.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_TITLE = "LABEL_PRIVACY_CLAUSE_1_TITLE";
    // All 14 titles come first as one block, numbered from 1, and the clause bodies follow after
    // them. A title is therefore not next to its own sections, neither here nor in All().
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_TITLE = "LABEL_PRIVACY_CLAUSE_2_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_3_TITLE = "LABEL_PRIVACY_CLAUSE_3_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_4_TITLE = "LABEL_PRIVACY_CLAUSE_4_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_5_TITLE = "LABEL_PRIVACY_CLAUSE_5_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_6_TITLE = "LABEL_PRIVACY_CLAUSE_6_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_7_TITLE = "LABEL_PRIVACY_CLAUSE_7_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_TITLE = "LABEL_PRIVACY_CLAUSE_8_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_9_TITLE = "LABEL_PRIVACY_CLAUSE_9_TITLE";
    // Two-digit numbers start here, so "LABEL_PRIVACY_CLAUSE_1" is also the beginning of the keys
    // of clauses 10 to 14. Test for "LABEL_PRIVACY_CLAUSE_1_" to get clause 1 alone. Sorting by
    // text does not restore the order either: a digit comes before an underscore, so
    // CLAUSE_10_TITLE would land ahead of CLAUSE_1_TITLE.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_10_TITLE = "LABEL_PRIVACY_CLAUSE_10_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_11_TITLE = "LABEL_PRIVACY_CLAUSE_11_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_12_TITLE = "LABEL_PRIVACY_CLAUSE_12_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_13_TITLE = "LABEL_PRIVACY_CLAUSE_13_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_14_TITLE = "LABEL_PRIVACY_CLAUSE_14_TITLE";
    // Clause 0 has a body but no title, and this is its only key. Titles run from 1 to 14 and
    // bodies from 0 to 14, so one loop over both has to treat 0 separately.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_0_SECTION_0 = "LABEL_PRIVACY_CLAUSE_0_SECTION_0";
    // Clause 1 has 22 keys below its title: this section, then subclauses A, B and C. SECTION and
    // POINT are counted from 0 and start again in each part, subclauses have letters, and clause
    // titles start at 1.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SECTION_0 = "LABEL_PRIVACY_CLAUSE_1_SECTION_0";
    // Subclause A shows the pattern: a title, an opening section, the points, then a closing
    // section. The declaration order carries that layout; the names alone do not say that the
    // points stand between the two sections.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_TITLE = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_SECTION_0 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_SECTION_0";
    // Six points, 0 to 5. The last number is one less than the count, which is easy to miss when a
    // point is added or a loop bound is written.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_0 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_1 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_1";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_2 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_2";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_3 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_3";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_4 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_4";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_5 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_5";
    // SECTION and POINT are separate counters. This is the second section of subclause A and
    // follows POINT_5, so its 1 says nothing about its place among the points.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_SECTION_1 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_SECTION_1";
    // Subclause B is longer at the end than A: a title, one section, five points from 0 to 4, and
    // then three more sections, ten keys in all. The number of sections has to be taken from the
    // declared keys, not from another subclause.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_TITLE = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_0 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_0 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_1 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_1";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_2 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_2";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_3 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_3";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_4 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_4";
    // Sections 1, 2 and 3 follow one another with no points between them. They are three separate
    // entries, so each can have its own text in a table.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_1 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_1";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_2 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_2";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_3 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_3";
    // Subclause C has a title and one section, without points. It closes clause 1; the next key
    // already belongs to clause 2.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_C_TITLE = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_C_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_C_SECTION_0 = "LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_C_SECTION_0";
    // Clause 2 is the largest, with 29 keys below its title. It has subclauses A to D and also
    // sections and points of its own, the latter after the subclauses.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SECTION_0 = "LABEL_PRIVACY_CLAUSE_2_SECTION_0";
    // Subclause A of clause 2 goes from its title straight to nine points, 0 to 8. It has no
    // section, unlike subclause A of clause 1.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_TITLE = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_0 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_1 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_1";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_2 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_2";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_3 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_3";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_4 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_4";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_5 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_5";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_6 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_6";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_7 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_7";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_8 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_8";
    // Subclauses B and C of clause 2 have a title and nothing below it. Code that walks the
    // subclauses must allow for zero sections and zero points.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_B_TITLE = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_B_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_C_TITLE = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_C_TITLE";
    // Subclause D returns to the fuller form: title, one section and four points, 0 to 3, with no
    // closing section.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_TITLE = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_SECTION_0 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_0 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_1 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_1";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_2 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_2";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_3 = "LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_3";
    // Without a SUBCLAUSE part in its name this belongs to clause 2 itself, not to subclause D
    // just above. It continues the clause's own count from LABEL_PRIVACY_CLAUSE_2_SECTION_0, with
    // all four subclauses lying between the two.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SECTION_1 = "LABEL_PRIVACY_CLAUSE_2_SECTION_1";
    // The clause's own points, eight of them from 0 to 7. POINT_0 occurs three times within clause
    // 2: here, in subclause A and in subclause D. The number identifies a point only together with
    // everything before it.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_POINT_0 = "LABEL_PRIVACY_CLAUSE_2_POINT_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_POINT_1 = "LABEL_PRIVACY_CLAUSE_2_POINT_1";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_POINT_2 = "LABEL_PRIVACY_CLAUSE_2_POINT_2";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_POINT_3 = "LABEL_PRIVACY_CLAUSE_2_POINT_3";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_POINT_4 = "LABEL_PRIVACY_CLAUSE_2_POINT_4";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_POINT_5 = "LABEL_PRIVACY_CLAUSE_2_POINT_5";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_POINT_6 = "LABEL_PRIVACY_CLAUSE_2_POINT_6";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_POINT_7 = "LABEL_PRIVACY_CLAUSE_2_POINT_7";
    // The clause's third section, after its points. In reading order clause 2 is section 0,
    // subclauses A to D, section 1, eight points, section 2.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_2_SECTION_2 = "LABEL_PRIVACY_CLAUSE_2_SECTION_2";
    // Clauses 3 to 7 have one section each and nothing else below their titles. The section is
    // still numbered 0, so the same naming works if a clause gets a second one.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_3_SECTION_0 = "LABEL_PRIVACY_CLAUSE_3_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_4_SECTION_0 = "LABEL_PRIVACY_CLAUSE_4_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_5_SECTION_0 = "LABEL_PRIVACY_CLAUSE_5_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_6_SECTION_0 = "LABEL_PRIVACY_CLAUSE_6_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_7_SECTION_0 = "LABEL_PRIVACY_CLAUSE_7_SECTION_0";
    // Clause 8 has 18 keys below its title: a section, three points, a second section, six
    // subclauses and a last section.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SECTION_0 = "LABEL_PRIVACY_CLAUSE_8_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_POINT_0 = "LABEL_PRIVACY_CLAUSE_8_POINT_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_POINT_1 = "LABEL_PRIVACY_CLAUSE_8_POINT_1";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_POINT_2 = "LABEL_PRIVACY_CLAUSE_8_POINT_2";
    // In clause 8 SECTION_1 comes before the subclauses, in clause 2 it comes after them. The
    // place of a section cannot be worked out from its number, so the order of the declarations
    // has to be kept.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SECTION_1 = "LABEL_PRIVACY_CLAUSE_8_SECTION_1";
    // The six subclauses of clause 8, A to F, are all alike: a title and SECTION_0, two keys each
    // and 12 together. None of them has points.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_A_TITLE = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_A_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_A_SECTION_0 = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_A_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_B_TITLE = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_B_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_B_SECTION_0 = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_B_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_C_TITLE = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_C_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_C_SECTION_0 = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_C_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_D_TITLE = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_D_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_D_SECTION_0 = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_D_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_E_TITLE = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_E_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_E_SECTION_0 = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_E_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_F_TITLE = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_F_TITLE";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_F_SECTION_0 = "LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_F_SECTION_0";
    // Returns from subclause F to clause 8 itself, whose sections 0 and 1 stand before the
    // subclauses.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_8_SECTION_2 = "LABEL_PRIVACY_CLAUSE_8_SECTION_2";
    // Clause 9 opens with points, five of them from 0 to 4, instead of a section.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_9_POINT_0 = "LABEL_PRIVACY_CLAUSE_9_POINT_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_9_POINT_1 = "LABEL_PRIVACY_CLAUSE_9_POINT_1";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_9_POINT_2 = "LABEL_PRIVACY_CLAUSE_9_POINT_2";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_9_POINT_3 = "LABEL_PRIVACY_CLAUSE_9_POINT_3";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_9_POINT_4 = "LABEL_PRIVACY_CLAUSE_9_POINT_4";
    // The only section of clause 9, and it is numbered 1. A loop that starts at SECTION_0 and
    // stops at the first number not found would end before reaching it.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_9_SECTION_1 = "LABEL_PRIVACY_CLAUSE_9_SECTION_1";
    // Clauses 10 to 14 repeat the short form of clauses 3 to 7, one SECTION_0 each. Their titles
    // are in the block at the top of the clause keys.
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_10_SECTION_0 = "LABEL_PRIVACY_CLAUSE_10_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_11_SECTION_0 = "LABEL_PRIVACY_CLAUSE_11_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_12_SECTION_0 = "LABEL_PRIVACY_CLAUSE_12_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_13_SECTION_0 = "LABEL_PRIVACY_CLAUSE_13_SECTION_0";
    static constexpr std::string_view LABEL_PRIVACY_CLAUSE_14_SECTION_0 = "LABEL_PRIVACY_CLAUSE_14_SECTION_0";
    // NEWS, LEADERBOARD, MISSIONS and MESSAGES each have their own _NO_INTERNET key. There is no
    // general one, so another screen with such a notice needs a key of its own or has to borrow
    // one of these.
    static constexpr std::string_view LABEL_NEWS = "LABEL_NEWS";
    static constexpr std::string_view LABEL_NEWS_NO_INTERNET = "LABEL_NEWS_NO_INTERNET";
    // The leaderboard group is split. Seven keys stand here; LABEL_LEADERBOARD_GROUP,
    // LABEL_LEADERBOARD_WEB_PAGE and LABEL_LEADERBOARD_YOU follow after the achievements. This key
    // is the beginning of all the others.
    static constexpr std::string_view LABEL_LEADERBOARD = "LABEL_LEADERBOARD";
    static constexpr std::string_view LABEL_LEADERBOARD_NO_INTERNET = "LABEL_LEADERBOARD_NO_INTERNET";
    static constexpr std::string_view LABEL_LEADERBOARD_GLOBAL = "LABEL_LEADERBOARD_GLOBAL";
    static constexpr std::string_view LABEL_LEADERBOARD_RESET = "LABEL_LEADERBOARD_RESET";
    // The reward texts come as BUTTON, TITLE and MESSAGE. The mailbox has separate leaderboard
    // texts, LABEL_GIFT_POPUP_LEADERBOARD_TITLE and LABEL_GIFT_POPUP_LEADERBOARD_TEXT, so a change
    // of wording may be needed in both places.
    static constexpr std::string_view LABEL_LEADERBOARD_REWARD_BUTTON = "LABEL_LEADERBOARD_REWARD_BUTTON";
    static constexpr std::string_view LABEL_LEADERBOARD_REWARD_TITLE = "LABEL_LEADERBOARD_REWARD_TITLE";
    static constexpr std::string_view LABEL_LEADERBOARD_REWARD_MESSAGE = "LABEL_LEADERBOARD_REWARD_MESSAGE";
    // The plain key names the whole group. Its member COMPLETED comes only after
    // LABEL_EVENT_MISSION_TITLE, which breaks the run of LABEL_MISSIONS_ keys.
    static constexpr std::string_view LABEL_MISSIONS = "LABEL_MISSIONS";
    static constexpr std::string_view LABEL_MISSIONS_NO_INTERNET = "LABEL_MISSIONS_NO_INTERNET";
    static constexpr std::string_view LABEL_MISSIONS_DAILY_TASK = "LABEL_MISSIONS_DAILY_TASK";
    static constexpr std::string_view LABEL_MISSIONS_ACHIEVEMENT = "LABEL_MISSIONS_ACHIEVEMENT";
    static constexpr std::string_view LABEL_MISSIONS_DAY = "LABEL_MISSIONS_DAY";
    static constexpr std::string_view LABEL_MISSIONS_REWARD = "LABEL_MISSIONS_REWARD";
    // Singular MISSION with EVENT in front, so neither the prefix LABEL_MISSIONS nor the word
    // MISSIONS finds it.
    static constexpr std::string_view LABEL_EVENT_MISSION_TITLE = "LABEL_EVENT_MISSION_TITLE";
    static constexpr std::string_view LABEL_MISSIONS_COMPLETED = "LABEL_MISSIONS_COMPLETED";
    // Seven names: PIMO, NESSA, BRUMO, ZEPH, TANSY, LULO and COIN_JAR. LABEL_PARTS_ has the same
    // seven in the same order, but LABEL_ITEM_POWERUP_ has six in another order. Position 1 is
    // NESSA here and LULO there, so pair them by ending and not by position.
    static constexpr std::string_view LABEL_POWERUP_NAME_PIMO = "LABEL_POWERUP_NAME_PIMO";
    static constexpr std::string_view LABEL_POWERUP_NAME_NESSA = "LABEL_POWERUP_NAME_NESSA";
    static constexpr std::string_view LABEL_POWERUP_NAME_BRUMO = "LABEL_POWERUP_NAME_BRUMO";
    static constexpr std::string_view LABEL_POWERUP_NAME_ZEPH = "LABEL_POWERUP_NAME_ZEPH";
    static constexpr std::string_view LABEL_POWERUP_NAME_TANSY = "LABEL_POWERUP_NAME_TANSY";
    static constexpr std::string_view LABEL_POWERUP_NAME_LULO = "LABEL_POWERUP_NAME_LULO";
    static constexpr std::string_view LABEL_POWERUP_NAME_COIN_JAR = "LABEL_POWERUP_NAME_COIN_JAR";
    // First of 15 task keys. A task has a single text, while the achievements below have a name
    // and a description each, so adding "_DESC" to a task key gives no declared key.
    static constexpr std::string_view LABEL_TASK_TIME_RUNNING = "LABEL_TASK_TIME_RUNNING";
    static constexpr std::string_view LABEL_TASK_SCORE = "LABEL_TASK_SCORE";
    static constexpr std::string_view LABEL_TASK_NO_CRASH = "LABEL_TASK_NO_CRASH";
    static constexpr std::string_view LABEL_TASK_COINS = "LABEL_TASK_COINS";
    static constexpr std::string_view LABEL_TASK_JUMP = "LABEL_TASK_JUMP";
    static constexpr std::string_view LABEL_TASK_SLIDE = "LABEL_TASK_SLIDE";
    // Three keys begin with LABEL_TASK_ and a word that also occurs in the achievements: BOSS and
    // POWER here have relatives such as LABEL_ACH_BOSS_HUNTER and LABEL_ACH_POWER, and COINS has
    // one in LABEL_GENERAL_COINS. The prefix decides which text is meant.
    static constexpr std::string_view LABEL_TASK_BOSS = "LABEL_TASK_BOSS";
    static constexpr std::string_view LABEL_TASK_PORTAL = "LABEL_TASK_PORTAL";
    static constexpr std::string_view LABEL_TASK_POWER = "LABEL_TASK_POWER";
    static constexpr std::string_view LABEL_TASK_COMIC_BOOK = "LABEL_TASK_COMIC_BOOK";
    static constexpr std::string_view LABEL_TASK_WATERING_CAN = "LABEL_TASK_WATERING_CAN";
    static constexpr std::string_view LABEL_TASK_GOGGLE = "LABEL_TASK_GOGGLE";
    static constexpr std::string_view LABEL_TASK_FRISBEE = "LABEL_TASK_FRISBEE";
    static constexpr std::string_view LABEL_TASK_BOWL = "LABEL_TASK_BOWL";
    static constexpr std::string_view LABEL_TASK_SHURIKEN = "LABEL_TASK_SHURIKEN";
    // First of twelve achievement pairs. The description's key is the name's key with "_DESC"
    // added, LABEL_ACH_RUNNER and LABEL_ACH_RUNNER_DESC for example, and this holds for all
    // twelve. A new achievement needs both lines here and both in All().
    static constexpr std::string_view LABEL_ACH_RUNNER = "LABEL_ACH_RUNNER";
    static constexpr std::string_view LABEL_ACH_RUNNER_DESC = "LABEL_ACH_RUNNER_DESC";
    static constexpr std::string_view LABEL_ACH_SPENDER = "LABEL_ACH_SPENDER";
    static constexpr std::string_view LABEL_ACH_SPENDER_DESC = "LABEL_ACH_SPENDER_DESC";
    static constexpr std::string_view LABEL_ACH_COLLECTOR = "LABEL_ACH_COLLECTOR";
    static constexpr std::string_view LABEL_ACH_COLLECTOR_DESC = "LABEL_ACH_COLLECTOR_DESC";
    static constexpr std::string_view LABEL_ACH_BEST_FRIENDS = "LABEL_ACH_BEST_FRIENDS";
    static constexpr std::string_view LABEL_ACH_BEST_FRIENDS_DESC = "LABEL_ACH_BEST_FRIENDS_DESC";
    static constexpr std::string_view LABEL_ACH_CLUMSY = "LABEL_ACH_CLUMSY";
    static constexpr std::string_view LABEL_ACH_CLUMSY_DESC = "LABEL_ACH_CLUMSY_DESC";
    static constexpr std::string_view LABEL_ACH_POWER = "LABEL_ACH_POWER";
    static constexpr std::string_view LABEL_ACH_POWER_DESC = "LABEL_ACH_POWER_DESC";
    static constexpr std::string_view LABEL_ACH_EXPLORER = "LABEL_ACH_EXPLORER";
    static constexpr std::string_view LABEL_ACH_EXPLORER_DESC = "LABEL_ACH_EXPLORER_DESC";
    // Two achievements begin with LABEL_ACH_BOSS_: this one and LABEL_ACH_BOSS_MEET, which stands
    // apart as the last pair. They differ only after that point.
    static constexpr std::string_view LABEL_ACH_BOSS_HUNTER = "LABEL_ACH_BOSS_HUNTER";
    static constexpr std::string_view LABEL_ACH_BOSS_HUNTER_DESC = "LABEL_ACH_BOSS_HUNTER_DESC";
    static constexpr std::string_view LABEL_ACH_DAILY = "LABEL_ACH_DAILY";
    static constexpr std::string_view LABEL_ACH_DAILY_DESC = "LABEL_ACH_DAILY_DESC";
    static constexpr std::string_view LABEL_ACH_ACHIEVER = "LABEL_ACH_ACHIEVER";
    static constexpr std::string_view LABEL_ACH_ACHIEVER_DESC = "LABEL_ACH_ACHIEVER_DESC";
    static constexpr std::string_view LABEL_ACH_GACHA = "LABEL_ACH_GACHA";
    static constexpr std::string_view LABEL_ACH_GACHA_DESC = "LABEL_ACH_GACHA_DESC";
    static constexpr std::string_view LABEL_ACH_BOSS_MEET = "LABEL_ACH_BOSS_MEET";
    static constexpr std::string_view LABEL_ACH_BOSS_MEET_DESC = "LABEL_ACH_BOSS_MEET_DESC";
    // Comes ahead of the plain LABEL_FRIENDSHIP, with three leaderboard keys in between. The four
    // friendship keys are therefore not one unbroken run in All().
    static constexpr std::string_view LABEL_FRIENDSHIP_PLAYER_LEVEL = "LABEL_FRIENDSHIP_PLAYER_LEVEL";
    static constexpr std::string_view LABEL_LEADERBOARD_GROUP = "LABEL_LEADERBOARD_GROUP";
    static constexpr std::string_view LABEL_LEADERBOARD_WEB_PAGE = "LABEL_LEADERBOARD_WEB_PAGE";
    static constexpr std::string_view LABEL_LEADERBOARD_YOU = "LABEL_LEADERBOARD_YOU";
    // The plain key is the beginning of PLAYER_LEVEL above and of the two CONFIRMATION keys below.
    // The steps of the friendship tutorial are under LABEL_TUTORIAL_FRIENDSHIP_ instead.
    static constexpr std::string_view LABEL_FRIENDSHIP = "LABEL_FRIENDSHIP";
    static constexpr std::string_view LABEL_FRIENDSHIP_CONFIRMATION_DETAILS = "LABEL_FRIENDSHIP_CONFIRMATION_DETAILS";
    static constexpr std::string_view LABEL_FRIENDSHIP_CONFIRMATION_REQUIREMENT = "LABEL_FRIENDSHIP_CONFIRMATION_REQUIREMENT";
    // LABEL_POWERUP begins the seven NAME keys above and the INFO key below. The
    // LABEL_ITEM_POWERUP_ keys contain the word too but have another beginning, so a prefix search
    // leaves them out.
    static constexpr std::string_view LABEL_POWERUP = "LABEL_POWERUP";
    static constexpr std::string_view LABEL_POWERUP_INFO_NOT_ENOUGH_PARTS = "LABEL_POWERUP_INFO_NOT_ENOUGH_PARTS";
    static constexpr std::string_view LABEL_BOSS_HEALTH = "LABEL_BOSS_HEALTH";
    static constexpr std::string_view LABEL_BOSS_TAP_HINT = "LABEL_BOSS_TAP_HINT";
    // The offer key is followed by six choices: BIKE, LULO, SPEED, MAGNET, ZEPH and NESSA. Only
    // LULO, ZEPH and NESSA are also endings of LABEL_POWERUP_NAME_ keys, so a pre-run key cannot
    // be made from a power-up's name key by changing the prefix.
    static constexpr std::string_view LABEL_PRERUN_OFFER = "LABEL_PRERUN_OFFER";
    static constexpr std::string_view LABEL_PRERUN_BIKE = "LABEL_PRERUN_BIKE";
    static constexpr std::string_view LABEL_PRERUN_LULO = "LABEL_PRERUN_LULO";
    static constexpr std::string_view LABEL_PRERUN_SPEED = "LABEL_PRERUN_SPEED";
    static constexpr std::string_view LABEL_PRERUN_MAGNET = "LABEL_PRERUN_MAGNET";
    static constexpr std::string_view LABEL_PRERUN_ZEPH = "LABEL_PRERUN_ZEPH";
    static constexpr std::string_view LABEL_PRERUN_NESSA = "LABEL_PRERUN_NESSA";
    // "LABEL_POW" is the beginning of this key and of the LABEL_POWERUP keys alike. Include the
    // underscore, "LABEL_POW_", to single this one out.
    static constexpr std::string_view LABEL_POW_ITEMS = "LABEL_POW_ITEMS";
    static constexpr std::string_view LABEL_CHARACTER = "LABEL_CHARACTER";
    static constexpr std::string_view LABEL_CHARACTER_REQUIREMENT = "LABEL_CHARACTER_REQUIREMENT";
    // BUY_NOW and BUY_COSTUME are character keys and independent of the shop's
    // LABEL_SHOP_CONFIRM_BUYING.
    static constexpr std::string_view LABEL_CHARACTER_BUY_NOW = "LABEL_CHARACTER_BUY_NOW";
    static constexpr std::string_view LABEL_CHARACTER_BUY_COSTUME = "LABEL_CHARACTER_BUY_COSTUME";
    static constexpr std::string_view LABEL_CHARACTER_MESSAGE_UPGRADE_LEVEL = "LABEL_CHARACTER_MESSAGE_UPGRADE_LEVEL";
    static constexpr std::string_view LABEL_SHOP = "LABEL_SHOP";
    // The name says SHOP but the text is that of LABEL_CONFIRMATION, so the two constants compare
    // equal and give the same wording. A wording for the shop alone would need a new text here, a
    // matching table entry, and LABEL_CONFIRMATION added to All() with the size raised to 461.
    static constexpr std::string_view LABEL_SHOP_CONFIRMATION = "LABEL_CONFIRMATION";  // shared with every confirmation
    // This is also the beginning of LABEL_SHOP_SUCCESS_STATUS, declared three lines further down
    // with other keys in between.
    static constexpr std::string_view LABEL_SHOP_SUCCESS = "LABEL_SHOP_SUCCESS";
    static constexpr std::string_view LABEL_SHOP_SORRY = "LABEL_SHOP_SORRY";
    // The only constant not named in All(). Its text is already there through
    // LABEL_SHOP_CONFIRMATION, so listing it would give the same key twice, and as a 461st entry
    // it would not fit the array and would stop the build.
    static constexpr std::string_view LABEL_CONFIRMATION = "LABEL_CONFIRMATION";
    static constexpr std::string_view LABEL_SHOP_SUCCESS_STATUS = "LABEL_SHOP_SUCCESS_STATUS";
    static constexpr std::string_view LABEL_SHOP_CONFIRM_BUYING = "LABEL_SHOP_CONFIRM_BUYING";
    // The place of FAILED differs between these neighbours: TRANSACTION_FAILED here, but
    // FAILED_COIN and FAILED_DIAMOND below. Only the last two share the beginning
    // LABEL_SHOP_MESSAGE_FAILED_.
    static constexpr std::string_view LABEL_SHOP_MESSAGE_TRANSACTION_FAILED = "LABEL_SHOP_MESSAGE_TRANSACTION_FAILED";
    static constexpr std::string_view LABEL_SHOP_MESSAGE_FAILED_COIN = "LABEL_SHOP_MESSAGE_FAILED_COIN";
    static constexpr std::string_view LABEL_SHOP_MESSAGE_FAILED_DIAMOND = "LABEL_SHOP_MESSAGE_FAILED_DIAMOND";
    static constexpr std::string_view LABEL_SHOP_ENDS_IN = "LABEL_SHOP_ENDS_IN";
    static constexpr std::string_view LABEL_SHOP_SOLD_OUT = "LABEL_SHOP_SOLD_OUT";
    static constexpr std::string_view LABEL_SHOP_OFFER = "LABEL_SHOP_OFFER";
    // The group is spelled GACHAPOOL, but the tutorial key is LABEL_TUTORIAL_GACHAPON, with an N,
    // and the achievement is LABEL_ACH_GACHA. A search for one spelling misses the others; "GACHA"
    // finds all of them.
    static constexpr std::string_view LABEL_GACHAPOOL = "LABEL_GACHAPOOL";
    // GACHAPOOL and GACHA both stand in the key. The jar is named in two further places,
    // LABEL_POWERUP_NAME_COIN_JAR and LABEL_PARTS_COIN_JAR, and each of these keys has its own
    // table entry.
    static constexpr std::string_view LABEL_GACHAPOOL_GACHA_COIN_JAR = "LABEL_GACHAPOOL_GACHA_COIN_JAR";
    static constexpr std::string_view LABEL_GACHAPOOL_OUT_OF_STOCK = "LABEL_GACHAPOOL_OUT_OF_STOCK";
    static constexpr std::string_view LABEL_GACHAPOOL_GET_GACHA_COIN = "LABEL_GACHAPOOL_GET_GACHA_COIN";
    static constexpr std::string_view LABEL_GACHAPOOL_SHAKE = "LABEL_GACHAPOOL_SHAKE";
    // Not shared with the redeem text of the same ending, LABEL_SETTING_REDEEM_YOU_GOT.
    static constexpr std::string_view LABEL_GACHAPOOL_YOU_GOT = "LABEL_GACHAPOOL_YOU_GOT";
    static constexpr std::string_view LABEL_GACHAPOOL_TAP_ANYWHERE = "LABEL_GACHAPOOL_TAP_ANYWHERE";
    static constexpr std::string_view LABEL_GACHAPOOL_SPIN = "LABEL_GACHAPOOL_SPIN";
    static constexpr std::string_view LABEL_GACHAPOOL_HOLD = "LABEL_GACHAPOOL_HOLD";
    static constexpr std::string_view LABEL_GACHAPOOL_REFILL_TIMER = "LABEL_GACHAPOOL_REFILL_TIMER";
    static constexpr std::string_view LABEL_RESULTS = "LABEL_RESULTS";
    // General keys turn up again outside the first block: three here, LABEL_GENERAL_FREE a little
    // below, and LABEL_GENERAL_BACK and LABEL_GENERAL_COMING_SOON near the end. There are 37 in
    // all, so look through the whole class before adding another.
    static constexpr std::string_view LABEL_GENERAL_WATCH_VIDEO = "LABEL_GENERAL_WATCH_VIDEO";
    static constexpr std::string_view LABEL_GENERAL_MESSAGE_GET_TOKEN = "LABEL_GENERAL_MESSAGE_GET_TOKEN";
    static constexpr std::string_view LABEL_GENERAL_MESSAGE_GET_COIN = "LABEL_GENERAL_MESSAGE_GET_COIN";
    static constexpr std::string_view LABEL_PAUSED = "LABEL_PAUSED";
    static constexpr std::string_view LABEL_PAUSED_GIVE_UP = "LABEL_PAUSED_GIVE_UP";
    static constexpr std::string_view LABEL_REVIVE_CONTINUE = "LABEL_REVIVE_CONTINUE";
    static constexpr std::string_view LABEL_GENERAL_FREE = "LABEL_GENERAL_FREE";
    // Three nested keys. The plain one is the beginning of _COST and of _UPGRADE, and in the last
    // the word UPGRADE stands twice on purpose of the key: dropping the repetition gives this
    // first key, which is a different entry.
    static constexpr std::string_view LABEL_COIN_COLLECTOR_UPGRADE = "LABEL_COIN_COLLECTOR_UPGRADE";
    static constexpr std::string_view LABEL_COIN_COLLECTOR_UPGRADE_COST = "LABEL_COIN_COLLECTOR_UPGRADE_COST";
    static constexpr std::string_view LABEL_COIN_COLLECTOR_UPGRADE_UPGRADE = "LABEL_COIN_COLLECTOR_UPGRADE_UPGRADE";
    // The other main menu key, LABEL_MAIN_MENU_HIGH_SCORE, is far below, after the super car
    // texts.
    static constexpr std::string_view LABEL_MAIN_MENU_PLAY = "LABEL_MAIN_MENU_PLAY";
    static constexpr std::string_view LABEL_INVENTORY = "LABEL_INVENTORY";
    // Numbered from 1 to 3, as are the other short series: tutorial dialogs, game center texts and
    // prologue stories. Only the sections and points of the privacy clauses count from 0.
    static constexpr std::string_view LABEL_INVENTORY_EXCHANGE_INFO_1 = "LABEL_INVENTORY_EXCHANGE_INFO_1";
    static constexpr std::string_view LABEL_INVENTORY_EXCHANGE_INFO_2 = "LABEL_INVENTORY_EXCHANGE_INFO_2";
    static constexpr std::string_view LABEL_INVENTORY_EXCHANGE_INFO_3 = "LABEL_INVENTORY_EXCHANGE_INFO_3";
    static constexpr std::string_view LABEL_INVENTORY_CONFIRM_TRADE = "LABEL_INVENTORY_CONFIRM_TRADE";
    // Seven pairs of a name and a "_DESC" key, in the order of the LABEL_POWERUP_NAME_ keys. Pair
    // i takes the places 2i and 2i + 1 of this block: TANSY, the fifth name with i = 4, has its
    // name at 8 and its description at 9.
    static constexpr std::string_view LABEL_PARTS_PIMO = "LABEL_PARTS_PIMO";
    static constexpr std::string_view LABEL_PARTS_PIMO_DESC = "LABEL_PARTS_PIMO_DESC";
    static constexpr std::string_view LABEL_PARTS_NESSA = "LABEL_PARTS_NESSA";
    static constexpr std::string_view LABEL_PARTS_NESSA_DESC = "LABEL_PARTS_NESSA_DESC";
    static constexpr std::string_view LABEL_PARTS_BRUMO = "LABEL_PARTS_BRUMO";
    static constexpr std::string_view LABEL_PARTS_BRUMO_DESC = "LABEL_PARTS_BRUMO_DESC";
    static constexpr std::string_view LABEL_PARTS_ZEPH = "LABEL_PARTS_ZEPH";
    static constexpr std::string_view LABEL_PARTS_ZEPH_DESC = "LABEL_PARTS_ZEPH_DESC";
    static constexpr std::string_view LABEL_PARTS_TANSY = "LABEL_PARTS_TANSY";
    static constexpr std::string_view LABEL_PARTS_TANSY_DESC = "LABEL_PARTS_TANSY_DESC";
    static constexpr std::string_view LABEL_PARTS_LULO = "LABEL_PARTS_LULO";
    static constexpr std::string_view LABEL_PARTS_LULO_DESC = "LABEL_PARTS_LULO_DESC";
    static constexpr std::string_view LABEL_PARTS_COIN_JAR = "LABEL_PARTS_COIN_JAR";
    static constexpr std::string_view LABEL_PARTS_COIN_JAR_DESC = "LABEL_PARTS_COIN_JAR_DESC";
    // Six names for which LABEL_ITEM_POWERUP_DESC is the one description. The habit of adding
    // "_DESC" to the name does not work here: LABEL_ITEM_POWERUP_PIMO_DESC is not a declared key.
    static constexpr std::string_view LABEL_ITEM_POWERUP_PIMO = "LABEL_ITEM_POWERUP_PIMO";
    static constexpr std::string_view LABEL_ITEM_POWERUP_LULO = "LABEL_ITEM_POWERUP_LULO";
    static constexpr std::string_view LABEL_ITEM_POWERUP_TANSY = "LABEL_ITEM_POWERUP_TANSY";
    static constexpr std::string_view LABEL_ITEM_POWERUP_ZEPH = "LABEL_ITEM_POWERUP_ZEPH";
    static constexpr std::string_view LABEL_ITEM_POWERUP_BRUMO = "LABEL_ITEM_POWERUP_BRUMO";
    static constexpr std::string_view LABEL_ITEM_POWERUP_NESSA = "LABEL_ITEM_POWERUP_NESSA";
    // Reads like one more item of the series but is the shared description, so a loop over the
    // names must stop before it.
    static constexpr std::string_view LABEL_ITEM_POWERUP_DESC = "LABEL_ITEM_POWERUP_DESC";
    // COSTUME_PARTS and EVENT_PARTS put a word in front of PARTS, so these two pairs are outside
    // the prefix LABEL_PARTS_. Within a pair the "_DESC" rule holds again.
    static constexpr std::string_view LABEL_COSTUME_PARTS_THREAD = "LABEL_COSTUME_PARTS_THREAD";
    static constexpr std::string_view LABEL_COSTUME_PARTS_THREAD_DESC = "LABEL_COSTUME_PARTS_THREAD_DESC";
    static constexpr std::string_view LABEL_EVENT_PARTS_SNOWFLAKE = "LABEL_EVENT_PARTS_SNOWFLAKE";
    static constexpr std::string_view LABEL_EVENT_PARTS_SNOWFLAKE_DESC = "LABEL_EVENT_PARTS_SNOWFLAKE_DESC";
    static constexpr std::string_view LABEL_TOS_AGREE = "LABEL_TOS_AGREE";
    // Opens the tutorial group, which continues near the end of the class with keys named after
    // screens, such as LABEL_TUTORIAL_SHOP, instead of numbers.
    static constexpr std::string_view LABEL_TUTORIAL_TITLE = "LABEL_TUTORIAL_TITLE";
    // Eight dialogs, 1 to 8. A key can be formed from a number only within that range, and a ninth
    // dialog would need its own constant and its own line in All().
    static constexpr std::string_view LABEL_TUTORIAL_DIALOG_1 = "LABEL_TUTORIAL_DIALOG_1";
    static constexpr std::string_view LABEL_TUTORIAL_DIALOG_2 = "LABEL_TUTORIAL_DIALOG_2";
    static constexpr std::string_view LABEL_TUTORIAL_DIALOG_3 = "LABEL_TUTORIAL_DIALOG_3";
    static constexpr std::string_view LABEL_TUTORIAL_DIALOG_4 = "LABEL_TUTORIAL_DIALOG_4";
    static constexpr std::string_view LABEL_TUTORIAL_DIALOG_5 = "LABEL_TUTORIAL_DIALOG_5";
    static constexpr std::string_view LABEL_TUTORIAL_DIALOG_6 = "LABEL_TUTORIAL_DIALOG_6";
    static constexpr std::string_view LABEL_TUTORIAL_DIALOG_7 = "LABEL_TUTORIAL_DIALOG_7";
    static constexpr std::string_view LABEL_TUTORIAL_DIALOG_8 = "LABEL_TUTORIAL_DIALOG_8";
    static constexpr std::string_view LABEL_DEVICE_NOT_SUPPORTED = "LABEL_DEVICE_NOT_SUPPORTED";
    static constexpr std::string_view LABEL_SOCIAL_WARNING_MESSAGE = "LABEL_SOCIAL_WARNING_MESSAGE";
    // Seven of the eight analytics keys stand here; LABEL_ANALYTICS_NAME_FOOTNOTE is among the
    // settings keys above.
    static constexpr std::string_view LABEL_ANALYTICS_QUESTION = "LABEL_ANALYTICS_QUESTION";
    static constexpr std::string_view LABEL_ANALYTICS_NAME = "LABEL_ANALYTICS_NAME";
    static constexpr std::string_view LABEL_ANALYTICS_BIRTH = "LABEL_ANALYTICS_BIRTH";
    static constexpr std::string_view LABEL_ANALYTICS_COUNTRY = "LABEL_ANALYTICS_COUNTRY";
    static constexpr std::string_view LABEL_ANALYTICS_AGE_DISCLAIMER = "LABEL_ANALYTICS_AGE_DISCLAIMER";
    // The general footnote of the group. The one for the name differs by the word NAME in the
    // middle, so LABEL_ANALYTICS_FOOTNOTE is not a beginning of it.
    static constexpr std::string_view LABEL_ANALYTICS_FOOTNOTE = "LABEL_ANALYTICS_FOOTNOTE";
    static constexpr std::string_view LABEL_ANALYTICS_SUBMIT_BUTTON = "LABEL_ANALYTICS_SUBMIT_BUTTON";
    static constexpr std::string_view LABEL_EXIT_GAME_TITLE = "LABEL_EXIT_GAME_TITLE";
    static constexpr std::string_view LABEL_EXIT_GAME_TEXT = "LABEL_EXIT_GAME_TEXT";
    // Four texts told apart by a number alone. The key gives no hint of what each one says, so
    // look at the table before changing which one is used.
    static constexpr std::string_view LABEL_GAME_CENTER_1 = "LABEL_GAME_CENTER_1";
    static constexpr std::string_view LABEL_GAME_CENTER_2 = "LABEL_GAME_CENTER_2";
    static constexpr std::string_view LABEL_GAME_CENTER_3 = "LABEL_GAME_CENTER_3";
    static constexpr std::string_view LABEL_GAME_CENTER_4 = "LABEL_GAME_CENTER_4";
    // TITLE and MESSAGE are the prefix in this block and the subject comes last, the reverse of
    // LABEL_UPDATE_TITLE.
    static constexpr std::string_view LABEL_TITLE_UPDATE = "LABEL_TITLE_UPDATE";
    // LABEL_MESSAGE_ in the singular begins five keys in this block. The mailbox keys further down
    // begin with LABEL_MESSAGES_, with an S, and the two sets do not overlap.
    static constexpr std::string_view LABEL_MESSAGE_UPDATE = "LABEL_MESSAGE_UPDATE";
    static constexpr std::string_view LABEL_TITLE_OOPS = "LABEL_TITLE_OOPS";
    static constexpr std::string_view LABEL_MESSAGE_DOWNLOAD_FAIL = "LABEL_MESSAGE_DOWNLOAD_FAIL";
    static constexpr std::string_view LABEL_MESSAGE_SKIP_UPDATE = "LABEL_MESSAGE_SKIP_UPDATE";
    static constexpr std::string_view LABEL_MESSAGE_FORCE_UPDATE = "LABEL_MESSAGE_FORCE_UPDATE";
    // The two button keys end in BUTTON and have no screen in their prefix, unlike
    // LABEL_SETTING_REDEEM_BUTTON or LABEL_SUPERCAR_GO_BUTTON.
    static constexpr std::string_view LABEL_SKIP_BUTTON = "LABEL_SKIP_BUTTON";
    static constexpr std::string_view LABEL_RETRY_BUTTON = "LABEL_RETRY_BUTTON";
    static constexpr std::string_view LABEL_MESSAGE_CHECK_FAILURE = "LABEL_MESSAGE_CHECK_FAILURE";
    // The popup keys come by occasion. LEADERBOARD and EVENT have a TITLE and a TEXT, COMPENSATION
    // has a TEXT only, so a title for that occasion has to come from another key.
    static constexpr std::string_view LABEL_GIFT_POPUP_LEADERBOARD_TITLE = "LABEL_GIFT_POPUP_LEADERBOARD_TITLE";
    static constexpr std::string_view LABEL_GIFT_POPUP_LEADERBOARD_TEXT = "LABEL_GIFT_POPUP_LEADERBOARD_TEXT";
    static constexpr std::string_view LABEL_GIFT_POPUP_COMPENSATION_TEXT = "LABEL_GIFT_POPUP_COMPENSATION_TEXT";
    static constexpr std::string_view LABEL_GIFT_POPUP_EVENT_TITLE = "LABEL_GIFT_POPUP_EVENT_TITLE";
    static constexpr std::string_view LABEL_GIFT_POPUP_EVENT_TEXT = "LABEL_GIFT_POPUP_EVENT_TEXT";
    // DESCRIPTION, ERROR and NO_NEW carry no occasion in their names and stand beside the three
    // occasions above.
    static constexpr std::string_view LABEL_GIFT_POPUP_DESCRIPTION = "LABEL_GIFT_POPUP_DESCRIPTION";
    static constexpr std::string_view LABEL_GIFT_POPUP_ERROR = "LABEL_GIFT_POPUP_ERROR";
    static constexpr std::string_view LABEL_GIFT_POPUP_NO_NEW = "LABEL_GIFT_POPUP_NO_NEW";
    // From here to LABEL_MESSAGES_LOAD_MORE the prefixes LABEL_MESSAGES_ and LABEL_GIFT_
    // alternate. Neither prefix alone gives the whole block, while the declaration order keeps it
    // together.
    static constexpr std::string_view LABEL_MESSAGES_BANNED_TITLE = "LABEL_MESSAGES_BANNED_TITLE";
    static constexpr std::string_view LABEL_MESSAGES_BANNED_TEXT = "LABEL_MESSAGES_BANNED_TEXT";
    // The banned notice has three parts, TITLE, TEXT and DESCRIPTION. The ending is written out,
    // not shortened to DESC as in the achievements and parts.
    static constexpr std::string_view LABEL_MESSAGES_BANNED_DESCRIPTION = "LABEL_MESSAGES_BANNED_DESCRIPTION";
    static constexpr std::string_view LABEL_GIFT_MAILBOX_TITLE = "LABEL_GIFT_MAILBOX_TITLE";
    // Contains MESSAGES but begins with LABEL_GIFT_, so it is outside the LABEL_MESSAGES_ prefix.
    static constexpr std::string_view LABEL_GIFT_MESSAGES_TABS = "LABEL_GIFT_MESSAGES_TABS";
    static constexpr std::string_view LABEL_GIFT_BUTTON_READ = "LABEL_GIFT_BUTTON_READ";
    static constexpr std::string_view LABEL_GIFT_COLLECTED = "LABEL_GIFT_COLLECTED";
    // One key per unit: DAYS, HOURS and MINUTES. The code that shows the remaining time has to
    // choose the unit first, and there is no key for seconds, so times under a minute need one of
    // these three.
    static constexpr std::string_view LABEL_GIFT_EXPIRED_DATE_DAYS = "LABEL_GIFT_EXPIRED_DATE_DAYS";
    static constexpr std::string_view LABEL_GIFT_EXPIRED_DATE_HOURS = "LABEL_GIFT_EXPIRED_DATE_HOURS";
    static constexpr std::string_view LABEL_GIFT_EXPIRED_DATE_MINUTES = "LABEL_GIFT_EXPIRED_DATE_MINUTES";
    static constexpr std::string_view LABEL_GIFT_BUTTON_COLLECT_ALL = "LABEL_GIFT_BUTTON_COLLECT_ALL";
    // FULL and EMPTY are two opposite states with keys of equal form. As with the sign-in pair, a
    // mix-up is not caught when compiling.
    static constexpr std::string_view LABEL_GIFT_FULL = "LABEL_GIFT_FULL";
    static constexpr std::string_view LABEL_GIFT_EMPTY = "LABEL_GIFT_EMPTY";
    static constexpr std::string_view LABEL_MESSAGES_BUTTON_INFO = "LABEL_MESSAGES_BUTTON_INFO";
    static constexpr std::string_view LABEL_MESSAGES_NO_INTERNET = "LABEL_MESSAGES_NO_INTERNET";
    static constexpr std::string_view LABEL_MESSAGES_LOAD_MORE = "LABEL_MESSAGES_LOAD_MORE";
    // First of seven super car keys. LOCKED and GO each have a BUTTON and a FOOTNOTE; NO_ASSET has
    // a FOOTNOTE only.
    static constexpr std::string_view LABEL_SUPERCAR_TITLE = "LABEL_SUPERCAR_TITLE";
    static constexpr std::string_view LABEL_SUPERCAR_NO_ASSET_FOOTNOTE = "LABEL_SUPERCAR_NO_ASSET_FOOTNOTE";
    static constexpr std::string_view LABEL_SUPERCAR_HEADER = "LABEL_SUPERCAR_HEADER";
    // Choose button and footnote with the same state word. Nothing here ties LOCKED_BUTTON to
    // LOCKED_FOOTNOTE, so mixing a locked button with the GO footnote would compile.
    static constexpr std::string_view LABEL_SUPERCAR_LOCKED_BUTTON = "LABEL_SUPERCAR_LOCKED_BUTTON";
    static constexpr std::string_view LABEL_SUPERCAR_LOCKED_FOOTNOTE = "LABEL_SUPERCAR_LOCKED_FOOTNOTE";
    static constexpr std::string_view LABEL_SUPERCAR_GO_BUTTON = "LABEL_SUPERCAR_GO_BUTTON";
    static constexpr std::string_view LABEL_SUPERCAR_GO_FOOTNOTE = "LABEL_SUPERCAR_GO_FOOTNOTE";
    static constexpr std::string_view LABEL_MAIN_MENU_HIGH_SCORE = "LABEL_MAIN_MENU_HIGH_SCORE";
    // One skip key serves beside three numbered stories, 1 to 3. The skip text stands first, so
    // story n is n places after it.
    static constexpr std::string_view LABEL_PROLOGUE_SKIP = "LABEL_PROLOGUE_SKIP";
    static constexpr std::string_view LABEL_PROLOGUE_STORY_1 = "LABEL_PROLOGUE_STORY_1";
    static constexpr std::string_view LABEL_PROLOGUE_STORY_2 = "LABEL_PROLOGUE_STORY_2";
    static constexpr std::string_view LABEL_PROLOGUE_STORY_3 = "LABEL_PROLOGUE_STORY_3";
    // Two late members of the general group. Their place in All() is here near the end, not with
    // the other general keys at the front.
    static constexpr std::string_view LABEL_GENERAL_BACK = "LABEL_GENERAL_BACK";
    static constexpr std::string_view LABEL_GENERAL_COMING_SOON = "LABEL_GENERAL_COMING_SOON";

    // The keys from here on form the last 15 entries of All(), places 445 to 459. The blank line
    // above has no effect on the list.
    static constexpr std::string_view LABEL_RUN_SCORE = "LABEL_RUN_SCORE";
    static constexpr std::string_view LABEL_RUN_TIME = "LABEL_RUN_TIME";
    static constexpr std::string_view LABEL_RUN_MULTIPLIER = "LABEL_RUN_MULTIPLIER";
    static constexpr std::string_view LABEL_RUN_MENU = "LABEL_RUN_MENU";
    static constexpr std::string_view LABEL_RUN_REFUSE = "LABEL_RUN_REFUSE";
    // The second part of the tutorial texts: three keys named after a screen, then four for
    // friendship. LABEL_TUTORIAL_CHARACTER and LABEL_TUTORIAL_SHOP are separate from
    // LABEL_CHARACTER and LABEL_SHOP.
    static constexpr std::string_view LABEL_TUTORIAL_CHARACTER = "LABEL_TUTORIAL_CHARACTER";
    static constexpr std::string_view LABEL_TUTORIAL_GACHAPON = "LABEL_TUTORIAL_GACHAPON";
    static constexpr std::string_view LABEL_TUTORIAL_SHOP = "LABEL_TUTORIAL_SHOP";
    // Four keys, SCROLL, PICK, CRAFT and CONFIRM. They have words instead of numbers, so they
    // cannot be formed by counting as the dialogs can.
    static constexpr std::string_view LABEL_TUTORIAL_FRIENDSHIP_SCROLL = "LABEL_TUTORIAL_FRIENDSHIP_SCROLL";
    static constexpr std::string_view LABEL_TUTORIAL_FRIENDSHIP_PICK = "LABEL_TUTORIAL_FRIENDSHIP_PICK";
    static constexpr std::string_view LABEL_TUTORIAL_FRIENDSHIP_CRAFT = "LABEL_TUTORIAL_FRIENDSHIP_CRAFT";
    static constexpr std::string_view LABEL_TUTORIAL_FRIENDSHIP_CONFIRM = "LABEL_TUTORIAL_FRIENDSHIP_CONFIRM";
    static constexpr std::string_view LABEL_LOCAL_VIDEO_TITLE = "LABEL_LOCAL_VIDEO_TITLE";
    static constexpr std::string_view LABEL_LOCAL_VIDEO_COUNTDOWN = "LABEL_LOCAL_VIDEO_COUNTDOWN";
    // The last constant and the last entry of All(). A key added below this line goes at the end
    // of the list too.
    static constexpr std::string_view LABEL_LOCAL_VIDEO_NOTE = "LABEL_LOCAL_VIDEO_NOTE";
    // Every key above, in declaration order.
    static constexpr std::array<std::string_view, 460> All() {
        // Returned by value as an array of views, so a caller gets its own copy while the
        // characters stay in the literals. The size 460 is fixed by hand. One entry too many stops
        // the build, but one too few compiles and leaves an empty view at the end, so raise the
        // size and add the line together. Places follow the declarations: LABEL_GENERAL_YES is 0
        // and MAX_LEVEL is 31. After LABEL_SHOP_SORRY at 312 they run one behind, because
        // LABEL_CONFIRMATION is passed over and LABEL_SHOP_SUCCESS_STATUS takes 313.
        return {
            LABEL_GENERAL_YES,
            LABEL_GENERAL_NO,
            LABEL_GENERAL_OK,
            LABEL_GENERAL_CANCEL,
            LABEL_GENERAL_COLLECT,
            LABEL_GENERAL_CRAFT,
            LABEL_GENERAL_LEVEL_UP,
            LABEL_GENERAL_CHANGE,
            LABEL_GENERAL_CONNECTING,
            LABEL_GENERAL_COINS,
            LABEL_GENERAL_DIAMONDS,
            LABEL_GENERAL_GACHA_COINS,
            LABEL_GENERAL_LOADING,
            LABEL_GENERAL_USE,
            LABEL_GENERAL_TRADE,
            LABEL_GENERAL_ADS_NOT_AVAILABLE,
            LABEL_GENERAL_SWIPE,
            LABEL_GENERAL_TAP,
            LABEL_GENERAL_KICK,
            LABEL_GENERAL_PICK,
            LABEL_GENERAL_SELECT,
            LABEL_GENERAL_SELECTED,
            LABEL_GENERAL_CONNECTION_ERROR,
            LABEL_GENERAL_CONNECTION_AUTHENTICATING,
            LABEL_GENERAL_CONNECTION_SYNCHRONIZING,
            LABEL_GENERAL_CONNECTION_LOGGING,
            LABEL_UPDATE_TITLE,
            LABEL_UPDATE_TEXT_APK,
            LABEL_UPDATE_SKIP_TEXT,
            LABEL_GENERAL_LEVEL,
            LABEL_GENERAL_MAX_LEVEL,
            MAX_LEVEL,
            LABEL_GENERAL_DOWNLOADING,
            LABEL_GENERAL_CHECK_UPDATE,
            LABEL_GENERAL_INFO,
            LABEL_SETTINGS,
            LABEL_SETTINGS_PRIVACY,
            LABEL_SETTINGS_CREDITS,
            LABEL_SETTINGS_KINEMATIC,
            LABEL_SETTINGS_PRIVACY_IOS,
            LABEL_SETTINGS_CONTACT_US,
            LABEL_SETTING_REDEEM_BUTTON,
            LABEL_SETTING_REDEEM_TITLE,
            LABEL_SETTING_REDEEM_DESC,
            LABEL_SETTING_REDEEM_FAILED,
            LABEL_SETTING_REDEEM_YOU_GOT,
            LABEL_SETTINGS_REDEEM_CODE_EMPTY,
            LABEL_SETTINGS_REDEEM_AGREEMENT,
            LABEL_SETTINGS_LANGUAGE,
            LABEL_SETTINGS_BGM,
            LABEL_SETTINGS_SFX,
            LABEL_SETTINGS_CHANGE_NAME_HINT,
            LABEL_SETTINGS_CHANGE_NAME,
            LABEL_SETTINGS_CHANGE_NAME_CONFIRM,
            LABEL_SETTINGS_CHANGE_NAME_SUCCESS,
            LABEL_SETTINGS_CHANGE_NAME_FAILED,
            LABEL_SETTINGS_CHANGE_NAME_MAX,
            LABEL_SETTINGS_CHANGE_NAME_MIN,
            LABEL_SETTINGS_CHANGE_NAME_EMPTY,
            LABEL_SETTINGS_CHANGE_GROUP,
            LABEL_SETTINGS_CHANGE_NAME_DESC,
            LABEL_SETTINGS_CHANGE_GROUP_DESC,
            LABEL_ANALYTICS_NAME_FOOTNOTE,
            LABEL_SETTING_NOTIF,
            LABEL_SETTING_NOTIF_POPUP,
            LABEL_SETTING_PERSONALIZED_ADS,
            LABEL_SETTING_ID,
            LABEL_SETTING_GROUP,
            LABEL_SETTING_COUNTRY_INDONESIA,
            LABEL_SETTING_COUNTRY_SINGAPORE,
            LABEL_SETTING_COUNTRY_UNITED_KINGDOM,
            LABEL_SETTING_COUNTRY_USA,
            LABEL_SETTING_COUNTRY_BRAZIL,
            LABEL_SETTING_COUNTRY_MALAYSIA,
            LABEL_SETTING_COUNTRY_PHILLIPPINES,
            LABEL_SETTING_COUNTRY_THAILAND,
            LABEL_SETTING_COUNTRY_VIETNAM,
            LABEL_SETTING_COUNTRY_SOUTH_KOREA,
            LABEL_SETTING_COUNTRY_AUSTRALIA,
            LABEL_SETTING_COUNTRY_BAHAMAS,
            LABEL_SETTING_COUNTRY_BAHRAIN,
            LABEL_SETTING_COUNTRY_BANGLADESH,
            LABEL_SETTING_COUNTRY_BRUNEI,
            LABEL_SETTING_COUNTRY_CANADA,
            LABEL_SETTING_COUNTRY_ETHIOPIA,
            LABEL_SETTING_COUNTRY_GHANA,
            LABEL_SETTING_COUNTRY_INDIA,
            LABEL_SETTING_COUNTRY_IRELAND,
            LABEL_SETTING_COUNTRY_ISRAEL,
            LABEL_SETTING_COUNTRY_JAMAICA,
            LABEL_SETTING_COUNTRY_JORDAN,
            LABEL_SETTING_COUNTRY_KENYA,
            LABEL_SETTING_COUNTRY_KUWAIT,
            LABEL_SETTING_COUNTRY_LIBERIA,
            LABEL_SETTING_COUNTRY_MALDIVES,
            LABEL_SETTING_COUNTRY_MYANMAR,
            LABEL_SETTING_COUNTRY_NEW_ZEALAND,
            LABEL_SETTING_COUNTRY_NIGERIA,
            LABEL_SETTING_COUNTRY_PAKISTAN,
            LABEL_SETTING_COUNTRY_QATAR,
            LABEL_SETTING_COUNTRY_SIERRA_LEONE,
            LABEL_SETTING_COUNTRY_SOUTH_AFRICA,
            LABEL_SETTING_COUNTRY_SRI_LANKA,
            LABEL_SETTING_COUNTRY_UGANDA,
            LABEL_SETTING_COUNTRY_UAE,
            LABEL_SETTING_GOOGLE_ACCOUNT_TITLE,
            LABEL_SETTING_GOOGLE_ACCOUNT_DESC_AOS,
            LABEL_SETTING_GOOGLE_ACCOUNT_CONNECT_IOS,
            LABEL_SETTING_GOOGLE_ACCOUNT_DESC_IOS,
            LABEL_SETTING_GOOGLE_ACCOUNT_SIGN_IN,
            LABEL_SETTING_GOOGLE_ACCOUNT_SIGN_OUT,
            LABEL_SETTING_GOOGLE_ACCOUNT_RESET_WARNING,
            LABEL_SETTING_GOOGLE_ACCOUNT_MAX_DEVICE,
            LABEL_SETTING_GOOGLE_ACCOUNT_DETECTED,
            LABEL_SETTING_GOOGLE_ACCOUNT_IOS_TUTORIAL,
            LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_TITLE,
            LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_DEVICE,
            LABEL_SETTING_GOOGLE_ACCOUNT_LOAD_CLOUD,
            LABEL_SETTING_GOOGLE_ACCOUNT_OVERWRITE_DEVICE,
            LABEL_SETTING_GOOGLE_ACCOUNT_OVERWRITE_CLOUD,
            LABEL_SETTING_GOOGLE_ACCOUNT_OUT_OF_SYNC,
            LABEL_PRIVACY_POLICY,
            LABEL_PRIVACY_CLAUSE_1_TITLE,
            LABEL_PRIVACY_CLAUSE_2_TITLE,
            LABEL_PRIVACY_CLAUSE_3_TITLE,
            LABEL_PRIVACY_CLAUSE_4_TITLE,
            LABEL_PRIVACY_CLAUSE_5_TITLE,
            LABEL_PRIVACY_CLAUSE_6_TITLE,
            LABEL_PRIVACY_CLAUSE_7_TITLE,
            LABEL_PRIVACY_CLAUSE_8_TITLE,
            LABEL_PRIVACY_CLAUSE_9_TITLE,
            LABEL_PRIVACY_CLAUSE_10_TITLE,
            LABEL_PRIVACY_CLAUSE_11_TITLE,
            LABEL_PRIVACY_CLAUSE_12_TITLE,
            LABEL_PRIVACY_CLAUSE_13_TITLE,
            LABEL_PRIVACY_CLAUSE_14_TITLE,
            LABEL_PRIVACY_CLAUSE_0_SECTION_0,
            LABEL_PRIVACY_CLAUSE_1_SECTION_0,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_TITLE,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_SECTION_0,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_0,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_1,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_2,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_3,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_4,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_POINT_5,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_A_SECTION_1,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_TITLE,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_0,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_0,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_1,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_2,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_3,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_POINT_4,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_1,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_2,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_B_SECTION_3,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_C_TITLE,
            LABEL_PRIVACY_CLAUSE_1_SUBCLAUSE_C_SECTION_0,
            LABEL_PRIVACY_CLAUSE_2_SECTION_0,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_TITLE,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_0,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_1,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_2,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_3,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_4,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_5,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_6,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_7,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_A_POINT_8,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_B_TITLE,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_C_TITLE,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_TITLE,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_SECTION_0,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_0,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_1,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_2,
            LABEL_PRIVACY_CLAUSE_2_SUBCLAUSE_D_POINT_3,
            LABEL_PRIVACY_CLAUSE_2_SECTION_1,
            LABEL_PRIVACY_CLAUSE_2_POINT_0,
            LABEL_PRIVACY_CLAUSE_2_POINT_1,
            LABEL_PRIVACY_CLAUSE_2_POINT_2,
            LABEL_PRIVACY_CLAUSE_2_POINT_3,
            LABEL_PRIVACY_CLAUSE_2_POINT_4,
            LABEL_PRIVACY_CLAUSE_2_POINT_5,
            LABEL_PRIVACY_CLAUSE_2_POINT_6,
            LABEL_PRIVACY_CLAUSE_2_POINT_7,
            LABEL_PRIVACY_CLAUSE_2_SECTION_2,
            LABEL_PRIVACY_CLAUSE_3_SECTION_0,
            LABEL_PRIVACY_CLAUSE_4_SECTION_0,
            LABEL_PRIVACY_CLAUSE_5_SECTION_0,
            LABEL_PRIVACY_CLAUSE_6_SECTION_0,
            LABEL_PRIVACY_CLAUSE_7_SECTION_0,
            LABEL_PRIVACY_CLAUSE_8_SECTION_0,
            LABEL_PRIVACY_CLAUSE_8_POINT_0,
            LABEL_PRIVACY_CLAUSE_8_POINT_1,
            LABEL_PRIVACY_CLAUSE_8_POINT_2,
            LABEL_PRIVACY_CLAUSE_8_SECTION_1,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_A_TITLE,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_A_SECTION_0,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_B_TITLE,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_B_SECTION_0,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_C_TITLE,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_C_SECTION_0,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_D_TITLE,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_D_SECTION_0,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_E_TITLE,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_E_SECTION_0,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_F_TITLE,
            LABEL_PRIVACY_CLAUSE_8_SUBCLAUSE_F_SECTION_0,
            LABEL_PRIVACY_CLAUSE_8_SECTION_2,
            LABEL_PRIVACY_CLAUSE_9_POINT_0,
            LABEL_PRIVACY_CLAUSE_9_POINT_1,
            LABEL_PRIVACY_CLAUSE_9_POINT_2,
            LABEL_PRIVACY_CLAUSE_9_POINT_3,
            LABEL_PRIVACY_CLAUSE_9_POINT_4,
            LABEL_PRIVACY_CLAUSE_9_SECTION_1,
            LABEL_PRIVACY_CLAUSE_10_SECTION_0,
            LABEL_PRIVACY_CLAUSE_11_SECTION_0,
            LABEL_PRIVACY_CLAUSE_12_SECTION_0,
            LABEL_PRIVACY_CLAUSE_13_SECTION_0,
            LABEL_PRIVACY_CLAUSE_14_SECTION_0,
            LABEL_NEWS,
            LABEL_NEWS_NO_INTERNET,
            LABEL_LEADERBOARD,
            LABEL_LEADERBOARD_NO_INTERNET,
            LABEL_LEADERBOARD_GLOBAL,
            LABEL_LEADERBOARD_RESET,
            LABEL_LEADERBOARD_REWARD_BUTTON,
            LABEL_LEADERBOARD_REWARD_TITLE,
            LABEL_LEADERBOARD_REWARD_MESSAGE,
            LABEL_MISSIONS,
            LABEL_MISSIONS_NO_INTERNET,
            LABEL_MISSIONS_DAILY_TASK,
            LABEL_MISSIONS_ACHIEVEMENT,
            LABEL_MISSIONS_DAY,
            LABEL_MISSIONS_REWARD,
            LABEL_EVENT_MISSION_TITLE,
            LABEL_MISSIONS_COMPLETED,
            LABEL_POWERUP_NAME_PIMO,
            LABEL_POWERUP_NAME_NESSA,
            LABEL_POWERUP_NAME_BRUMO,
            LABEL_POWERUP_NAME_ZEPH,
            LABEL_POWERUP_NAME_TANSY,
            LABEL_POWERUP_NAME_LULO,
            LABEL_POWERUP_NAME_COIN_JAR,
            LABEL_TASK_TIME_RUNNING,
            LABEL_TASK_SCORE,
            LABEL_TASK_NO_CRASH,
            LABEL_TASK_COINS,
            LABEL_TASK_JUMP,
            LABEL_TASK_SLIDE,
            LABEL_TASK_BOSS,
            LABEL_TASK_PORTAL,
            LABEL_TASK_POWER,
            LABEL_TASK_COMIC_BOOK,
            LABEL_TASK_WATERING_CAN,
            LABEL_TASK_GOGGLE,
            LABEL_TASK_FRISBEE,
            LABEL_TASK_BOWL,
            LABEL_TASK_SHURIKEN,
            LABEL_ACH_RUNNER,
            LABEL_ACH_RUNNER_DESC,
            LABEL_ACH_SPENDER,
            LABEL_ACH_SPENDER_DESC,
            LABEL_ACH_COLLECTOR,
            LABEL_ACH_COLLECTOR_DESC,
            LABEL_ACH_BEST_FRIENDS,
            LABEL_ACH_BEST_FRIENDS_DESC,
            LABEL_ACH_CLUMSY,
            LABEL_ACH_CLUMSY_DESC,
            LABEL_ACH_POWER,
            LABEL_ACH_POWER_DESC,
            LABEL_ACH_EXPLORER,
            LABEL_ACH_EXPLORER_DESC,
            LABEL_ACH_BOSS_HUNTER,
            LABEL_ACH_BOSS_HUNTER_DESC,
            LABEL_ACH_DAILY,
            LABEL_ACH_DAILY_DESC,
            LABEL_ACH_ACHIEVER,
            LABEL_ACH_ACHIEVER_DESC,
            LABEL_ACH_GACHA,
            LABEL_ACH_GACHA_DESC,
            LABEL_ACH_BOSS_MEET,
            LABEL_ACH_BOSS_MEET_DESC,
            LABEL_FRIENDSHIP_PLAYER_LEVEL,
            LABEL_LEADERBOARD_GROUP,
            LABEL_LEADERBOARD_WEB_PAGE,
            LABEL_LEADERBOARD_YOU,
            LABEL_FRIENDSHIP,
            LABEL_FRIENDSHIP_CONFIRMATION_DETAILS,
            LABEL_FRIENDSHIP_CONFIRMATION_REQUIREMENT,
            LABEL_POWERUP,
            LABEL_POWERUP_INFO_NOT_ENOUGH_PARTS,
            LABEL_BOSS_HEALTH,
            LABEL_BOSS_TAP_HINT,
            LABEL_PRERUN_OFFER,
            LABEL_PRERUN_BIKE,
            LABEL_PRERUN_LULO,
            LABEL_PRERUN_SPEED,
            LABEL_PRERUN_MAGNET,
            LABEL_PRERUN_ZEPH,
            LABEL_PRERUN_NESSA,
            LABEL_POW_ITEMS,
            LABEL_CHARACTER,
            LABEL_CHARACTER_REQUIREMENT,
            LABEL_CHARACTER_BUY_NOW,
            LABEL_CHARACTER_BUY_COSTUME,
            LABEL_CHARACTER_MESSAGE_UPGRADE_LEVEL,
            LABEL_SHOP,
            LABEL_SHOP_CONFIRMATION,
            LABEL_SHOP_SUCCESS,
            LABEL_SHOP_SORRY,
            LABEL_SHOP_SUCCESS_STATUS,
            LABEL_SHOP_CONFIRM_BUYING,
            LABEL_SHOP_MESSAGE_TRANSACTION_FAILED,
            LABEL_SHOP_MESSAGE_FAILED_COIN,
            LABEL_SHOP_MESSAGE_FAILED_DIAMOND,
            LABEL_SHOP_ENDS_IN,
            LABEL_SHOP_SOLD_OUT,
            LABEL_SHOP_OFFER,
            LABEL_GACHAPOOL,
            LABEL_GACHAPOOL_GACHA_COIN_JAR,
            LABEL_GACHAPOOL_OUT_OF_STOCK,
            LABEL_GACHAPOOL_GET_GACHA_COIN,
            LABEL_GACHAPOOL_SHAKE,
            LABEL_GACHAPOOL_YOU_GOT,
            LABEL_GACHAPOOL_TAP_ANYWHERE,
            LABEL_GACHAPOOL_SPIN,
            LABEL_GACHAPOOL_HOLD,
            LABEL_GACHAPOOL_REFILL_TIMER,
            LABEL_RESULTS,
            LABEL_GENERAL_WATCH_VIDEO,
            LABEL_GENERAL_MESSAGE_GET_TOKEN,
            LABEL_GENERAL_MESSAGE_GET_COIN,
            LABEL_PAUSED,
            LABEL_PAUSED_GIVE_UP,
            LABEL_REVIVE_CONTINUE,
            LABEL_GENERAL_FREE,
            LABEL_COIN_COLLECTOR_UPGRADE,
            LABEL_COIN_COLLECTOR_UPGRADE_COST,
            LABEL_COIN_COLLECTOR_UPGRADE_UPGRADE,
            LABEL_MAIN_MENU_PLAY,
            LABEL_INVENTORY,
            LABEL_INVENTORY_EXCHANGE_INFO_1,
            LABEL_INVENTORY_EXCHANGE_INFO_2,
            LABEL_INVENTORY_EXCHANGE_INFO_3,
            LABEL_INVENTORY_CONFIRM_TRADE,
            LABEL_PARTS_PIMO,
            LABEL_PARTS_PIMO_DESC,
            LABEL_PARTS_NESSA,
            LABEL_PARTS_NESSA_DESC,
            LABEL_PARTS_BRUMO,
            LABEL_PARTS_BRUMO_DESC,
            LABEL_PARTS_ZEPH,
            LABEL_PARTS_ZEPH_DESC,
            LABEL_PARTS_TANSY,
            LABEL_PARTS_TANSY_DESC,
            LABEL_PARTS_LULO,
            LABEL_PARTS_LULO_DESC,
            LABEL_PARTS_COIN_JAR,
            LABEL_PARTS_COIN_JAR_DESC,
            LABEL_ITEM_POWERUP_PIMO,
            LABEL_ITEM_POWERUP_LULO,
            LABEL_ITEM_POWERUP_TANSY,
            LABEL_ITEM_POWERUP_ZEPH,
            LABEL_ITEM_POWERUP_BRUMO,
            LABEL_ITEM_POWERUP_NESSA,
            LABEL_ITEM_POWERUP_DESC,
            LABEL_COSTUME_PARTS_THREAD,
            LABEL_COSTUME_PARTS_THREAD_DESC,
            LABEL_EVENT_PARTS_SNOWFLAKE,
            LABEL_EVENT_PARTS_SNOWFLAKE_DESC,
            LABEL_TOS_AGREE,
            LABEL_TUTORIAL_TITLE,
            LABEL_TUTORIAL_DIALOG_1,
            LABEL_TUTORIAL_DIALOG_2,
            LABEL_TUTORIAL_DIALOG_3,
            LABEL_TUTORIAL_DIALOG_4,
            LABEL_TUTORIAL_DIALOG_5,
            LABEL_TUTORIAL_DIALOG_6,
            LABEL_TUTORIAL_DIALOG_7,
            LABEL_TUTORIAL_DIALOG_8,
            LABEL_DEVICE_NOT_SUPPORTED,
            LABEL_SOCIAL_WARNING_MESSAGE,
            LABEL_ANALYTICS_QUESTION,
            LABEL_ANALYTICS_NAME,
            LABEL_ANALYTICS_BIRTH,
            LABEL_ANALYTICS_COUNTRY,
            LABEL_ANALYTICS_AGE_DISCLAIMER,
            LABEL_ANALYTICS_FOOTNOTE,
            LABEL_ANALYTICS_SUBMIT_BUTTON,
            LABEL_EXIT_GAME_TITLE,
            LABEL_EXIT_GAME_TEXT,
            LABEL_GAME_CENTER_1,
            LABEL_GAME_CENTER_2,
            LABEL_GAME_CENTER_3,
            LABEL_GAME_CENTER_4,
            LABEL_TITLE_UPDATE,
            LABEL_MESSAGE_UPDATE,
            LABEL_TITLE_OOPS,
            LABEL_MESSAGE_DOWNLOAD_FAIL,
            LABEL_MESSAGE_SKIP_UPDATE,
            LABEL_MESSAGE_FORCE_UPDATE,
            LABEL_SKIP_BUTTON,
            LABEL_RETRY_BUTTON,
            LABEL_MESSAGE_CHECK_FAILURE,
            LABEL_GIFT_POPUP_LEADERBOARD_TITLE,
            LABEL_GIFT_POPUP_LEADERBOARD_TEXT,
            LABEL_GIFT_POPUP_COMPENSATION_TEXT,
            LABEL_GIFT_POPUP_EVENT_TITLE,
            LABEL_GIFT_POPUP_EVENT_TEXT,
            LABEL_GIFT_POPUP_DESCRIPTION,
            LABEL_GIFT_POPUP_ERROR,
            LABEL_GIFT_POPUP_NO_NEW,
            LABEL_MESSAGES_BANNED_TITLE,
            LABEL_MESSAGES_BANNED_TEXT,
            LABEL_MESSAGES_BANNED_DESCRIPTION,
            LABEL_GIFT_MAILBOX_TITLE,
            LABEL_GIFT_MESSAGES_TABS,
            LABEL_GIFT_BUTTON_READ,
            LABEL_GIFT_COLLECTED,
            LABEL_GIFT_EXPIRED_DATE_DAYS,
            LABEL_GIFT_EXPIRED_DATE_HOURS,
            LABEL_GIFT_EXPIRED_DATE_MINUTES,
            LABEL_GIFT_BUTTON_COLLECT_ALL,
            LABEL_GIFT_FULL,
            LABEL_GIFT_EMPTY,
            LABEL_MESSAGES_BUTTON_INFO,
            LABEL_MESSAGES_NO_INTERNET,
            LABEL_MESSAGES_LOAD_MORE,
            LABEL_SUPERCAR_TITLE,
            LABEL_SUPERCAR_NO_ASSET_FOOTNOTE,
            LABEL_SUPERCAR_HEADER,
            LABEL_SUPERCAR_LOCKED_BUTTON,
            LABEL_SUPERCAR_LOCKED_FOOTNOTE,
            LABEL_SUPERCAR_GO_BUTTON,
            LABEL_SUPERCAR_GO_FOOTNOTE,
            LABEL_MAIN_MENU_HIGH_SCORE,
            LABEL_PROLOGUE_SKIP,
            LABEL_PROLOGUE_STORY_1,
            LABEL_PROLOGUE_STORY_2,
            LABEL_PROLOGUE_STORY_3,
            LABEL_GENERAL_BACK,
            LABEL_GENERAL_COMING_SOON,
            LABEL_RUN_SCORE,
            LABEL_RUN_TIME,
            LABEL_RUN_MULTIPLIER,
            LABEL_RUN_MENU,
            LABEL_RUN_REFUSE,
            LABEL_TUTORIAL_CHARACTER,
            LABEL_TUTORIAL_GACHAPON,
            LABEL_TUTORIAL_SHOP,
            LABEL_TUTORIAL_FRIENDSHIP_SCROLL,
            LABEL_TUTORIAL_FRIENDSHIP_PICK,
            LABEL_TUTORIAL_FRIENDSHIP_CRAFT,
            LABEL_TUTORIAL_FRIENDSHIP_CONFIRM,
            LABEL_LOCAL_VIDEO_TITLE,
            LABEL_LOCAL_VIDEO_COUNTDOWN,
            LABEL_LOCAL_VIDEO_NOTE,
        };
    }
};

}  // namespace pimo
