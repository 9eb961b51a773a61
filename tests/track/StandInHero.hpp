#pragma once
// A stand-in hero for track tests: a kinematic body with the lane trigger,
// walked in the physics step along the path curves that its lane trigger
// queues as it enters chunks (straight ahead when the queue is dry, as at the
// start of a run). At a junction it takes the normal path, or the alternate
// one when asked and a route is laid, unless the trigger of one of its paths
// was touched at the fork.
#include <array>
#include <string_view>
#include <vector>

#include "hero/EntryPointCollider.hpp"
#include "hero/ICharacterCollision.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/Scene.hpp"
#include "track/BezierCurve.hpp"
#include "track/ChunkLeftRightObject.hpp"
#include "track/ChunkObject.hpp"
#include "track/ITreadmillManager.hpp"
#include "track/WorldManager.hpp"

namespace pimo::test {

// What the stand-in's lane trigger reports to: while running, each entry
// records the chunk, queues its curve and tells the track director.
class StandInControl final : public ICharacterCollision {
public:
    void OnRampAscend(float) override {}
    void OnHitObstacle(ObstacleTag*, const platform::Vector3&, std::string_view) override {}
    void OnHitTrap(TrapAnim) override {}
    void OnHitSideRamp(const platform::Vector3&) override {}
    void EnterChunk(IChunkObject* chunk) override {
        if (!isRunning || !chunk) return;
        // A junction's path is entered through its trigger at the fork.
        const platform::Transform* parent = dynamic_cast<platform::Component&>(*chunk).transform().parent();
        if (junctionsTaken && parent && parent->gameObject().GetComponent<ChunkLeftRightObject>()) ++*junctionsTaken;
        currentChunk = chunk;
        if (BezierCurve* curve = chunk->GetPathCurve()) pathCurves.push_back(curve);
        if (treadmillManager) treadmillManager->EnterChunk(chunk);
    }
    ControlScheme controlScheme() const override { return scheme; }
    void SetControlScheme(ControlScheme s) override { scheme = s; }
    void SetTreadmillManager(ITreadmillManager* tm) { treadmillManager = tm; }
    // The oldest queued curve, taken off the queue; nullptr when none.
    BezierCurve* PopPathCurve() {
        if (pathCurves.empty()) return nullptr;
        BezierCurve* curve = pathCurves.front();
        pathCurves.erase(pathCurves.begin());
        return curve;
    }

    bool isRunning = false;
    int* junctionsTaken = nullptr;  // the walker's count
    ITreadmillManager* treadmillManager = nullptr;
    IChunkObject* currentChunk = nullptr;
    std::vector<BezierCurve*> pathCurves;
    ControlScheme scheme = ControlScheme::Normal;
};

class StandInHero final : public platform::Component {
public:
    PIMO_COMPONENT(StandInHero)

    // Builds the hero: controller, kinematic body and the lane trigger below it.
    static StandInHero& Create(platform::Scene& scene, WorldManager& director) {
        platform::GameObject& hero = scene.CreateObject("StandInHero");
        auto& walker = hero.AddComponent<StandInHero>();
        StandInControl& control = walker.m_control;
        control.pathCurves.reserve(16);
        control.SetTreadmillManager(&director);
        control.isRunning = true;
        control.junctionsTaken = &walker.junctionsTaken;
        hero.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
        platform::GameObject& lane = scene.CreateObject("LaneTrigger", &hero.transform());
        lane.AddComponent<platform::BoxCollider>(platform::Vector3(1.0f, 2.0f, 1.0f), platform::Vector3(0.0f, 1.0f, 0.0f))
            .SetIsTrigger(true);
        lane.AddComponent<EntryPointCollider>().SetCharacterCollision(&control);
        walker.control = &control;
        walker.director = &director;
        return walker;
    }

    void FixedUpdate() override { Advance(speed * platform::Time::fixedDeltaTime()); }

    float speed = 60.0f;         // world units per second
    bool takeAlternate = false;  // at junctions with a laid route
    StandInControl* control = nullptr;  // m_control
    WorldManager* director = nullptr;
    int junctionsTaken = 0;

private:
    void Advance(float distance) {
        if (!m_started) {
            m_pathPos = transform().position();
            m_started = true;
        }
        platform::Vector3 position = m_pathPos;
        for (int guard = 0; distance > 1e-6f && guard < 16; ++guard) {
            if (!m_curve && !TakeNextCurve(position)) {
                position += m_direction * distance;
                break;
            }
            const platform::Vector3 to = m_points[m_next];
            const float left = platform::Distance(position, to);
            if (left > distance) {
                position += (to - position) * (distance / left);
                break;
            }
            distance -= left;
            position = to;
            if (++m_next >= m_count) m_curve = nullptr;  // off the curve's end: straight on
        }
        const platform::Vector3 step = position - m_pathPos;
        if (platform::Dot(step, step) > 1e-12f) m_heading = platform::Normalized(step);
        m_pathPos = position;
        // On a junction's stem the hero keeps to the left lane when he means to take
        // the alternate path (its entry trigger lies across that lane), else the middle.
        auto* junction = dynamic_cast<ChunkLeftRightObject*>(control->currentChunk);
        const bool left = takeAlternate && junction && director->alternateRoot() == junction->alternatePath;
        const platform::Vector3 right(m_heading.z, 0.0f, -m_heading.x);
        transform().SetPosition(position + right * (left ? -2.8f : 0.0f));
    }

    // Starts on the next queued curve (or a junction path); false when none.
    bool TakeNextCurve(const platform::Vector3& position) {
        BezierCurve* curve = control->PopPathCurve();
        while (curve && curve == m_last) curve = control->PopPathCurve();
        if (!curve) curve = JunctionPath();
        if (!curve || curve->points.size() < 2) return false;
        m_curve = m_last = curve;
        m_count = 0;
        for (const BezierPoint& p : curve->points)
            if (m_count < static_cast<int>(m_points.size()))
                m_points[m_count++] = curve->transform().TransformPoint(p.localPosition);
        // Go on from the nearest point of the curve ahead of us.
        m_next = 1;
        while (m_next + 1 < m_count &&
               platform::Distance(position, m_points[m_next]) > platform::Distance(m_points[m_next - 1], m_points[m_next]))
            ++m_next;
        m_direction = platform::Normalized(m_points[m_count - 1] - m_points[m_count - 2]);
        return true;
    }

    BezierCurve* JunctionPath() {
        auto* junction = dynamic_cast<ChunkLeftRightObject*>(control->currentChunk);
        // Pooled junctions come back: one choice per placement.
        if (!junction || (junction == m_junction && junction->SpawnIndex() == m_junctionIndex)) return nullptr;
        m_junction = junction;
        m_junctionIndex = junction->SpawnIndex();
        ++junctionsTaken;
        const bool alternate = takeAlternate && director->alternateRoot() == junction->alternatePath;
        return (alternate ? junction->alternatePath : junction->normalPath)->GetPathCurve();
    }

    platform::Vector3 m_pathPos{0.0f};  // on the path, before the lane offset
    platform::Vector3 m_heading{0.0f, 0.0f, 1.0f};
    bool m_started = false;
    std::array<platform::Vector3, 8> m_points{};
    int m_count = 0;
    int m_next = 0;
    BezierCurve* m_curve = nullptr;  // being walked
    BezierCurve* m_last = nullptr;   // walked last (queued again when its trigger is touched)
    const ChunkLeftRightObject* m_junction = nullptr;  // the junction chosen at last
    int m_junctionIndex = -1;
    platform::Vector3 m_direction{0.0f, 0.0f, 1.0f};
    StandInControl m_control;
};

}  // namespace pimo::test
