/*
 * Checks the rules behind the inbox without a server or any UI: how gifts are put into words, how
 * they are sorted and how replies become lists. The text tests load real language tables and
 * compare finished sentences, so a changed table entry can fail them as well as changed code. The
 * reader tests feed both accepted shapes, nested JSON and JSON kept as text, and then inputs that
 * have to be refused. A refused reply is an empty result, while an empty list is a valid one.
 */
#include "inbox/GiftTexts.hpp"

#include <gtest/gtest.h>

#include "core/LangID.hpp"
#include "core/LanguageLoader.hpp"
#include "core/PartsSession.hpp"
#include "inbox/MessagesManager.hpp"
#include "inbox/NewsManager.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo::test {
namespace {

TEST(GiftTextsTest, ExpiryTextsRoundHalvesToEven) {
    struct Case {
        double hours;
        std::string_view key;
        int value;
    } cases[] = {
        {36.0, LangID::LABEL_GIFT_EXPIRED_DATE_DAYS, 2},   {1.5, LangID::LABEL_GIFT_EXPIRED_DATE_HOURS, 2},
        {20.0 / 60.0, LangID::LABEL_GIFT_EXPIRED_DATE_MINUTES, 0}, {-5.0, LangID::LABEL_GIFT_EXPIRED_DATE_MINUTES, 0},
        {1.5 * 24, LangID::LABEL_GIFT_EXPIRED_DATE_DAYS, 2},  {2.5 * 24, LangID::LABEL_GIFT_EXPIRED_DATE_DAYS, 2},
        {23.5, LangID::LABEL_GIFT_EXPIRED_DATE_HOURS, 24},  {1.0, LangID::LABEL_GIFT_EXPIRED_DATE_HOURS, 1},
        {24.0, LangID::LABEL_GIFT_EXPIRED_DATE_DAYS, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        // ExpiryOf takes seconds and the table holds hours, so 1.5 is passed as 5400.
        const GiftTexts::Expiry expiry = GiftTexts::ExpiryOf(c.hours * 3600.0);
        EXPECT_EQ(expiry.key, c.key);
        EXPECT_EQ(expiry.value, c.value);
    }
    const GameLanguage english = LanguageLoader::Load("EN", "Lang/en");
    EXPECT_EQ(GiftTexts::ExpiryText(english, 36 * 3600.0), "Expires in 2 days");
    // Ten minutes fall under the minutes key, whose text carries no number.
    EXPECT_EQ(GiftTexts::ExpiryText(english, 600.0), "Expires soon");
    // One day or hour reads in the singular in every table.
    struct One {
        const char* code;
        const char* path;
        const char* day;
        const char* hour;
    };
    for (const One& one : {One{"EN", "Lang/en", "Expires in 1 day", "Expires in 1 hour"},
                           One{"ID", "Lang/id", "Berakhir dalam 1 hari", "Berakhir dalam 1 jam"},
                           One{"KR", "Lang/kr", "1\xEC\x9D\xBC \xED\x9B\x84 \xEB\xA7\x8C\xEB\xA3\x8C",
                               "1\xEC\x8B\x9C\xEA\xB0\x84 \xED\x9B\x84 \xEB\xA7\x8C\xEB\xA3\x8C"}}) {
        SCOPED_TRACE(one.code);
        const GameLanguage table = LanguageLoader::Load(one.code, one.path);
        EXPECT_EQ(GiftTexts::ExpiryText(table, 24 * 3600.0), one.day);
        EXPECT_EQ(GiftTexts::ExpiryText(table, 3600.0), one.hour);
    }
}

TEST(GiftTextsTest, RewardTextsLeaveOutWhatIsNotGivenAndEscapeServerTexts) {
    const GameLanguage english = LanguageLoader::Load("EN", "Lang/en");
    // The gift refers to this part by its id 7. The icon comes from part_seven, and the label key
    // reads OK in the English table, which explains the last word expected below.
    const std::vector<PartsSession> parts = {{7, "LABEL_GENERAL_OK", "", "part_seven", 0}};
    Messages gift;
    gift.coin = 500;
    gift.premium2 = 3;
    gift.part_item = 7;
    gift.part_value = 2;
    // Without a language the part shows only its amount and icon. Fields left at their defaults
    // add neither a zero nor a comma.
    EXPECT_EQ(GiftTexts::WithIcons(gift, parts),
              "500<sprite name=\"coin\">, 3<sprite name=\"gacha_coin\">, 2  <sprite name=\"part_seven\">");
    EXPECT_EQ(GiftTexts::WithIcons(gift, parts, &english),
              "500<sprite name=\"coin\">, 3<sprite name=\"gacha_coin\">, 2  <sprite name=\"part_seven\"> OK")
        << "the opened row names the part after its icon";
    gift.part_item = 99;  // a part the session does not hold gives no text
    EXPECT_EQ(GiftTexts::WithIcons(gift, parts, &english), "500<sprite name=\"coin\">, 3<sprite name=\"gacha_coin\">");
    EXPECT_EQ(GiftTexts::WithIcons(Messages{}, parts, &english), "");

    Messages sponsor;
    sponsor.type = 3;
    sponsor.text = "<b>free</b>";
    // The server's text goes into a line that understands markup, so a tag inside it must not
    // arrive there as a tag.
    EXPECT_EQ(GiftTexts::PopupLine(sponsor, english).find("<b>"), std::string::npos);
    Messages rank;
    rank.type = 2;
    rank.text = "12";
    EXPECT_EQ(GiftTexts::PopupLine(rank, english), "You finished at rank 12!");
    Messages other;
    // A type without a sentence of its own yields an empty line, not an error.
    other.type = 9;
    EXPECT_EQ(GiftTexts::PopupLine(other, english), "");
}

// The current date is the same for each gift, so the time left depends on the end date alone; an
// end of 02:00 on that day means two hours.
Messages Gift(int id, int collected, std::string end) {
    Messages m;
    m.redeem_id = id;
    m.collected = collected;
    m.current_date = "2021-01-01 00:00:00";
    m.end_date = std::move(end);
    return m;
}

TEST(MessagesManagerTest, SortsWaitingGiftsFirstThenTheSoonestToExpire) {
    MessagesManager service;
    service.GetMessagesList().Messages = {Gift(1, 1, "2021-01-01 01:00:00"), Gift(2, 0, "2021-01-03 00:00:00"),
                                          Gift(3, 0, "2021-01-01 02:00:00"), Gift(4, 1, "2021-01-01 00:30:00"),
                                          Gift(5, 0, "2021-01-02 00:00:00")};
    service.SortMessages();
    std::vector<int> order;
    for (const Messages& m : service.GetMessagesList().Messages) order.push_back(m.redeem_id);
    ASSERT_EQ(order.size(), 5u);
    // Gifts 3, 5 and 2 have 2, 24 and 48 hours left. Only these three places are compared, because
    // the collected gifts 1 and 4 count as equal and their order is not promised.
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 3)), (std::vector<int>{3, 5, 2}));
    EXPECT_EQ(MessagesManager::Compare(Gift(1, 1, ""), Gift(4, 1, "")), 0) << "collected gifts compare equal";
}

TEST(MessagesManagerTest, ReadsTheInboxInlineOrAsTextAndRefusesOthers) {
    using platform::json::JsonValue;
    JsonValue inline_ = JsonValue::object();
    // The extra field has to be passed over, so a server that sends more than the client knows
    // still gets its gifts read.
    inline_["inbox"] = JsonValue::array({{{"redeem_id", 4}, {"coin", 10}, {"unknown", 1}}});
    ASSERT_TRUE(MessagesManager::ReadInbox(inline_));
    EXPECT_EQ(MessagesManager::ReadInbox(inline_)->Messages.at(0).coin, 10);
    JsonValue text = JsonValue::object();
    text["inbox"] = "[{\"redeem_id\": 5}]";
    EXPECT_EQ(MessagesManager::ReadInbox(text)->Messages.at(0).redeem_id, 5);
    // An object without an inbox and a value that is no object both give an empty result, which
    // callers must test before use.
    EXPECT_FALSE(MessagesManager::ReadInbox(JsonValue::object()));
    EXPECT_FALSE(MessagesManager::ReadInbox(JsonValue("not an object")));
}

TEST(NewsManagerTest, ReadsTheNewsOfTheReplyText) {
    using platform::json::JsonValue;
    // The reply arrives as a JSON string whose content is parsed again. Its data may be an object,
    // as here, or once more a string, as in the next case.
    const auto list = NewsManager::ReadReply(JsonValue(R"({"data": {"News": [{"id": 7, "title": "Hi"}]}})"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->News.at(0).id, 7);
    const auto asText = NewsManager::ReadReply(JsonValue(R"({"data": "{\"News\": []}"})"));
    ASSERT_TRUE(asText);
    EXPECT_TRUE(asText->News.empty()) << "an empty list still reads";
    // Text that is not JSON and JSON without data are refused alike.
    EXPECT_FALSE(NewsManager::ReadReply(JsonValue("<html>")));
    EXPECT_FALSE(NewsManager::ReadReply(JsonValue(R"({"code": 1})")));
}

}  // namespace
}  // namespace pimo::test
