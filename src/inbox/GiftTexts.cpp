/*
 * Turns a gift message into display text. ExpiryOf picks a label and number for the remaining time
 * and ExpiryText words it; WithIcons lists the contents, looking the part up with FindPart;
 * PopupLine chooses a sentence by the message's type. All of it is stateless, working from the
 * arguments alone.
 */
#include "inbox/GiftTexts.hpp"

#include <cmath>

#include "core/GameLanguage.hpp"
#include "core/LangID.hpp"
#include "core/PartsSession.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

namespace {

// The span's total in a unit, to single precision, rounded half to even.
int Rounded(double total) { return static_cast<int>(std::nearbyint(static_cast<float>(total))); }

std::string Icon(std::string_view name) { return "<sprite name=\"" + std::string(name) + "\">"; }

// Skipping empty parts and adding the comma only after earlier text keeps separators from leading
// or doubling.
void Join(std::string& out, const std::string& part) {
    if (part.empty()) return;
    if (!out.empty()) out += ", ";
    out += part;
}

}  // namespace

GiftTexts::Expiry GiftTexts::ExpiryOf(double secondsLeft) {
    // The unit is chosen before rounding: 36 hours is 1.5 days and gives 2 days, while 23.7 hours
    // stays in hours and gives 24. Less than an hour, or a negative span, gives the minutes label
    // without a number.
    const double hours = secondsLeft / 3600.0;
    const double days = secondsLeft / 86400.0;
    if (days >= 1.0) return {LangID::LABEL_GIFT_EXPIRED_DATE_DAYS, Rounded(days), true};
    if (hours >= 1.0) return {LangID::LABEL_GIFT_EXPIRED_DATE_HOURS, Rounded(hours), true};
    return {LangID::LABEL_GIFT_EXPIRED_DATE_MINUTES, 0, false};
}

std::string GiftTexts::ExpiryText(const GameLanguage& language, double secondsLeft) {
    const Expiry expiry = ExpiryOf(secondsLeft);
    // One day or hour reads in the singular.
    const std::string text = language.GetCountText(expiry.key, expiry.hasValue ? expiry.value : 0);
    return expiry.hasValue ? platform::Format(text, expiry.value) : text;
}

const PartsSession* GiftTexts::FindPart(const std::vector<PartsSession>& parts, int itemId) {
    for (const PartsSession& part : parts)
        if (part.item_id == itemId) return &part;
    return nullptr;
}

std::string GiftTexts::WithIcons(const Messages& m, const std::vector<PartsSession>& parts, const GameLanguage* language) {
    std::string out;
    if (m.coin != 0) Join(out, std::to_string(m.coin) + Icon("coin"));
    if (m.premium != 0) Join(out, std::to_string(m.premium) + Icon("diamond"));
    if (m.premium2 != 0) Join(out, std::to_string(m.premium2) + Icon("gacha_coin"));
    // A part the session does not know is left out, since its icon path and name come from that
    // record.
    if (m.part_item != 0)
        if (const PartsSession* part = FindPart(parts, m.part_item))
            Join(out, std::to_string(m.part_value) + "  " + Icon(part->path) +
                          (language ? " " + platform::Text::Escape(language->GetText(part->name)) : std::string()));
    return out;
}

std::string GiftTexts::PopupLine(const Messages& m, const GameLanguage& language) {
    // Escaped before it goes into the format, so the label's own tags still work while the
    // message's do not.
    const std::string text = platform::Text::Escape(m.text);
    switch (m.type) {
        case 1:
        case 2: return platform::Format(language.GetText(LangID::LABEL_GIFT_POPUP_LEADERBOARD_TEXT), text);
        case 3: return text;
        case 4: return platform::Format(language.GetText(LangID::LABEL_GIFT_POPUP_EVENT_TEXT), text);
        case 5: return language.GetText(LangID::LABEL_GIFT_POPUP_COMPENSATION_TEXT);
        // An unknown type gives an empty line.
        default: return {};
    }
}

}  // namespace pimo
