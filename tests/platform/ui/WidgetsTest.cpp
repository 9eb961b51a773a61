/*
 * Drives toggles, sliders, dropdowns, scroll views, input fields and texts through their setters
 * and through simulated clicks and drags, then checks their state and the events they fired. Each
 * test builds its own UiTestScene, so no widget carries over from one test to another. Listeners
 * append to local vectors, and comparing a whole vector proves the values, their order and that
 * nothing fired twice. Tests about closing lists and inertia step the world by hand to let time
 * pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "UiTestScene.hpp"

using namespace pimo::platform;
using pimo::test::UiTestScene;

TEST(ToggleAndSliderTest, SettingFromCodeFiresTheChangeEventOnlyOnAChange) {
    UiTestScene ui;
    Toggle& toggle = ui.MakeImage("Toggle").gameObject().AddComponent<Toggle>();
    Image& check = ui.MakeImage("Check", &toggle.gameObject());
    toggle.SetGraphic(&check);
    Slider& slider = ui.MakeImage("Slider", nullptr, {0, 300}).gameObject().AddComponent<Slider>();
    std::vector<std::string> events;
    toggle.onValueChanged().AddListener([&](bool on) { events.push_back(on ? "on" : "off"); });
    // std::to_string writes six decimals, so 0.5 gives "0.500000", and the first four characters
    // leave "0.50".
    slider.onValueChanged().AddListener([&](float v) { events.push_back(std::to_string(v).substr(0, 4)); });

    // One action with the events it alone must cause; why labels the step in a failure message.
    struct Step {
        std::function<void()> act;
        std::vector<std::string> events;
        const char* why;
    };
    const Step steps[] = {
        {[&] { toggle.SetIsOn(true); }, {"on"}, "off to on"},
        {[&] { toggle.SetIsOn(true); }, {}, "on again: no change"},
        {[&] { toggle.SetIsOnWithoutNotify(false); }, {}, "silently"},
        {[&] { ui.events().Click(toggle); }, {"on"}, "a click switches it"},
        {[&] { slider.SetValue(0.5f); }, {"0.50"}, "a new value"},
        {[&] { slider.SetValue(0.5f); }, {}, "the same value"},
        {[&] { slider.SetValue(1.5f); }, {"1.00"}, "clamped to 1"},
        {[&] { slider.SetValue(2.0f); }, {}, "still 1"},
        {[&] { slider.SetValueWithoutNotify(0.25f); }, {}, "silently"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        // Emptied before the action, so an empty expected list proves that this step was silent.
        events.clear();
        step.act();
        EXPECT_EQ(events, step.events);
    }
    // The silent setters still change the state: the slider ends at 0.25 although its last event
    // said 1.00.
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.enabled()) << "the check mark shows while on";
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
}

// The bar is 400 wide and the drag starts at its middle, so the press gives 200 / 400 = 0.5 and
// moving 100 to the right gives 300 / 400 = 0.75. The fill follows through its right anchor, which
// takes the value as a fraction of the bar.
TEST(ToggleAndSliderTest, ASliderFollowsThePointerAlongItsBar) {
    UiTestScene ui;
    GameObject& bar = ui.Rect("Bar", nullptr, {0, 0}, {400, 40});
    bar.AddComponent<Image>();
    Slider& slider = bar.AddComponent<Slider>();
    GameObject& fill = ui.Rect("Fill", &bar, {0, 0}, {0, 0});
    RectTransform& fillRect = *fill.GetComponent<RectTransform>();
    slider.SetFillRect(&fillRect);
    std::vector<float> values;
    slider.onValueChanged().AddListener([&](float v) { values.push_back(v); });

    EXPECT_TRUE(ui.events().Drag(slider, {100, 0})) << "sliders drag at once";
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0.75f})) << "the press sets the middle, the drag moves on";
    EXPECT_FLOAT_EQ(fillRect.anchorMax().x, 0.75f);

    // While the slider is not interactable, neither the press nor the move may count. The same
    // drag would otherwise end at 50 / 400 = 0.125.
    slider.SetInteractable(false);
    ui.events().Drag(slider, {-150, 0});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

// Copying a template redirects references that point inside it: the copy's target graphic and
// check mark must be the copy's own images, not the template's. Listeners are left out, so code
// that instantiates a row has to add its own.
TEST(ToggleAndSliderTest, AControlCopiedFromATemplatePointsIntoTheCopyAndStartsWithoutListeners) {
    UiTestScene ui;
    auto templ = GameObject::CreateTemplate("Row");
    RectTransform::Ensure(*templ).SetSizeDelta({300, 100});
    Image& background = templ->AddComponent<Image>();
    Toggle& toggle = templ->AddComponent<Toggle>();
    toggle.SetTargetGraphic(&background);
    GameObject& check = templ->AddChild("Check");
    toggle.SetGraphic(&check.AddComponent<Image>());
    // Fails the test if it ever runs, which the click on the copy below would cause if listeners
    // were copied.
    toggle.onValueChanged().AddListener([](bool) { FAIL() << "the template's listener must not come along"; });

    GameObject& copy = ui.world.scene().Instantiate(*templ, &ui.canvasObject->transform());
    Toggle& copied = *copy.GetComponent<Toggle>();
    EXPECT_EQ(copied.targetGraphic(), copy.GetComponent<Image>());
    EXPECT_EQ(copied.graphic(), copy.transform().Find("Check")->gameObject().GetComponent<Image>());
    EXPECT_EQ(copied.onValueChanged().listenerCount(), 0u);
    EXPECT_TRUE(ui.events().Click(copied));
    EXPECT_TRUE(copied.isOn());
    // A click on the copy leaves the template's own state alone.
    EXPECT_FALSE(toggle.isOn());
}

TEST(DropdownTest, OptionsValueAndCaption) {
    UiTestScene ui;
    Dropdown& dropdown = ui.MakeImage("Country").gameObject().AddComponent<Dropdown>();
    Text& caption = ui.Rect("Label", &dropdown.gameObject(), {0, 0}, {200, 100}).AddComponent<Text>();
    Image& flag = ui.MakeImage("Flag", &dropdown.gameObject());
    dropdown.SetCaptionText(&caption);
    dropdown.SetCaptionImage(&flag);
    std::vector<int> changes;
    dropdown.onValueChanged().AddListener([&](int v) { changes.push_back(v); });

    const auto idFlag = Sprite::FromTexture("icon_flag_id", 64, 64);
    // Adding options refreshes the caption at once from the current value 0, without any SetValue
    // call and without an event.
    dropdown.AddOptions({{"Indonesia", idFlag}, {"Korea", nullptr}, {"Japan", nullptr}});
    EXPECT_EQ(caption.text(), "Indonesia");
    EXPECT_EQ(flag.sprite(), idFlag);
    EXPECT_TRUE(flag.enabled());

    // Three options have the indices 0 to 2. The first call reports 1, the repeat reports nothing,
    // and 7 is clamped to 2 and reported as 2, not as 7.
    dropdown.SetValue(1);
    dropdown.SetValue(1);
    dropdown.SetValue(7);
    EXPECT_EQ(changes, (std::vector<int>{1, 2})) << "once per change; out of range is the last option";
    EXPECT_EQ(caption.text(), "Japan");
    EXPECT_FALSE(flag.enabled()) << "an option without an image hides the caption image";

    // Skipping the event does not skip the caption, which goes back to the first option.
    dropdown.SetValueWithoutNotify(0);
    EXPECT_EQ(caption.text(), "Indonesia");
    // Clearing leaves value 0 and an empty caption. Neither this nor the silent set adds to the
    // two changes already reported.
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(caption.text(), "");
    EXPECT_EQ(changes.size(), 2u);
}

// A click opens the list, whose entries are objects named "Item", the option's index and its
// label, each with a Toggle. Clicking an entry's toggle makes its index the dropdown's value and
// starts the closing. Closing has two stages: IsExpanded turns false at once, while list() keeps
// returning the object until the fade is over.
TEST(DropdownTest, TheOpenListIsAChildWithAGroupAndChoosingAnOptionClosesIt) {
    UiTestScene ui;
    Dropdown& dropdown = ui.MakeImage("Language", nullptr, {0, 400}, {400, 80}).gameObject().AddComponent<Dropdown>();
    dropdown.AddOptions(std::vector<std::string>{"English", "Bahasa Indonesia", "Korean", "4", "5", "6", "7", "8"});
    std::vector<int> changes;
    dropdown.onValueChanged().AddListener([&](int v) { changes.push_back(v); });

    EXPECT_TRUE(ui.events().Click(dropdown));
    GameObject* list = dropdown.list();
    // An assertion that stops the test here, because the lines below dereference the list.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name(), "Dropdown List");
    EXPECT_EQ(list->transform().parent(), &dropdown.transform());
    EXPECT_NE(list->GetComponent<CanvasGroup>(), nullptr);
    ScrollRect* scroll = list->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "a list longer than it shows opens at the top";

    Transform* korean = list->transform().Find("Viewport/Content/Item 2: Korean");
    ASSERT_NE(korean, nullptr);
    EXPECT_TRUE(ui.events().Click(*korean->gameObject().GetComponent<Toggle>()));
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_NE(dropdown.list(), nullptr) << "the closed list fades out first";
    // The extra 0.05 seconds carry the clock past the end of the fade, so the list has been
    // destroyed by the time it is checked.
    ui.world.StepSeconds(Dropdown::kCloseSeconds + 0.05);
    EXPECT_EQ(dropdown.list(), nullptr);
}

// While the list is open, a blocker takes taps that land elsewhere on the screen. The button lies
// far below the dropdown, at y -600 against 400, so the tap meets the blocker and not the list.
TEST(DropdownTest, TheBlockerClosesTheListAndSwallowsTheTap) {
    UiTestScene ui;
    Button& behind = ui.MakeButton("Behind", nullptr, {0, -600}, {300, 100});
    int clicks = 0;
    behind.onClick().AddListener([&] { ++clicks; });
    Dropdown& dropdown = ui.MakeImage("Year", nullptr, {0, 400}, {400, 80}).gameObject().AddComponent<Dropdown>();
    dropdown.AddOptions(std::vector<std::string>{"2022", "2021"});
    dropdown.Show();
    ASSERT_TRUE(dropdown.IsExpanded());

    // The first tap only closes the list: Click returns false, the button's listener does not run
    // and the dropdown keeps its value.
    EXPECT_FALSE(ui.events().Click(behind));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 0);
    // One step after the closing tap, the button can be reached again.
    ui.world.Step();
    EXPECT_TRUE(ui.events().Click(behind));
    EXPECT_EQ(clicks, 1);
}

// Show does nothing while a list object still exists, even one that is already closing. Code that
// deactivates a screen right after Hide therefore has to remove the leftover list itself before
// the dropdown can open again.
TEST(DropdownTest, AListLeftBehindKeepsTheDropdownShutUntilItIsDestroyed) {
    UiTestScene ui;
    GameObject& screen = ui.Rect("Settings", nullptr, {0, 0}, {1080, 1920});
    Dropdown& dropdown = ui.MakeImage("Language", &screen, {0, 400}, {400, 80}).gameObject().AddComponent<Dropdown>();
    dropdown.AddOptions(std::vector<std::string>{"EN", "ID"});
    dropdown.Show();
    dropdown.Hide();
    screen.SetActive(false);  // the screen closes before the list is gone
    // The fade makes no progress while its screen is inactive, so a whole second leaves the list
    // in place.
    ui.world.StepSeconds(1.0);
    screen.SetActive(true);
    GameObject* leftover = dropdown.list();
    ASSERT_NE(leftover, nullptr);
    dropdown.Show();
    EXPECT_FALSE(dropdown.IsExpanded());

    // What the settings screen does: destroy the first child that carries a group.
    for (int i = 0; i < dropdown.transform().childCount(); ++i) {
        GameObject& child = dropdown.transform().GetChild(i)->gameObject();
        // The list is recognised by its CanvasGroup. The loop ends right after the destruction,
        // since removing a child changes the count and the indices it runs on.
        if (child.GetComponent<CanvasGroup>()) {
            ui.world.scene().DestroyImmediate(child);
            break;
        }
    }
    dropdown.Show();
    EXPECT_TRUE(dropdown.IsExpanded());
}

// The template is nested as Template, Viewport, Content, Item, with the label and flag below Item.
// The dropdown is given the template's own label and image, and in each copied item the
// counterparts of those two receive the option's text and sprite.
TEST(DropdownTest, AListTemplateIsCopiedWithAnItemPerOption) {
    UiTestScene ui;
    Dropdown& dropdown = ui.MakeImage("Country", nullptr, {0, 400}, {400, 80}).gameObject().AddComponent<Dropdown>();
    GameObject& templ = ui.Rect("Template", &dropdown.gameObject(), {0, -200}, {400, 300});
    templ.AddComponent<Image>();
    GameObject& viewport = ui.Rect("Viewport", &templ, {0, 0}, {400, 300});
    GameObject& content = ui.Rect("Content", &viewport, {0, 0}, {400, 50});
    // Anchored and pivoted at the top edge, the content keeps its top in place and grows downward
    // as items are added.
    content.GetComponent<RectTransform>()->SetAnchors({0, 1}, {1, 1});
    content.GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    ScrollRect& scroll = templ.AddComponent<ScrollRect>();
    scroll.SetViewport(viewport.GetComponent<RectTransform>());
    scroll.SetContent(content.GetComponent<RectTransform>());
    // The item is 50 high with its centre 25 below the content's top. Item 0 stays at -25 and item
    // 1 lies one height lower, at -25 - 50 = -75, which is the position checked below.
    GameObject& item = ui.Rect("Item", &content, {0, -25}, {400, 50});
    item.AddComponent<Image>();
    item.AddComponent<Toggle>();
    Text& itemLabel = ui.Rect("Item Label", &item, {0, 0}, {300, 50}).AddComponent<Text>();
    Image& itemFlag = ui.MakeImage("Item Flag", &item, {-170, 0}, {40, 40});
    templ.SetActive(false);
    dropdown.SetListTemplate(templ.GetComponent<RectTransform>());
    dropdown.SetItemText(&itemLabel);
    dropdown.SetItemImage(&itemFlag);
    const auto flag = Sprite::FromTexture("icon_flag_kr", 64, 64);
    dropdown.AddOptions({{"Indonesia", nullptr}, {"Korea", flag}});

    dropdown.Show();
    GameObject* list = dropdown.list();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name(), "Dropdown List");
    EXPECT_FALSE(templ.activeSelf()) << "the template itself stays hidden";
    Transform* korea = list->transform().Find("Viewport/Content/Item 1: Korea");
    ASSERT_NE(korea, nullptr);
    EXPECT_EQ(korea->Find("Item Label")->gameObject().GetComponent<Text>()->text(), "Korea");
    EXPECT_EQ(korea->Find("Item Flag")->gameObject().GetComponent<Image>()->sprite(), flag);
    EXPECT_FLOAT_EQ(korea->gameObject().GetComponent<RectTransform>()->anchoredPosition().y, -75.0f);
    // The copy also contains the pattern item itself, which stays inactive beside the items made
    // for the options.
    EXPECT_FALSE(list->transform().Find("Viewport/Content/Item")->gameObject().activeSelf());

    EXPECT_TRUE(ui.events().Click(*korea->gameObject().GetComponent<Toggle>()));
    EXPECT_EQ(dropdown.value(), 1);
}

// Position 1 is the top and 0 the bottom. Content 3000 high in a view 1000 high can travel 2000,
// so its y is (1 - position) x 2000: 0 at the top, 1000 at 0.5 and 2000 at the bottom.
TEST(ScrollRectTest, NormalisedPositionsMoveTheContentAndReportChanges) {
    UiTestScene ui;
    GameObject& view = ui.Rect("Settings List", nullptr, {0, 0}, {600, 1000});
    view.AddComponent<Image>();
    view.AddComponent<RectMask2D>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    RectTransform& content = *ui.Rect("Content", &view, {0, 0}, {600, 3000}).GetComponent<RectTransform>();
    // With anchor and pivot both at the top centre, y 0 puts the content's top edge on the view's
    // top edge, and a growing y moves the content up.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    std::vector<float> reported;
    scroll.onValueChanged().AddListener([&](Vector2 p) { reported.push_back(p.y); });

    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f) << "content top at the viewport top";
    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content.anchoredPosition().y, 2000.0f, 1e-3f);
    // Repeats the position that is already set, so four calls produce three reports.
    scroll.SetVerticalNormalizedPosition(0.0f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.anchoredPosition().y, 1000.0f, 1e-3f);
    scroll.SetVerticalNormalizedPosition(1.0f);
    EXPECT_EQ(reported, (std::vector<float>{0.0f, 0.5f, 1.0f})) << "only changes are reported";

    // Dragging up past the bottom stops at the bottom edge.
    EXPECT_TRUE(ui.events().Drag(scroll, {0, 2500}, 5));
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);

    // Turning vertical scrolling off stops drags but not code: the setter still moves from 0 to 1.
    // Without the switch, the 300 drag would leave the position at 1 - 300 / 2000 = 0.85.
    scroll.SetVertical(false);
    scroll.SetVerticalNormalizedPosition(1.0f);
    ui.events().Drag(scroll, {0, 300});
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f) << "no vertical scrolling while it is off";
}

// Content 3000 wide in a view 600 wide can move left by 2400, so a drag of 120 ends far from the
// edge and leaves room to glide. Leftward movement is negative in both position and velocity.
TEST(ScrollRectTest, TheContentGlidesOnAfterADragWhileInertiaIsOn) {
    UiTestScene ui;
    GameObject& view = ui.Rect("Friends", nullptr, {0, 0}, {600, 300});
    view.AddComponent<Image>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetVertical(false);
    RectTransform& content = *ui.Rect("Content", &view, {0, 0}, {3000, 300}).GetComponent<RectTransform>();
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);

    ui.world.Step();
    ui.events().Drag(scroll, {-120, 0}, 4);
    // Taken before any further step, so a smaller x later can only come from the glide and not
    // from the drag.
    const float released = content.anchoredPosition().x;
    EXPECT_LT(scroll.velocity().x, 0.0f);
    ui.world.Step(5);
    EXPECT_LT(content.anchoredPosition().x, released) << "still moving toward the end";
    ui.world.StepSeconds(10);
    // The velocity must be exactly zero, so the slowing has to come to a real stop and not just
    // shrink forever.
    EXPECT_EQ(scroll.velocity(), Vector2(0.0f)) << "and at rest in the end";
}

// The text is UTF-8, but the limit counts UTF-16 units. An emoji outside the basic plane takes
// four bytes and two units, so with limit 2 the "a" uses one unit and the emoji is dropped whole.
// A limit of 0 means none.
TEST(InputFieldTest, TheCharacterLimitCountsUtf16UnitsAndNeverSplitsACharacter) {
    struct Case {
        const char* text;
        int limit;
        const char* kept;
        const char* why;
    };
    // Literals are split before a "b" or "cd" because a hex escape takes in every hex digit that
    // follows it; joined up, the letter would become part of the escape.
    const Case cases[] = {
        {"Pimo", 0, "Pimo", "no limit"},
        {"Pimo the hero", 4, "Pimo", "cut to the limit"},
        {"h\xC3\xA9llo", 3, "h\xC3\xA9l", "an accented letter is one unit"},
        {"\xEC\x95\x88\xEB\x85\x95", 1, "\xEC\x95\x88", "a Hangul syllable is one unit"},
        {"a\xF0\x9F\x98\x80" "b", 2, "a", "an emoji is two units and does not fit in one"},
        {"a\xF0\x9F\x98\x80" "b", 3, "a\xF0\x9F\x98\x80", "two units of room take the emoji"},
        {"ab\xFF" "cd", 3, "ab\xFF", "a broken byte counts as one unit and stays as it was"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new scene for each case, so no text or limit is left from the case before.
        UiTestScene ui;
        InputField& field = ui.MakeImage("Input").gameObject().AddComponent<InputField>();
        field.SetCharacterLimit(c.limit);
        field.SetText(c.text);
        EXPECT_EQ(field.text(), c.kept);
    }
    // One unit for "a", two for the emoji and one for the accented letter make four.
    EXPECT_EQ(InputField::Utf16Length("a\xF0\x9F\x98\x80\xC3\xA9"), 4u);
}

// PIMO takes 4 of the 12 units and 2024GIFT the other 8, so XYZ finds no room and causes no event.
// The text component mirrors the field, and the placeholder shows only while the field is empty.
TEST(InputFieldTest, ChangesAreReportedAndTypingStopsAtTheLimit) {
    UiTestScene ui;
    InputField& field = ui.MakeImage("Redeem").gameObject().AddComponent<InputField>();
    Text& shown = ui.Rect("Text", &field.gameObject(), {0, 0}, {300, 60}).AddComponent<Text>();
    Text& placeholder = ui.Rect("Placeholder", &field.gameObject(), {0, 0}, {300, 60}).AddComponent<Text>();
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(12);
    std::vector<std::string> changes;
    field.onValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });

    EXPECT_TRUE(placeholder.enabled());
    field.TypeText("PIMO");
    field.TypeText("2024GIFT");
    field.TypeText("XYZ");
    EXPECT_EQ(field.text(), "PIMO2024GIFT");
    EXPECT_EQ(shown.text(), "PIMO2024GIFT");
    EXPECT_FALSE(placeholder.enabled());
    // Setting the text it already has is no change, so the third event comes from Backspace.
    field.SetText("PIMO2024GIFT");
    field.Backspace();
    EXPECT_EQ(changes, (std::vector<std::string>{"PIMO", "PIMO2024GIFT", "PIMO2024GIF"}));
    // The silent setter reports nothing but still brings the placeholder back.
    field.SetTextWithoutNotify("");
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_TRUE(placeholder.enabled());
}

// Only the tags go, while the spaces around them stay: "1 000 <sprite=1>" keeps its trailing
// space. A bracket counts as a tag only when it is closed and its name is known, and <br> becomes
// a newline where the other tags become nothing.
TEST(TextTest, PlainTextDropsTheRichTextTags) {
    struct Case {
        const char* text;
        const char* plain;
        const char* why;
    };
    const Case cases[] = {
        {"<b>Level</b> 12", "Level 12", "bold"},
        {"1 000 <sprite=1>", "1 000 ", "an inline sprite by number"},
        {"20 <sprite name=\"coin\">, 5 <sprite name=diamond>", "20 , 5 ", "inline sprites by name"},
        {"<#FF8800>Hot</color> <color=yellow>deal</color>", "Hot deal", "colours"},
        {"<indent=10%><align=\"left\"><line-height=80%><nobr><u>Terms</u></nobr>", "Terms", "layout tags"},
        {"line<br>next", "line\nnext", "a line break"},
        {"3 < 5 and <notatag>", "3 < 5 and <notatag>", "angle brackets that are no tags stay"},
        {"<noparse><b></noparse>", "<b>", "noparse keeps tags as written"},
        {"open <b", "open <b", "an unclosed bracket stays"},
    };
    // StripTags is static, so these cases need neither a scene nor a Text component.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Text::StripTags(c.text), c.plain);
    }
    UiTestScene ui;
    Text& text = ui.Rect("Label", nullptr, {0, 0}, {100, 100}).AddComponent<Text>();
    text.SetText("<b>x</b>");
    // Compared with a count taken just before, so layouts done by earlier calls do not matter.
    // ForceUpdate lays out again although the text has not changed.
    const auto laidOut = text.layoutCount();
    text.ForceUpdate();
    EXPECT_EQ(text.layoutCount(), laidOut + 1);
    EXPECT_EQ(text.text(), "<b>x</b>") << "kept verbatim";
    EXPECT_EQ(text.plainText(), "x");
}
