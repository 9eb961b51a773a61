/*
 * Drives a hero along a whole track, headless and at a fixed step, and checks that object and
 * component counts stop growing once the pools are warm. TrackGameManager supplies the session,
 * power table, language and assets for GameplayManager. Prefabs are registered first, then the
 * track is built, the hero is put together and bound, and the game is restarted before any frame
 * counts. The first stretch warms the pools; the second is measured against it.
 */
#include <gtest/gtest.h>

#include "core/AssetManagerNew.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/Coin.hpp"
#include "hero/HeroPrefabs.hpp"
#include "hero/PickupPrefabs.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/Random.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/resources/Resources.hpp"
#include "run/GameplayManager.hpp"
#include "support/HeadlessScene.hpp"
#include "track/TrackPrefabs.hpp"
#include "track/WorldManager.hpp"

using namespace pimo;

namespace {

// Keeps the asset manager by reference, so the AssetManagerNew component has to outlive it;
// session, table and language are its own.
class TrackGameManager final : public IMainGameManager {
public:
    explicit TrackGameManager(IAssetManager& assets) : m_assets(assets) {
        m_session.SetTutorialFinished(true);
        for (int id : {1, 3, 6, 7, 8, 9}) m_session.FriendshipLevelList().push_back({id, id, "", 1});
        m_table.LoadFromText(platform::Resources::LoadText(PowerUpData::kResourcePath).value_or(""));
    }
    PlayerSession& playerSession() override { return m_session; }
    IAssetManager* assetManager() override { return &m_assets; }
    const GameLanguage& language() const override { return m_language; }
    PowerUpData* powerUpData() override { return &m_table; }

private:
    IAssetManager& m_assets;
    PlayerSession m_session;
    PowerUpData m_table;
    GameLanguage m_language = GameLanguage::CreateDebug("EN");
};

}  // namespace

TEST(PickupsOnTrack, AHeroCollectingPickupsOnAmbrelTownCreatesNothingOncePooled) {
    // 1/64 is a power of two, so the cast to float loses nothing and Time and the scene use
    // exactly the same step.
    constexpr double kStep = 1.0 / 64.0;
    platform::Time::SetFixedDeltaTime(static_cast<float>(kStep));
    test::HeadlessScene world(kStep);
    platform::Random::Seed(9);
    Coin::main = nullptr;
    TrackPrefabs::Register();
    HeroPrefabs::Register();
    PickupPrefabs::Register();
    platform::GameObject& main = world.Create("Main");
    auto& assets = main.AddComponent<AssetManagerNew>();
    TrackGameManager mgm(assets);
    auto& gameplay = main.AddComponent<GameplayManager>();
    gameplay.SetMainGameManager(&mgm);
    GameplaySetting setting;
    setting.speed = 47.0f;
    gameplay.SetGameSetting(setting);
    // Steps the scene until the routine has ended; a routine still running after 100000 steps
    // makes this false.
    auto wait = [&](platform::Routine routine) {
        const platform::RoutineHandle handle = gameplay.StartRoutine(std::move(routine));
        return world.RunUntil([&] { return !handle.IsRunning(); }, 100000) >= 0;
    };
    ASSERT_TRUE(wait(gameplay.BuildTrack()));
    auto* director = static_cast<WorldManager*>(gameplay.treadmillManager());
    platform::GameObject* root = platform::Prefabs::Instantiate(HeroPrefabs::PlayerCharacter);
    auto* control = root->GetComponent<CharacterControl>();
    gameplay.SetCharacterControl(control);
    control->SetGameplayManager(&gameplay, gameplay.gameplaySetting());
    control->SetPlayerEntryCollider(*platform::Prefabs::Instantiate(HeroPrefabs::EntryCollider, &root->transform()));
    control->SetPlayerCharacter(*platform::Prefabs::Instantiate(HeroPrefabs::Body, &root->transform()));
    ASSERT_TRUE(wait(director->RestartGame()));
    control->RestartGame();
    control->SetIsRunning(true);
    gameplay.isRunning = true;

    auto runChunks = [&](int chunks) {
        const int target = director->GetCurrentIndex() + chunks;
        // The limit of 200 frames per chunk ends the loop if the hero stops advancing: 150 chunks
        // allow at most 30000 frames.
        for (int frame = 0; director->GetCurrentIndex() < target && frame < chunks * 200; ++frame) {
            // Frames 75, 225, 375 and so on change lane, from Mid to the right and from elsewhere
            // to the left.
            if (frame % 150 == 75)
                control->lanePosition() == PlayerLanePosition::Mid ? control->TryMoveRight() : control->TryMoveLeft();
            world.Step();
            // Looked at once in 60 frames, so a boss fight lasts about a second at most before it
            // is ended and the director reset.
            if (!gameplay.activeBoss().empty() && frame % 60 == 0) {
                gameplay.EndBossFight();
                director->ResetToNextM1();
            }
        }
    };
    runChunks(200);  // every power used at least once
    const std::size_t objects = world.scene().objectCount();
    const std::size_t components = world.scene().liveComponents().size();
    const int start = director->GetCurrentIndex();
    runChunks(150);
    // Shows that the second stretch really covered its 150 chunks; had the loop run into its frame
    // limit, equal counts would prove little.
    EXPECT_GE(director->GetCurrentIndex(), start + 150);
    EXPECT_EQ(world.scene().objectCount(), objects);
    EXPECT_EQ(world.scene().liveComponents().size(), components);
    platform::Prefabs::Clear();
    platform::Time::SetFixedDeltaTime(platform::Time::kDefaultFixedDeltaTime);
}
