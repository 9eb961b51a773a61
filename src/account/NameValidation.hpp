#pragma once
// The check the nickname and group editors run on every keystroke: banned
// words first, then the length in UTF-16 units. Names are trimmed first, so
// a name of blanks only is too short.
#include <string>
#include <string_view>
#include <vector>

namespace pimo {

struct NameValidation {
    enum class Verdict { Valid, Banned, TooShort, TooLong };

    static constexpr int kMinLength = 3;
    static constexpr int kNicknameMaxLength = 18;
    static constexpr int kGroupMaxLength = 10;

    Verdict verdict = Verdict::Valid;
    std::string bannedWord;  // the first banned word found (Banned)

    bool valid() const { return verdict == Verdict::Valid; }

    // `value` trimmed of white space at both ends, then checked: the first banned word
    // (in list order) that the name contains in any letter case; fewer than kMinLength
    // or more than `maxLength` UTF-16 units.
    static NameValidation Check(std::string_view value, int maxLength, const std::vector<std::string>& bannedWords);
    // `value` without white space at either end.
    static std::string Trim(std::string_view value);
    // The name as a rich text shows it literally: every "<" cannot open a tag.
    static std::string Displayed(std::string_view name);
};

}  // namespace pimo
