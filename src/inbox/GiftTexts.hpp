#pragma once
// The texts of a gift message: the time left until it expires, what it holds
// (with the items' icons, and the part's name in the opened row) and the popup's
// line by kind. Server texts are escaped, so they never act as tags.
#include <string>
#include <string_view>
#include <vector>

#include "core/Messages.hpp"

namespace pimo {

class GameLanguage;
struct PartsSession;

class GiftTexts {
public:
    // The label key and the number it carries ("" for the minutes text) for a span in seconds.
    struct Expiry {
        std::string_view key;
        int value = 0;
        bool hasValue = false;
    };
    static Expiry ExpiryOf(double secondsLeft);
    static std::string ExpiryText(const GameLanguage& language, double secondsLeft);

    // "500<coin icon>, 10<diamond icon>, 3<gacha coin icon>, 2 <part icon>"; with `language`, the
    // part's name follows its icon. Empty for a gift of nothing.
    static std::string WithIcons(const Messages& message, const std::vector<PartsSession>& parts,
                                 const GameLanguage* language = nullptr);
    // The reward popup's line by the message's kind.
    static std::string PopupLine(const Messages& message, const GameLanguage& language);

    // The part of `parts` with this item id, or nullptr.
    static const PartsSession* FindPart(const std::vector<PartsSession>& parts, int itemId);
};

}  // namespace pimo
