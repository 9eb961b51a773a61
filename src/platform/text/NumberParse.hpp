#pragma once
// Reads numbers from text the invariant way, whatever the device's language.
//
// Whole numbers: [blanks][+|-]digits[blanks]; out of range fails.
// Numbers: [blanks][+|-]digits[.digits][e[+|-]digits][blanks], with "," group
// separators allowed among the whole digits and either side of the point
// optional (not both); "1,234.5" reads 1234.5. Values too large for the type,
// "NaN" and "Infinity" fail; values too small read as zero.
// Failure is nullopt.
#include <cstdint>
#include <optional>
#include <string_view>

namespace pimo::platform {

class NumberParse {
public:
    static std::optional<int32_t> ToInt32(std::string_view text);
    static std::optional<int64_t> ToInt64(std::string_view text);
    static std::optional<double> ToDouble(std::string_view text);
    static std::optional<float> ToFloat(std::string_view text);
    // Bare digits only (no sign, no blanks), at most `max`: command-line counts and ports.
    static std::optional<uint32_t> ToCount(std::string_view text, uint32_t max);
};

}  // namespace pimo::platform
