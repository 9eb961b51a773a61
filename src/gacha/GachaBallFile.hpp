#pragma once
// The saved balls of one gacha machine ("/GachaBallCoinData.gbd",
// "/GachaBallPremiumData.gbd" in the data folder), in a small fixed format:
//
//   "PGBD"  4 bytes
//   version u16 (1), reserved u16 (0), count u32 (at most kMaxBalls)
//   count records of 32 bytes: colour (8 bytes, NUL-padded text), then
//   positionX, positionY, positionZ, rotationX, rotationY, rotationZ (f32)
//
// all little-endian. A file is written whole to a temporary file and renamed
// over the old one. Anything else (short, long, empty, foreign, another
// version, too many balls, an unterminated colour, a value that is not a
// finite number) does not read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pimo {

struct GachaBallData {
    std::string color;
    float positionX = 0.0f;
    float positionY = 0.0f;
    float positionZ = 0.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    float rotationZ = 0.0f;

    friend bool operator==(const GachaBallData&, const GachaBallData&) = default;
};

class GachaBallFile {
public:
    static constexpr std::string_view kCoinFile = "GachaBallCoinData.gbd";
    static constexpr std::string_view kPremiumFile = "GachaBallPremiumData.gbd";
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::uint32_t kMaxBalls = 64;
    static constexpr std::size_t kColorBytes = 8;
    static constexpr std::size_t kHeaderBytes = 12;
    static constexpr std::size_t kRecordBytes = kColorBytes + 6 * 4;

    // The file's bytes for `balls`; nullopt when there are too many or a colour does not fit.
    static std::optional<std::string> Encode(const std::vector<GachaBallData>& balls);
    // The balls of `bytes`; nullopt when they are not such a file.
    static std::optional<std::vector<GachaBallData>> Decode(std::string_view bytes);

    // Writes `balls` to `path` through a temporary file; false (logged) on failure.
    static bool Write(const std::filesystem::path& path, const std::vector<GachaBallData>& balls);
    enum class ReadStatus { Ok, Absent, Unreadable };
    // Reads `path`. An unreadable file is logged and moved aside (".unreadable"), never lost.
    static ReadStatus Read(const std::filesystem::path& path, std::vector<GachaBallData>& balls);
};

}  // namespace pimo
