/*
 * Feeds small scripts to InputScript::Parse and InputScript::Load and checks the actions or the
 * error text that comes back. A script line holds a time in seconds, a verb and its arguments; a #
 * outside quotes starts a comment. Both calls give a result that tests false on failure and put a
 * message naming the source in the caller's error string. Parse takes the text plus the name to
 * use in messages, while Load takes a path and accepts files up to a fixed size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/input/InputScript.hpp"

using namespace pimo::platform;

TEST(InputScriptFileTest, ReadsEveryActionSkipsCommentsAndKeepsTimeOrder) {
    const char* text =
        "# start a run\n"
        "5.5 tap StartButton   # the menu's play button\n"
        "\n"
        "2 tap 100 250\n"
        "  7 swipe left\n"
        "7 key escape\n"
        "8\tkey space\r\n";
    std::string error;
    auto script = InputScript::Parse(text, "run.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& a = script->actions();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].kind, InputScriptAction::Kind::TapPoint);
    EXPECT_DOUBLE_EQ(a[0].seconds, 2.0);
    EXPECT_EQ(a[0].point, Vector2(100.0f, 250.0f));
    // Counted from 1 in the text as written, comment and blank lines included, not by place in the
    // sorted list.
    EXPECT_EQ(a[0].line, 4);
    EXPECT_EQ(a[1].kind, InputScriptAction::Kind::TapWidget);
    EXPECT_EQ(a[1].widget, "StartButton");
    EXPECT_EQ(a[2].kind, InputScriptAction::Kind::Swipe);
    EXPECT_EQ(a[2].swipe, SwipeDirection::Left);
    // Same time: file order.
    EXPECT_EQ(a[3].key, KeyCode::Escape);
    EXPECT_EQ(a[4].key, KeyCode::Space);
}

TEST(InputScriptFileTest, ABadLineIsAnErrorNamingTheFileAndLine) {
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"tap StartButton", "time in seconds"},
        {"-1 key space", "time in seconds"},
        {"nan key space", "time in seconds"},
        {"3", "an action"},
        {"3 jump", "unknown action \"jump\""},
        {"3 tap", "tap needs"},
        {"3 tap 10 -5", "tap needs pixel"},
        {"3 tap 1 2 3", "tap needs"},
        {"3 hold 10 10 1 1", "hold needs"},
        {"3 hold Button soon", "hold needs"},
        {"3 hold Button", "hold needs"},
        {"3 hold 10 -5 1", "hold needs pixel"},
        {"3 swipe sideways", "swipe needs"},
        {"3 swipe", "swipe needs"},
        {"3 key enter", "key needs"},
        {"3 key up down", "key needs"},
        {"3 focus", "focus needs"},
        {"3 focus away", "focus needs"},
        {"3 type", "type needs TEXT"},
        {"3 type Field two words", "type needs TEXT"},
        {"3 type \"\"", "an empty one"},
        {"3 type Field \"open", "not closed"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The bad line is always third, behind a valid action and a comment, so the expected line
        // number is 3 for the whole table, and the good line before it does not save the script.
        const std::string text = std::string("1 key up\n# fine so far\n") + c.line + "\n";
        EXPECT_FALSE(InputScript::Parse(text, "in.txt", error)) << c.line;
        // With position 0, rfind can match at the start alone, so the prefix is not accepted
        // further into the message.
        EXPECT_EQ(error.rfind("in.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(InputScriptFileTest, FocusLinesLoseAndRegainTheApplicationsFocus) {
    std::string error;
    auto script = InputScript::Parse("30 focus out\n31 focus in\n", "focus.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->actions().size(), 2u);
    EXPECT_EQ(script->actions()[0].kind, InputScriptAction::Kind::Focus);
    EXPECT_FALSE(script->actions()[0].focused);
    EXPECT_TRUE(script->actions()[1].focused);
}

TEST(InputScriptFileTest, TypeLinesTypeIntoTheFocusedOrTheNamedFieldAndQuotesKeepSpacesAndHashes) {
    const struct {
        const char* line;
        const char* widget;
        const char* text;
    } cases[] = {
        {"4 type PIMO2027", "", "PIMO2027"},
        {"4 type RedeemInput PIMO2027  # the code", "RedeemInput", "PIMO2027"},
        {"4 type NameInput \"Pimo Fan #1\"", "NameInput", "Pimo Fan #1"},
        {"4 type \"say \\\"hi\\\" \\\\o/\"", "", "say \"hi\" \\o/"},
        {"4 type 가나다", "", "가나다"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The line goes in without a newline, so this also covers a last line that ends with its
        // text.
        auto script = InputScript::Parse(c.line, "type.txt", error);
        ASSERT_TRUE(script) << c.line << ": " << error;
        ASSERT_EQ(script->actions().size(), 1u);
        const InputScriptAction& a = script->actions()[0];
        EXPECT_EQ(a.kind, InputScriptAction::Kind::Type);
        // An empty widget means that the line named no field. With one bare word, as in "type
        // PIMO2027", that word is the text; with two, the first is the field and the second the
        // text.
        EXPECT_EQ(a.widget, c.widget) << c.line;
        EXPECT_EQ(a.text, c.text) << c.line;
    }
}

TEST(InputScriptFileTest, AFileOverTheBoundIsRefusedUnread) {
    std::string error;
    // /dev/zero has no end, so a loader that read everything first and measured it afterwards
    // would never return.
    EXPECT_FALSE(InputScript::Load("/dev/zero", error));
    EXPECT_NE(error.find("/dev/zero: is larger than 1 MB"), std::string::npos) << error;

    // Just under the bound reads; one byte over does not.
    const auto file = std::filesystem::temp_directory_path() / "pimo-input-script-bound.txt";
    // Nine bytes a line: the loop stops when one more would pass the limit, which leaves the text
    // at most eight bytes short of it and still a valid script.
    const std::string line = "1 key up\n";
    std::string text;
    while (text.size() + line.size() <= InputScript::kMaxFileBytes) text += line;
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_TRUE(InputScript::Load(file, error)) << error;
    // Opening the file again truncates it. The padding brings it to kMaxFileBytes + 1 bytes, and
    // as blank lines parse to nothing, size is the one reason left to refuse it. The temporary
    // stream closes at the end of the statement, before Load opens the file.
    std::ofstream(file, std::ios::binary) << text << std::string(InputScript::kMaxFileBytes + 1 - text.size(), '\n');
    EXPECT_FALSE(InputScript::Load(file, error));
    std::filesystem::remove(file);
}

TEST(InputScriptFileTest, AnUnreadableFileIsAnError) {
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/inputs.txt", error));
    EXPECT_NE(error.find("/nonexistent/inputs.txt"), std::string::npos);

    const auto file = std::filesystem::temp_directory_path() / "pimo-input-script-test.txt";
    std::ofstream(file) << "0.5 key down\n";
    auto script = InputScript::Load(file, error);
    // Removed before the ASSERT, which leaves the test on failure and would otherwise leave the
    // file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->actions().size(), 1u);
    EXPECT_EQ(script->source(), file.string());
}
