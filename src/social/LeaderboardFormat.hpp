#pragma once
// How the leaderboard screens show a rank and a count: the rank badge, the
// ordinal, the short group size, and the flag of a country code.
#include <string>
#include <string_view>

namespace pimo {

class LeaderboardFormat {
public:
    // "1st", "2nd", "3rd", "4th"; 11 to 13 of every hundred take "th"
    // ("111th"); rank 0 gives "".
    static std::string Ordinal(int rank);
    // 1 000 000 000 and more "999M"; whole millions "2M"; whole thousands
    // "15K"; below 1 000 the number.
    static std::string ShortCount(long long value);
    // The badge of a rank: 0 first, 1 second, 2 third, 3 places 4-10,
    // 4 places 11-25, 5 from 26 on.
    static int BadgeIndex(int rank);
    // The flag sprite's name for a country code: "icon_flag_" + the country's
    // stem, or the bare "icon_flag_" for a code without a flag.
    static std::string FlagName(std::string_view countryCode);
};

}  // namespace pimo
