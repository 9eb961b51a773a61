#include "platform/text/Utf8.hpp"

#include <cstdint>

namespace pimo::platform {
namespace {

struct Step {
    size_t bytes;  // bytes taken
    size_t units;  // UTF-16 units of what they decode to
    bool valid;
};

// Decodes the sequence at text[pos]. An ill-formed one decodes to one
// replacement character and takes its longest well-formed start (at least the
// lead byte), as Unicode recommends.
Step Decode(std::string_view text, size_t pos) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(pos);
    if (lead < 0x80) return {1, 1, true};
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return {1, 1, false};
    }
    for (size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) return {i, 1, false};
        const uint8_t b = byte(pos + i);
        const bool ok = i == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!ok) return {i, 1, false};
    }
    return {length, length == 4 ? 2u : 1u, true};
}

}  // namespace

size_t Utf8::Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        const Step step = Decode(text, pos);
        units += step.units;
        pos += step.bytes;
    }
    return units;
}

std::string_view Utf8::TruncateToUtf16(std::string_view text, size_t maxUnits) {
    size_t units = 0, pos = 0;
    while (pos < text.size()) {
        const Step step = Decode(text, pos);
        if (units + step.units > maxUnits) break;
        units += step.units;
        pos += step.bytes;
    }
    return text.substr(0, pos);
}

bool Utf8::IsValid(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const Step step = Decode(text, pos);
        if (!step.valid) return false;
        pos += step.bytes;
    }
    return true;
}

char32_t Utf8::Next(std::string_view text, size_t& pos) {
    const Step step = Decode(text, pos);
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[pos + i]); };
    char32_t code = 0xFFFD;
    if (step.valid) {
        static constexpr uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        code = byte(0) & kLeadMask[step.bytes];
        for (size_t i = 1; i < step.bytes; ++i) code = (code << 6) | (byte(i) & 0x3F);
    }
    pos += step.bytes;
    return code;
}

}  // namespace pimo::platform
