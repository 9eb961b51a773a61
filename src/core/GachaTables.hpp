#pragma once
// The gacha's ball kinds and the rows of its six built-in tables ("GachaData",
// "GachaPriceNormal", "GachaPricePremium", "GachaCoinJar", "GachaCoinShakePrice",
// "GachaPremiumShakePrice"). Each table text is one object whose only member,
// named after the row type, holds the rows.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

// The ten kinds of ball, also the "GachaData" row id.
enum class GachaType : int {
    CoinRed = 0,
    CoinBlue = 1,
    CoinGreen = 2,
    CoinPurple = 3,
    CoinSilver = 4,
    PremiumRed = 5,
    PremiumBlue = 6,
    PremiumGreen = 7,
    PremiumPurple = 8,
    PremiumSilver = 9,
};

struct GachaData {
    int id = 0;
    std::string type;
    std::string color;  // "red", "green", "blue", "purple" or "silver"
    int min_coin = 0;
    int max_coin = 0;
    int min_parts_a = 0;
    int max_parts_a = 0;
    int parts_b_index = 0;
    int min_parts_b = 0;
    int max_parts_b = 0;

    PIMO_JSON_FIELDS(GachaData, id, type, color, min_coin, max_coin, min_parts_a, max_parts_a, parts_b_index,
                     min_parts_b, max_parts_b)
};

// A price by spin count since the machine's last refill; -1: none at that count.
struct GachaPriceRow {
    int count = 0;
    int price = 0;

    PIMO_JSON_FIELDS(GachaPriceRow, count, price)
};

struct GachaCoinJar {
    int level = 0;
    float time_needed = 0.0f;  // seconds to fill at this level
    int upgrade_coin = 0;      // coins for the step into this level (level 1: none)
    int upgrade_part = 0;      // coin-jar parts for that step

    PIMO_JSON_FIELDS(GachaCoinJar, level, time_needed, upgrade_coin, upgrade_part)
};

// The wrappers: one list under the row type's name.
#define PIMO_GACHA_TABLE(Wrapper, Row, key)                                                      \
    struct Wrapper {                                                                              \
        std::vector<Row> rows;                                                                    \
        static constexpr auto JsonFields() {                                                      \
            return std::array{platform::json::MakeField<Wrapper, &Wrapper::rows>(key)};           \
        }                                                                                         \
    };

PIMO_GACHA_TABLE(GachaDataList, GachaData, "GachaData")
PIMO_GACHA_TABLE(GachaPriceNormalList, GachaPriceRow, "GachaPriceNormal")
PIMO_GACHA_TABLE(GachaPricePremiumList, GachaPriceRow, "GachaPricePremium")
PIMO_GACHA_TABLE(GachaCoinJarList, GachaCoinJar, "GachaCoinJar")
PIMO_GACHA_TABLE(GachaCoinShakePriceList, GachaPriceRow, "GachaCoinShakePrice")
PIMO_GACHA_TABLE(GachaPremiumShakePriceList, GachaPriceRow, "GachaPremiumShakePrice")

#undef PIMO_GACHA_TABLE

class GachaTables {
public:
    // Machines hold this many balls after a refill; spin counts run 0 to it.
    static constexpr int kBallsPerMachine = 30;
    // The coin jar's levels.
    static constexpr int kMinJarLevel = 1;
    static constexpr int kMaxJarLevel = 10;
    static constexpr int kNoPrice = -1;

    // The price at `count`; kNoPrice when the list has no row there.
    static int PriceAt(const std::vector<GachaPriceRow>& rows, int count) {
        if (count < 0 || count >= static_cast<int>(rows.size())) return kNoPrice;
        return rows[static_cast<std::size_t>(count)].price;
    }
    // A stored or reported jar level kept to the levels that exist.
    static int ClampJarLevel(int level) {
        return level < kMinJarLevel ? kMinJarLevel : (level > kMaxJarLevel ? kMaxJarLevel : level);
    }
    // The jar row of `level` (clamped); nullopt when the table lacks it.
    static std::optional<GachaCoinJar> JarRow(const std::vector<GachaCoinJar>& rows, int level) {
        const int index = ClampJarLevel(level) - 1;
        if (index >= static_cast<int>(rows.size())) return std::nullopt;
        return rows[static_cast<std::size_t>(index)];
    }
    // The colour code a spin sends for a ball kind: red 0, green 1, blue 2,
    // purple 3, silver 4 on both machines; -1 for anything else.
    static int ColorCode(GachaType type) {
        static constexpr int kCodes[10] = {0, 2, 1, 3, 4, 0, 2, 1, 3, 4};
        const int value = static_cast<int>(type);
        return value >= 0 && value < 10 ? kCodes[value] : -1;
    }
};

}  // namespace pimo
