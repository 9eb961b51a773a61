// The chosen costume on every figure of the hero: in a run and at home (one
// body), on the result screen and in the costume screen's preview.
#include <gtest/gtest.h>

#include <string>

#include "StartupWorld.hpp"
#include "core/HeroCostumes.hpp"
#include "core/Paths.hpp"
#include "economy/CharacterSelectUI.hpp"
#include "economy/CharacterSelectUI3D.hpp"
#include "hero/HeroFigure.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "run/GameOverUI3D.hpp"

namespace pimo {
namespace {

// A null part, a part without a renderer and a renderer without a material all read as
// Color::Clear, so Wears can compare a missing part's colour without dereferencing null.
platform::Color ColourOf(platform::GameObject* part) {
    auto* renderer = part ? part->GetComponent<platform::MeshRenderer>() : nullptr;
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    return material ? material->color() : platform::Color::Clear;
}

// The figure wears costume `id`: its parts in the costume's colours and only its look's pieces shown.
::testing::AssertionResult Wears(platform::GameObject* figure, int id) {
    if (!figure) return ::testing::AssertionFailure() << "no figure";
    const HeroFigure::Parts parts = HeroFigure::Find(*figure);
    // Of answers with the classic costume for an id it does not know, so a mistyped id here would
    // be checked against 5001 rather than fail by itself.
    const HeroCostume& costume = HeroCostumes::Of(id);
    if (ColourOf(parts.body) != costume.body || ColourOf(parts.head) != costume.body)
        return ::testing::AssertionFailure() << "body and head not in costume " << id << "'s colour";
    if (ColourOf(parts.leftShoe) != costume.shoes || ColourOf(parts.scarf) != costume.scarf ||
        ColourOf(parts.leftArm) != costume.limbs)
        return ::testing::AssertionFailure() << "shoes, scarf or limbs not in costume " << id << "'s colours";
    // Goes through the whole table, not just the worn costume: the worn look's pieces must be on
    // and the other looks' pieces off. That also catches pieces left on from the costume worn
    // before.
    for (const HeroCostume& other : HeroCostumes::kAll) {
        platform::GameObject* pieces = HeroFigure::LookPieces(parts, other.look);
        // Skipped before the null check below, because the plain look is not required to have
        // pieces.
        if (other.look == CostumeLook::Plain) continue;
        if (!pieces) return ::testing::AssertionFailure() << "no pieces for costume " << other.id;
        if (pieces->activeSelf() != (other.look == costume.look))
            return ::testing::AssertionFailure() << "costume " << other.id << "'s pieces shown: " << pieces->activeSelf();
    }
    return ::testing::AssertionSuccess();
}

// Passes null on, so the result of a failed Find can be handed in directly; Wears then reports "no
// figure".
platform::GameObject* Child(platform::GameObject* object, std::string_view path) {
    platform::Transform* child = object ? object->transform().Find(path) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

TEST(HeroCostumes, EachCostumeLooksItsOwn) {
    // The inner index starts at i + 1, so a pair is compared once and no costume is compared with
    // itself.
    for (std::size_t i = 0; i < HeroCostumes::kAll.size(); ++i)
        for (std::size_t j = i + 1; j < HeroCostumes::kAll.size(); ++j) {
            const HeroCostume& a = HeroCostumes::kAll[i];
            const HeroCostume& b = HeroCostumes::kAll[j];
            // Two costumes may share a body colour as long as their limbs differ. Looks must be
            // unique, since Wears tells the costumes' pieces apart by look.
            EXPECT_TRUE(a.body != b.body || a.limbs != b.limbs) << a.id << " and " << b.id << " share their colours";
            EXPECT_NE(a.look, b.look) << a.id << " and " << b.id << " share their pieces";
        }
    EXPECT_EQ(HeroCostumes::Of(4242).id, 5001) << "an unknown costume is the classic one";
    EXPECT_EQ(HeroCostumes::Of(5004).look, CostumeLook::KnightHelmet);
    EXPECT_EQ(HeroCostumes::Of(5009).look, CostumeLook::StarCape);
}

TEST(CostumeWorn, TheStoredCostumeDressesTheHeroFromTheStart) {
    test::StartupWorld startup;
    // Written before Build, so the costume has to be picked up while the hero is made; no start-up
    // chain and no frame runs before the check.
    platform::Preferences::Instance().SetInt("CostumeSelected", 5007);
    startup.Build();
    platform::GameObject* hero = startup.world.scene().Find("PlayerCharacter(Clone)");
    EXPECT_TRUE(Wears(Child(hero, "Pimo(Clone)/Figure"), 5007));
}

TEST(CostumeWorn, EveryCostumeChosenShowsOnTheRunHeroTheResultScreenAndThePreview) {
    test::StartupWorld startup;
    startup.Build();
    ASSERT_TRUE(startup.RunStartup());
    EXPECT_FALSE(startup.log.Contains("missing resource")) << "every picture pack the start-up loads is there";
    platform::GameObject* hero = Child(startup.world.scene().Find("PlayerCharacter(Clone)"), "Pimo(Clone)/Figure");
    ASSERT_TRUE(Wears(hero, 5001));

    startup.ui().ShowUI(Paths::UI_CHARACTER_SELECT);
    startup.world.Step(2);
    CharacterSelectUI3D* preview = CharacterSelectUI3D::instance();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->previewFigure(), nullptr) << "the preview's camera films a hero";
    EXPECT_TRUE(Wears(preview->previewFigure(), 5001));
    auto* result = startup.world.scene().FindObjectOfType<GameOverUI3D>(true);
    ASSERT_NE(result, nullptr);

    // The screen's calls take a position and the preference takes the id: with kFirst at 5001,
    // costume 5004 is position 3.
    for (int id = HeroCostumes::kFirst; id < HeroCostumes::kFirst + HeroCostumes::kCount; ++id) {
        SCOPED_TRACE("costume " + std::to_string(id));
        // Viewed and chosen on the costume screen.
        preview->ViewCostume(id, id - HeroCostumes::kFirst, true);
        EXPECT_TRUE(Wears(preview->previewFigure(), id)) << "viewed";
        preview->SelectCostume(id - HeroCostumes::kFirst);
        // No frame is stepped between the choice and the checks, so the figures have to change
        // within these calls.
        platform::Preferences::Instance().SetInt(CharacterSelectUI::kCostumeKey, id);
        EXPECT_TRUE(Wears(hero, id)) << "in a run and at home";
        EXPECT_TRUE(Wears(preview->previewFigure(), id)) << "in the preview";
        // Shown and hidden again in each pass, so the next costume is checked on a result screen
        // that has already worn another one.
        result->Show();
        EXPECT_TRUE(Wears(Child(&result->gameObject(), "Pimo/Figure"), id)) << "on the result screen";
        result->Hide();
    }

    // A costume not owned shows in greys, its pieces still on; the run hero keeps the worn one.
    preview->ViewCostume(5004, 3, false);
    const HeroFigure::Parts parts = HeroFigure::Find(*preview->previewFigure());
    // Grey means equal red, green and blue, so the two comparisons below need no particular shade.
    const platform::Color grey = ColourOf(parts.body);
    EXPECT_FLOAT_EQ(grey.r, grey.g);
    EXPECT_FLOAT_EQ(grey.g, grey.b);
    EXPECT_TRUE(HeroFigure::LookPieces(parts, CostumeLook::KnightHelmet)->activeSelf());
    // 5009 is the costume chosen in the last pass of the loop.
    EXPECT_TRUE(Wears(hero, 5009));
}

}  // namespace pimo
