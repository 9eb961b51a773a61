/*
 * Runs a boss fight as a chain of coroutine steps: SpawnBoss creates the boss and its holder
 * object, pools the obstacles under that holder, plays the entry and then starts the battle. The
 * pattern model names obstacle kinds, GetObjectsToPool turns each kind into a list of templates,
 * and FreeOfKind later picks a free pooled copy from that list. Boss and holder are held through
 * weak references, because either can be destroyed while a routine waits. A failed spawn and a won
 * fight both end in OnBossDefeated.
 */
#include "run/BossSystem.hpp"

#include <algorithm>
#include <cmath>

#include "core/GameConfigs.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IEffectPoolManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Identifiers.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Random.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "run/BossCharacter.hpp"
#include "run/GameplayManager.hpp"
#include "run/IBossObstacle.hpp"
#include "track/ITrackObject.hpp"
#include "track/ITreadmillManager.hpp"
#include "track/ObstacleRocketObject.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

namespace {

// Compares each axis with a tolerance of 0.01, so an object 0.005 off HIDDEN still counts as
// parked and one 0.02 off does not.
bool IsParked(const Vector3& position) {
    const Vector3 d = position - GameConfigs::HIDDEN;
    return std::abs(d.x) < 0.01f && std::abs(d.y) < 0.01f && std::abs(d.z) < 0.01f;
}

// The stage music of an area by its name; empty for an area without one.
std::string StageMusic(std::string_view area, bool xmas) {
    // The xmas flag changes the track of this area alone.
    if (area == "AmbrelTown") return xmas ? "Sound/BGM/stage_ambrel_christmas" : "Sound/BGM/stage_ambrel";
    if (area == "Brackel Cave") return "Sound/BGM/stage_brackel";
    if (area == "Sewer") return "Sound/BGM/stage_sewer";
    if (area == "QuillonHouse") return "Sound/BGM/stage_quillon";
    // An empty name tells OnBossDefeated to leave the music that is playing.
    return {};
}

}  // namespace

BossSystem::BossSystem(GameplayManager& gameplayManager)
    : m_gameplay(gameplayManager), m_particlePool(gameplayManager.particlePool()) {
    SetTreadmillManager(gameplayManager.treadmillManager());
}

// The pooling routine runs on the run controller's component, so it would outlive this object and
// go on using its members if it were not stopped here.
BossSystem::~BossSystem() {
    if (m_poolRoutine.IsRunning()) m_gameplay.StopRoutine(m_poolRoutine);
}

IBossCharacter* BossSystem::GetBossCharacter() const { return m_bossCharacter.get(); }

ICharacterControl* BossSystem::GetCharacterControl() const { return m_gameplay.characterControl(); }

bool BossSystem::playerIsRunning() const { return m_gameplay.isRunning; }

// Without a hero the middle lane is reported, so callers get a usable lane at any time.
PlayerLanePosition BossSystem::GetPlayerLanePosition() const {
    const ICharacterControl* hero = GetCharacterControl();
    return hero ? hero->lanePosition() : PlayerLanePosition::Mid;
}

void BossSystem::GetCoinReward(int coin) { m_gameplay.PickUpCoin(coin); }

void BossSystem::PlaySound(std::string_view sound) { m_gameplay.PlayGameplaySound(sound, false); }

void BossSystem::CheckAssetBundle() {
    // Content bundles carry data, not templates, so the boss always comes built in.
    m_bossAsset = nullptr;
}

// --- the spawn sequence ---

Routine BossSystem::SpawnBoss(std::string name) {
    // The name is taken by value because the coroutine frame must own it across the waits below.
    CheckAssetBundle();
    BossCharacter* boss = SpawnBossCharacter(name);
    if (boss) boss->SetGameplayManager(&m_gameplay);
    co_await platform::NextFrame();
    std::optional<BossModel> model = boss ? GetBossModel(name) : std::nullopt;
    // A missing boss or pattern ends through the normal defeat path, which puts the track and the
    // run back in order instead of leaving them waiting for a fight.
    if (!boss || !model) {
        platform::Log::Warning("Boss " + name + " cannot fight; the run goes on without it");
        OnBossDefeated();
        co_return;
    }
    // The model has to sit in the member before SetSystem, since the boss receives a pointer to
    // it, and before pooling, which reads its obstacle kinds.
    m_bossModel = std::move(*model);
    // Starting life is the d of the last entry of b, so b must hold at least one entry by now.
    m_bossModel.SetLife(m_bossModel.b.back().d);
    boss->SetMaxBossLife(m_bossModel.Life());
    boss->SetSystem(this, &m_bossModel);
    m_holder = &m_gameplay.gameObject().scene()->CreateObject(kHolderName);
    co_await platform::WaitForSeconds(0.2);

    // Looked up again through the weak reference, since the holder may have been destroyed during
    // the wait.
    if (platform::GameObject* holder = m_holder.get())
        m_poolRoutine =
            m_gameplay.StartRoutine(PoolTrackObject(m_poolArea, holder->transform(), kPoolSliceTicks, kPoolSlicePause));
    // The raw pointer says nothing about whether the boss still lives after a wait, so the weak
    // reference is tested before it is used again.
    if (!m_bossCharacter) co_return;
    boss->transform().SetLocalPosition(Vector3(0.0f, 0.0f, kBossDistance));
    boss->PlayEntryAnimation();
    OnBossEntry.Raise(this);
    PlaySound("boss_encounter");
    // Read before the waits so that the boss need not be touched between them. An entry of 3 s
    // gives the appear sound at 1.5 s and OnBossReady at 3 s.
    const double half = boss->EntryAnimationDuration() / 2.0;
    co_await platform::WaitForSeconds(half);
    m_gameplay.PlayGameplaySound("boss_appear", false);
    co_await platform::WaitForSeconds(half);
    OnBossReady.Raise(this);
    // Starting earlier could let the boss ask for obstacles that have no pooled copy yet.
    co_await platform::WaitWhile([this] { return IsPooling(); });
    if (!m_bossCharacter) co_return;
    boss->StartBossBattle();
    m_bossActive = true;
}

// The boss becomes a child of the hero's node, so a hero is required before anything is
// instantiated. m_bossCharacter is set only on success.
BossCharacter* BossSystem::SpawnBossCharacter(const std::string& name) {
    m_loadFromAsset = false;
    const std::string path = "Prefab/Character/" + name + "/" + name;
    ICharacterControl* hero = GetCharacterControl();
    if (!hero) {
        platform::Log::Warning("No hero to carry boss " + name);
        return nullptr;
    }
    if (!platform::Prefabs::Has(path)) {
        platform::Log::Warning("No boss template " + path);
        return nullptr;
    }
    platform::GameObject* object = platform::Prefabs::Instantiate(path, &hero->transform());
    BossCharacter* boss = object ? object->GetComponent<BossCharacter>() : nullptr;
    if (!boss) {
        platform::Log::Warning("Boss template " + path + " has no boss behaviour");
        // Removes the instance at once, or it would stay attached to the hero with nothing
        // controlling it.
        if (object) object->scene()->Destroy(*object);
        return nullptr;
    }
    m_bossCharacter = boss;
    return boss;
}

std::optional<BossModel> BossSystem::GetBossModel(const std::string& name) {
    const std::string path = "Prefab/Character/" + name + "/Boss";
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text) {
        platform::Log::Warning("No boss pattern file " + path);
        return std::nullopt;
    }
    return BossModel::Parse(*text, path);
}

// --- pools ---

std::string BossSystem::ObstaclePath(const std::string& templateName) const {
    return "Prefab/Character/" + m_bossModel.name + "/Obstacle/" + templateName;
}

// Besides returning the pool list it rebuilds m_bossObstacles, which FreeOfKind depends on. With
// kind A using x and y and kind B using y, the map holds A: x, y and B: y, while the list holds x
// and y once, at 10 copies each.
ATrackManager::PoolList BossSystem::GetObjectsToPool(const AreaData& /*data*/) {
    m_bossObstacles.clear();
    PoolList list;
    for (const BossObstaclePool& kind : m_bossModel.o) {
        std::vector<std::string>& templates = m_bossObstacles[kind.c];
        for (const std::string& t : kind.l) {
            templates.push_back(t);
            std::string path = ObstaclePath(t);
            // A template shared by two kinds is pooled once.
            if (std::none_of(list.begin(), list.end(), [&](const auto& entry) { return entry.first == path; }))
                list.emplace_back(std::move(path), kCopiesPerTemplate);
        }
    }
    return list;
}

// Counts 3 per template of each kind, and a shared template counts once for every kind that lists
// it: kinds with 2 and 1 templates give 9.
Routine BossSystem::AddPoolSize(const AreaData& /*data*/) {
    int size = 0;
    for (const BossObstaclePool& kind : m_bossModel.o) size += 3 * static_cast<int>(kind.l.size());
    SetPoolSize(size);
    co_return;
}

// Course rows place nothing here; obstacles come into play through SpawnBossObstacle and
// GetUnusedBossObstacle.
Routine BossSystem::SpawnTrackObjects(const AreaData&, const GridCourseScriptable&, int, Vector3, Compass) { co_return; }

// Draws one template of the kind at random, then takes its first copy that is not spawned. The
// other templates are not tried, so nullptr means the drawn one has no free copy, or that the kind
// is unknown or empty.
ITrackObject* BossSystem::FreeOfKind(std::string_view name) {
    auto kind = m_bossObstacles.find(std::string(name));
    if (kind == m_bossObstacles.end() || kind->second.empty()) {
        PimoDebugger::PrintError(std::string(name) + " is not found in dictionary");
        return nullptr;
    }
    const std::vector<std::string>& templates = kind->second;
    const std::string& chosen = templates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(templates.size())))];
    if (const std::vector<ITrackObject*>* pool = Pool(chosen))
        for (ITrackObject* obj : *pool)
            if (!obj->Spawned()) return obj;
    PimoDebugger::PrintError("There is no free " + std::string(name) + " in pool!");
    return nullptr;
}

// Boss position, rotation and place are set before Spawn, so the obstacle has them all when it
// comes into play. Without a free copy nothing happens.
Routine BossSystem::SpawnBossObstacle(std::string name, Vector3 bossPosition, Vector3 position, int turn) {
    ITrackObject* obj = FreeOfKind(name);
    if (!obj) co_return;
    if (auto* thrown = dynamic_cast<IBossObstacle*>(obj)) thrown->SetBossPosition(bossPosition);
    ITreadmillManager* track = GetTreadMillManager();
    SetBossObstacleRotation(*obj, track ? track->GetCurrentDirection() : Compass::North);
    obj->SetPosition(position, turn);
    obj->Spawn();
    AddActive(*obj);
}

// The copy is already spawned and active on return, so the caller has to set its position and
// rotation itself.
ITrackObject* BossSystem::GetUnusedBossObstacle(std::string_view name) {
    ITrackObject* obj = FreeOfKind(name);
    if (!obj) return nullptr;
    AddActive(*obj);
    obj->Spawn();
    return obj;
}

void BossSystem::SetBossObstacleRotation(ITrackObject& obj, Compass dir) {
    switch (dir) {
        case Compass::North: obj.SetRotation(NORTH); break;
        case Compass::East: obj.SetRotation(EAST); break;
        case Compass::South: obj.SetRotation(SOUTH); break;
        case Compass::West: obj.SetRotation(WEST); break;
    }
}

void BossSystem::CleanTrackObject(int currentIndex) {
    for (ITrackObject* obj : activeObjects())
        if (obj->IsInvalid(currentIndex)) DeactivateTrackObject(*obj);
    DropFreeObjects();
}

// Moves objects to HIDDEN, the spot IsParked tests, so a later ClearBossObstacle makes no smoke
// for them.
void BossSystem::ForceClearAllObject() {
    for (ITrackObject* obj : activeObjects()) {
        obj->SetPosition(GameConfigs::HIDDEN, 0);
        obj->Despawn();
    }
    DropFreeObjects();
}

// --- crashes and revives ---

void BossSystem::OnPlayerHitObstacle() { ForceClearAllObject(); }

// The battle is started anew on a cleared track, except for a boss that reports HasEscape2.
void BossSystem::OnPlayerRevive() {
    ForceClearAllObject();
    if (BossCharacter* boss = m_bossCharacter.get(); boss && !boss->HasEscape2()) boss->StartBossBattle();
}

// --- the end ---

void BossSystem::ClearBossObstacle() {
    // Only adds smoke and removes no obstacle, so it must run while the holder still exists.
    platform::GameObject* holder = m_holder.get();
    if (!holder) return;
    platform::Transform& root = holder->transform();
    for (int i = 0; i < root.childCount(); ++i) {
        platform::Transform* child = root.GetChild(i);
        if (!child || IsParked(child->position())) continue;
        Vector3 at = child->localPosition();
        if (child->gameObject().GetComponent<ObstacleRocketObject>() && child->childCount() > 0) {
            // The flying body leaves its root for the puff.
            platform::Transform* body = child->GetChild(0);
            // Reparenting keeps the world position, which makes the body's local position relative
            // to the holder, like that of the other obstacles.
            body->SetParent(&root, true);
            at = body->localPosition();
        }
        if (m_particlePool)
            m_particlePool->GetObject(Identifiers::PowerUpSmokePoolIdentifierHash, at, platform::kIdentity, true, 1.0f);
    }
}

void BossSystem::DestroyObstacleHolder() {
    if (platform::GameObject* holder = m_holder.get()) holder->scene()->Destroy(*holder);
    m_holder.Reset();
}

// Smoke needs the obstacles in place, and pooling must stop before the holder it fills is
// destroyed. The boss stays and the fight is not marked as ended.
void BossSystem::ForceDeleteAllObject() {
    ClearBossObstacle();
    if (m_poolRoutine.IsRunning()) m_gameplay.StopRoutine(m_poolRoutine);
    DestroyObstacleHolder();
}

void BossSystem::OnBossDefeated() {
    if (m_ended) return;
    // Set before any other work, so a call that comes back here during the teardown returns at
    // once.
    m_ended = true;
    if (m_poolRoutine.IsRunning()) m_gameplay.StopRoutine(m_poolRoutine);
    if (BossCharacter* boss = m_bossCharacter.get()) boss->gameObject().scene()->Destroy(boss->gameObject());
    if (ITreadmillManager* track = GetTreadMillManager()) track->ResetToNextM1();
    ClearBossObstacle();
    DestroyObstacleHolder();
    m_gameplay.OnBossDefeated();
    IMainGameManager* game = m_gameplay.mainGameManager();
    // The area is read after the track reset, so the music follows the area that is current from
    // then on.
    const ITreadmillManager* track = GetTreadMillManager();
    const AreaData* area = track ? track->CurrentAreaData() : nullptr;
    if (game && area) {
        const std::string music = StageMusic(area->name, game->xmas_bgm());
        if (!music.empty()) game->PlayBGM(music, true, 1.0f);
    }
    m_bossActive = false;
}

}  // namespace pimo
