/*
 * Turns leaderboard numbers and country codes into display text, badge numbers and sprite names;
 * each method depends on its arguments alone and keeps no state.
 */
#include "social/LeaderboardFormat.hpp"

#include <array>
#include <utility>

namespace pimo {

std::string LeaderboardFormat::Ordinal(int rank) {
    if (rank == 0) return {};
    // The second remainder keeps the value in 0 to 99 for negative ranks too, where the first
    // alone could be negative.
    const int lastTwo = ((rank % 100) + 100) % 100;
    const int last = lastTwo % 10;
    const char* suffix = "th";
    // The teens are tested on two digits before the last digit counts: 112 gives 12 and keeps
    // "th", while 122 gives 22 and takes "nd".
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1) suffix = "st";
        else if (last == 2) suffix = "nd";
        else if (last == 3) suffix = "rd";
    }
    return std::to_string(rank) + suffix;
}

// Tests run from the largest unit down, and the division cuts off instead of rounding: 1999 gives
// "1K" and 999999 gives "999K". Negative values fall through and are printed whole.
std::string LeaderboardFormat::ShortCount(long long value) {
    if (value >= 1000000000LL) return "999M";
    if (value >= 1000000LL) return std::to_string(value / 1000000LL) + "M";
    if (value >= 1000LL) return std::to_string(value / 1000LL) + "K";
    return std::to_string(value);
}

int LeaderboardFormat::BadgeIndex(int rank) {
    // Zero and negative ranks also land on the first badge, so a caller must handle an unranked
    // player before asking.
    if (rank <= 1) return 0;
    if (rank <= 3) return rank - 1;
    if (rank <= 10) return 3;
    if (rank <= 25) return 4;
    return 5;
}

std::string LeaderboardFormat::FlagName(std::string_view countryCode) {
    // The size is written out, so a new row needs the 39 raised as well, or the table won't
    // compile.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 39> kStems{{
        {"AE", "unitedarabemirates"}, {"AU", "australia"}, {"BD", "bangladesh"}, {"BH", "bahrain"},
        {"BN", "brunei"},             {"BR", "brazil"},    {"BS", "bahamas"},    {"CA", "canada"},
        {"ET", "ethiopia"},           {"GH", "ghana"},     {"ID", "indonesia"},  {"IL", "israel"},
        {"IN", "india"},              {"IR", "ireland"},   {"JM", "jamaica"},    {"JO", "jordan"},
        {"KE", "kenya"},              {"KR", "southkorea"}, {"KW", "kuwait"},    {"LK", "srilanka"},
        {"LR", "liberia"},            {"MM", "myanmar"},   {"MV", "maldives"},   {"MY", "malaysia"},
        {"NG", "nigeria"},            {"NZ", "newzealand"}, {"PH", "philippines"}, {"PK", "pakistan"},
        {"QA", "qatar"},              {"SG", "singapore"}, {"SL", "sierraleone"}, {"TH", "thailand"},
        {"UG", "uganda"},             {"UK", "uk"},        {"US", "us"},         {"VN", "vietnam"},
        {"ZA", "southafrica"},
        // The codes the game's own country list uploads for the United Kingdom and Ireland.
        {"GB", "uk"},                 {"IE", "ireland"},
    }};
    // The match is exact and case-sensitive: "US" finds its flag, "us" gets the bare prefix.
    for (const auto& [code, stem] : kStems)
        if (code == countryCode) return "icon_flag_" + std::string(stem);
    return "icon_flag_";
}

}  // namespace pimo
