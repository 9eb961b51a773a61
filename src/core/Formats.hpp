#pragma once
// Composite format texts ("{n}" inserts argument n, "{n:pattern}" formats it
// by a number pattern) and numbers grouped with blanks: with group size 3,
// 1234567 shows as "1 234 567", 0 as "0" and -1234 as "-1 234".
#include <cstdint>
#include <string>
#include <string_view>

namespace pimo {

class Formats {
public:
    static constexpr std::string_view HMSTimer = "{0:00}:{1:00}:{2:00}";  // hours:minutes:seconds
    static constexpr std::string_view NumberFormat = "{0:### ### ###;;0}";  // inventory counts
    static constexpr std::string_view DefaultNickname = "{0}{1}";            // first name, last name
    static constexpr std::string_view DailyTaskStatus = "{0:0}/{1}";         // mission progress
    static constexpr std::string_view DailyTaskDay = "{0}";
    static constexpr std::string_view Percentage = "{0:0.00}%";             // download progress

    // Label keys and rich-text layout of the terms text.
    static constexpr std::string_view TosClauseTitleCsvKey = "LABEL_TOS_CLAUSE_TITLE_{0}";
    static constexpr std::string_view TosClauseBodyCsvKey = "LABEL_TOS_CLAUSE_BODY_{0}";
    static constexpr std::string_view TosSubClauseBodyCsvKey = "LABEL_TOS_CLAUSE_{0}_SUBCLAUSE_{1}";
    static constexpr std::string_view TosClauseTitle = "<b>{0}.<indent=7%><align=\"left\">{1}</align></b>\n";
    static constexpr std::string_view TosSubClauseBody = "<indent=2%>{0}.<indent=7%>{1}";

    // Label keys and rich-text layout of the privacy text.
    static constexpr std::string_view PrivacyClauseTitleCsvKey = "LABEL_PRIVACY_CLAUSE_{0}_TITLE";
    static constexpr std::string_view PrivacyClauseBodyCsvKey = "LABEL_PRIVACY_CLAUSE_{0}_SECTION_{1}";
    static constexpr std::string_view PrivacyClausePointCsvKey = "LABEL_PRIVACY_CLAUSE_{0}_POINT_{1}";
    static constexpr std::string_view PrivacySubClauseTitleCsvKey = "LABEL_PRIVACY_CLAUSE_{0}_SUBCLAUSE_{1}_TITLE";
    static constexpr std::string_view PrivacySubClauseBodyCsvKey =
        "LABEL_PRIVACY_CLAUSE_{0}_SUBCLAUSE_{1}_SECTION_{2}";
    static constexpr std::string_view PrivacySubClausePointCsvKey = "LABEL_PRIVACY_CLAUSE_{0}_SUBCLAUSE_{1}_POINT_{2}";
    static constexpr std::string_view PrivacyClauseTitle = "<b>{0}.<indent=7%><align=\"left\">{1}</align></b>\n";
    static constexpr std::string_view PrivacySubClauseTitle =
        "<b><indent=7%>{0}.<indent=14%><align=\"left\">{1}</align></b>\n";
    static constexpr std::string_view PrivacySubClausePoint = "<indent=9%>-<indent=14%>{0}";
    static constexpr std::string_view PrivacySubClauseBody = "<indent=14%>{0}";
    static constexpr std::string_view PrivacyClausePoint = "<indent=2%>-<indent=7%>{0}";  // unused
    static constexpr std::string_view PrivacyClauseBody = "<indent=7%>{0}";               // unused
    static constexpr std::string_view FeedbackMailLink = "mailto:{0}?subject={1}&body={2}";  // unused

    // A number pattern with one digit place per character of value's decimal
    // text (a minus sign counts), built from the right: "0", then "#" for every
    // further place, with a blank before each place whose index is a multiple
    // of numberSeparation (7 characters, group 3: "# ### ##0"). A group size of
    // 0 or less gives no blanks. Built once per (length, group size), then cached.
    static std::string GetRawNumberFormat(std::int64_t value, int numberSeparation);
    // "{0:<raw pattern>}".
    static std::string GetNumberFormat(std::int64_t value, int numberSeparation);
    static std::string GetFormattedNumber(std::int64_t value, int numberSeparation);
    // "{0} {1:<raw pattern>}".
    static std::string GetCurrencyFormat(std::int64_t value, int numberSeparation);
    // The currency text, a blank and the grouped number.
    static std::string GetFormattedCurrency(std::int64_t value, std::string_view currency, int numberSeparation);
};

}  // namespace pimo
