/*
 * Turns a machine's balls into bytes and back, and keeps them on disk. Write encodes the whole
 * list before it touches the file; Read hands over balls only when the whole file decodes. Encode
 * and Decode must keep the same field order, since nothing in a record names its fields. A change
 * of layout needs a new kVersion, so that files in the old layout are refused and not misread.
 */
#include "gacha/GachaBallFile.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <system_error>

#include "platform/log/Log.hpp"
#include "platform/storage/AsideCopies.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo {

namespace {

constexpr char kMagic[4] = {'P', 'G', 'B', 'D'};

// Shifting puts the low byte first whatever the machine's own byte order: 258 is written as 2, 1,
// 0, 0.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}
// The step through unsigned char matters where char is signed: a byte of 0xFF would otherwise
// widen to all ones and spoil the higher bytes. Callers must have checked the length first.
std::uint32_t GetU32(std::string_view in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}
std::uint16_t GetU16(std::string_view in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}

}  // namespace

std::optional<std::string> GachaBallFile::Encode(const std::vector<GachaBallData>& balls) {
    if (balls.size() > kMaxBalls) return std::nullopt;
    std::string out(kMagic, 4);
    PutU16(out, kVersion);
    PutU16(out, 0);
    PutU32(out, static_cast<std::uint32_t>(balls.size()));
    for (const GachaBallData& ball : balls) {
        // One byte is kept for the closing NUL, so a colour has at most 7 bytes: "red" is stored
        // with five NULs after it. A NUL inside the name would cut it short on reading.
        if (ball.color.size() >= kColorBytes || ball.color.find('\0') != std::string::npos) return std::nullopt;
        std::string color = ball.color;
        color.resize(kColorBytes, '\0');
        out += color;
        for (float value : {ball.positionX, ball.positionY, ball.positionZ, ball.rotationX, ball.rotationY,
                            ball.rotationZ})
            PutU32(out, std::bit_cast<std::uint32_t>(value));
    }
    return out;
}

std::optional<std::vector<GachaBallData>> GachaBallFile::Decode(std::string_view bytes) {
    // The length test comes first because the comparison and the number readers below do not check
    // bounds themselves.
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, 4) != 0) return std::nullopt;
    if (GetU16(bytes, 4) != kVersion || GetU16(bytes, 6) != 0) return std::nullopt;
    const std::uint32_t count = GetU32(bytes, 8);
    // With the count capped first, the size sum stays small, at most 2060 bytes. The match must be
    // exact: two balls need 12 + 2 * 32 = 76 bytes.
    if (count > kMaxBalls || bytes.size() != kHeaderBytes + count * kRecordBytes) return std::nullopt;
    std::vector<GachaBallData> balls;
    balls.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = kHeaderBytes + i * kRecordBytes;
        const std::string_view color = bytes.substr(at, kColorBytes);
        const std::size_t end = color.find('\0');
        if (end == std::string_view::npos) return std::nullopt;
        // After the first NUL only NULs may follow, so each colour has just one stored form.
        if (color.find_first_not_of('\0', end) != std::string_view::npos) return std::nullopt;
        GachaBallData ball;
        ball.color = std::string(color.substr(0, end));
        float* fields[6] = {&ball.positionX, &ball.positionY, &ball.positionZ,
                            &ball.rotationX, &ball.rotationY, &ball.rotationZ};
        // Field f starts at byte 8 + 4 * f of its record: positionX at 8, rotationZ at 28, which
        // ends the record at 32.
        for (int f = 0; f < 6; ++f) {
            *fields[f] = std::bit_cast<float>(GetU32(bytes, at + kColorBytes + 4 * f));
            if (!std::isfinite(*fields[f])) return std::nullopt;
        }
        balls.push_back(std::move(ball));
    }
    return balls;
}

bool GachaBallFile::Write(const std::filesystem::path& path, const std::vector<GachaBallData>& balls) {
    // A list that does not fit is refused here, before the file already on disk is touched.
    const std::optional<std::string> bytes = Encode(balls);
    if (!bytes) {
        platform::Log::Warning("Gacha: the balls of " + path.filename().string() + " do not fit the ball file");
        return false;
    }
    return platform::DataFolder::WriteFileAtomic(path, *bytes);
}

GachaBallFile::ReadStatus GachaBallFile::Read(const std::filesystem::path& path, std::vector<GachaBallData>& balls) {
    std::error_code error;
    // With an error code this does not throw. A folder, or a path that cannot be examined, counts
    // as absent and is not moved.
    if (!std::filesystem::is_regular_file(path, error)) return ReadStatus::Absent;
    const std::optional<std::string> bytes = platform::DataFolder::ReadFile(path);
    const std::optional<std::vector<GachaBallData>> decoded = bytes ? Decode(*bytes) : std::nullopt;
    if (!decoded) {
        const auto aside = platform::AsideCopies::MoveAside(path, ".unreadable");
        platform::Log::Warning("Gacha: " + path.filename().string() + " is not a ball file; it reads as absent" +
                               (aside ? " (kept as " + aside->filename().string() + ")" : std::string()));
        return ReadStatus::Unreadable;
    }
    // The caller's list is replaced only here, so after Absent or Unreadable it still holds what
    // it held before.
    balls = std::move(*decoded);
    return ReadStatus::Ok;
}

}  // namespace pimo
