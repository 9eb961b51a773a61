// The main menu as a player meets it: every number beside its icon or
// caption, every label inside its button's padding in each language, and
// the hero in front of his house facing the player.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Paths.hpp"
#include "hero/HeroFacing.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/PrologueAnimation.hpp"
#include "shell/Theme.hpp"
#include "economy/CurrencyUI.hpp"
#include "StartupWorld.hpp"

using namespace pimo;
using platform::Button;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;

namespace {

MainMenuUI& Menu(test::StartupWorld& startup) {
    auto* menu = dynamic_cast<MainMenuUI*>(startup.ui().FindUI(Paths::UI_MAIN_MENU));
    EXPECT_NE(menu, nullptr);
    return *menu;
}

// The image beside a number: a sibling icon, or the parent's own picture.
const Image* IconBeside(const Text& number) {
    const platform::Transform* parent = number.transform().parent();
    for (int i = 0; i < parent->childCount(); ++i) {
        const Image* image = parent->GetChild(i)->gameObject().GetComponent<Image>();
        if (image && image->shape() != platform::ImageShape::Rectangle && image->shape() != platform::ImageShape::Ellipse)
            return image;
    }
    return nullptr;
}

}  // namespace

TEST(Look, EveryNumberOnTheMenuSitsBesideItsIconOrCaption) {
    test::StartupWorld startup;
    startup.Build();
    ASSERT_TRUE(startup.RunStartup());
    startup.world.StepSeconds(4.0);  // past the opening, the high score panel shows
    const MainMenuUI::Layout& menu = Menu(startup).layout();

    ASSERT_TRUE(menu.highScoreText && menu.highScoreCaption);
    EXPECT_TRUE(menu.highScoreText->gameObject().activeInHierarchy());
    EXPECT_EQ(IconBeside(*menu.highScoreText)->shape(), platform::ImageShape::Trophy);
    EXPECT_EQ(menu.highScoreCaption->text(), "Best");
    ASSERT_TRUE(menu.multiplierText && menu.playerLevelText);
    EXPECT_EQ(IconBeside(*menu.multiplierText)->shape(), platform::ImageShape::Star);
    EXPECT_EQ(menu.playerLevelText->text(), "Level 1") << "the level's caption";

    auto* bar = dynamic_cast<CurrencyUI*>(startup.ui().FindUI(Paths::UI_CURRENCY));
    ASSERT_NE(bar, nullptr);
    // What is expected of one counter in the currency bar: its object's name, its icon and whether
    // the menu shows it.
    struct Counter {
        const char* name;
        platform::ImageShape icon;
        bool shown;
    };
    for (const Counter& c : {Counter{"Coin", platform::ImageShape::Coin, true},
                             Counter{"Diamond", platform::ImageShape::Diamond, true},
                             Counter{"GachaCoin", platform::ImageShape::GachaCoin, false}}) {
        SCOPED_TRACE(c.name);
        const platform::Transform* counter = bar->transform().Find(c.name);
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->gameObject().activeInHierarchy(), c.shown) << "the menu hides the gacha coins";
        // Read for the hidden counter too, so the gacha coins need their icon and their "0"
        // although the menu does not show them.
        const Text* value = counter->Find("Value")->gameObject().GetComponent<Text>();
        EXPECT_EQ(value->text(), "0");
        EXPECT_EQ(IconBeside(*value)->shape(), c.icon);
    }
}

TEST(Look, NoMenuLabelLeavesItsButtonsPaddingInAnyLanguage) {
    test::StartupWorld startup;
    startup.Build();
    ASSERT_TRUE(startup.RunStartup());
    // 720 x 1280 is two thirds of the 1080 x 1920 layout; the padding below is scaled by the same
    // factor.
    auto presenter = platform::Presenter::CreateOffscreen(720, 1280);
    ASSERT_TRUE(presenter);
    presenter->Attach(startup.world.engine());
    // Nothing needs drawing while the opening passes, so the four seconds run without it. It must
    // be on again before the labels are measured.
    presenter->SetDrawing(false);
    startup.world.StepSeconds(4.0);  // past the opening: the menu is faded in
    presenter->SetDrawing(true);
    MainMenuUI& menu = Menu(startup);

    for (const auto& [code, path] : {std::pair{"EN", "Lang/en"}, std::pair{"ID", "Lang/id"}, std::pair{"KR", "Lang/kr"}}) {
        SCOPED_TRACE(code);
        // SetLanguage changes the table and SetLangText writes the menu's labels from it. The
        // frame after them lays out and draws the new words, so measuring earlier would see the
        // old ones.
        startup.manager->SetLanguage(code, path);
        menu.SetLangText();
        startup.world.Step(1);  // drawn
        int checked = 0;
        for (const Button* button : menu.layout().buttonList) {
            // A button that is not on screen is left out and does not count towards the minimum
            // below.
            if (!button->gameObject().activeInHierarchy()) continue;
            const Text* label = button->transform().Find("Text")->gameObject().GetComponent<Text>();
            SCOPED_TRACE(label->text());
            const platform::UiRect box = label->rectTransform()->worldRect();
            const platform::UiRect edge = button->gameObject().GetComponent<RectTransform>()->worldRect();
            // The padding is given in layout units 1080 wide. A padding of 30, for example, would
            // ask for 30 x 0.5 x 720 / 1080 = 10 pixels here.
            const float padding = Theme::kPadding * 0.5f * 720.0f / 1080.0f;  // half the padding, in pixels
            EXPECT_GE(box.xMin() - edge.xMin(), padding);
            EXPECT_GE(edge.xMax() - box.xMax(), padding);
            EXPECT_GE(box.yMin() - edge.yMin(), padding);
            // Drawn at its fitted size, the text takes no more than its box.
            const std::optional<float> size = presenter->ui().FittedPixelSize(*label);
            ASSERT_TRUE(size);
            platform::TextStyle style;
            style.pixelSize = *size;
            // Measured with the box's width as the limit, so a label that wraps shows up as too
            // much height. The one pixel allowed below is for rounding.
            const auto [w, h] = presenter->text().Measure(label->text(), box.width, style);
            EXPECT_LE(w, box.width + 1.0f);
            EXPECT_LE(h, box.height + 1.0f);
            ++checked;
        }
        // Without a minimum the test would pass on a menu whose buttons were all hidden.
        EXPECT_GE(checked, 10);
    }
    // The presenter goes before the world it is attached to. The screen size is shared by the
    // process, so it is put back for the tests that follow.
    presenter.reset();
    platform::Screen::SetSize(1080, 1920);
}

TEST(Look, TheHeroFacesThePlayerAtHomeAndTheRoadOnceHeLeaves) {
    test::StartupWorld startup;
    startup.Build();
    HeroFacing* facing = startup.world.scene().FindObjectOfType<HeroFacing>(true);
    ASSERT_NE(facing, nullptr);
    startup.world.Step(2);
    // The pose at home needs no start-up chain: two frames after Build are enough.
    EXPECT_FLOAT_EQ(facing->yaw(), 180.0f) << "at the origin, towards the menu's camera";
    // HeroFacing sits two levels below the object that travels along the road, and that object is
    // the one to move.
    platform::Transform& hero = facing->transform().parent()->parent()->gameObject().transform();
    // Twelve units along the road count as having left home. The turn is then caught on its way at
    // 0.2 s, and must have ended at exactly 0 after 0.7 s in all.
    hero.SetPosition({0.0f, 0.0f, 12.0f});
    startup.world.StepSeconds(0.2);
    EXPECT_GT(facing->yaw(), 0.0f) << "it turns, not jumps";
    EXPECT_LT(facing->yaw(), 180.0f);
    startup.world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(facing->yaw(), 0.0f) << "along the road";
}

TEST(Look, ThePrologueSaysWhatSkipsItInTheTopRightCornerAndShowsNoWhiteSquare) {
    // Set before Build, so that the hint is laid out for the size the expected edges are worked
    // out from.
    platform::Screen::SetSize(1080, 1920);
    test::StartupWorld startup;
    startup.Build();
    // RunUntil answers with a negative number when the condition does not come true within the
    // 3000 frames.
    ASSERT_GE(startup.world.RunUntil([&] { return startup.Shown(Paths::UI_PROLOGUE_ANIMATION); }, 3000), 0);
    auto* prologue = dynamic_cast<PrologueAnimation*>(startup.ui().FindUI(Paths::UI_PROLOGUE_ANIMATION));
    ASSERT_NE(prologue, nullptr);
    GameObject* skip = prologue->skipIcon();
    ASSERT_TRUE(skip && skip->activeInHierarchy());
    EXPECT_EQ(skip->transform().Find("Text")->gameObject().GetComponent<Text>()->text(), "Tap to skip");
    // 40 from the right edge and 60 from the top of the 1080 x 1920 screen, as laid out.
    const platform::UiRect hint = skip->GetComponent<RectTransform>()->worldRect();
    EXPECT_NEAR(hint.xMax(), 1080.0f - 40.0f, 0.5f);
    EXPECT_NEAR(hint.yMax(), 1920.0f - 60.0f, 0.5f);

    // Nothing of the screen particles' picture shows over the scene.
    for (const Image* image : startup.world.scene().FindObjectsOfType<Image>(false)) {
        if (image->gameObject().name() == "EffectImage") {
            EXPECT_EQ(image->color().a, 0.0f);
        }
    }
}
