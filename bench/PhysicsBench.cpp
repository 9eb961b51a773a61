// Cost of one physics step with 500 colliders, most of them parked at the
// hidden position as pooled track objects, some laid along a track, and 20
// kinematic bodies moving through them; and of one ray cast among them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Layers.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"

using namespace pimo::platform;

namespace {

// Parked chunks and obstacles all share this one point, so they lie on top of one another, far
// below the bodies, which travel at y = 0.2.
const Vector3 kHidden{0, -10000, 0};
constexpr float kChunkLength = 40.0f;
// Chunks from this index on are parked. Times kChunkLength it also gives the 400 units after which
// MoveBodies wraps.
constexpr int kTrackChunks = 10;

// Answers both entry callbacks with a bare increment, so handling a contact adds next to nothing
// to the step being timed.
class Counter final : public Component {
public:
    PIMO_COMPONENT(Counter)
    int contacts = 0;
    void OnTriggerEnter(Collider&) override { ++contacts; }
    void OnCollisionEnter(const Collision&) override { ++contacts; }
};

// A chunk: three lane slabs, two ramps, an entry trigger, two walls, a lane
// lock and a door trigger (10 colliders) under one root.
void MakeChunk(Scene& scene, const Vector3& at) {
    GameObject& root = scene.CreateObject("Chunk");
    root.transform().SetPosition(at);
    // Places each part relative to the root, so one root position lays or parks the whole chunk.
    auto part = [&](const char* name, int layer, const Vector3& local, const Vector3& size, bool trigger) {
        GameObject& go = scene.CreateObject(name, &root.transform());
        go.SetLayer(layer);
        go.transform().SetLocalPosition(local);
        go.AddComponent<BoxCollider>(size).SetIsTrigger(trigger);
    };
    // Slabs centred at x = -2.8, 0 and 2.8, each 2.8 wide, meet edge to edge from -4.2 to 4.2.
    // Centred at half the length, they run from z = 0 to 40 and join the next chunk's. Their top
    // is at -0.3 + 0.5 = 0.2.
    for (int lane = -1; lane <= 1; ++lane)
        part("Lane", Layers::Lane, {lane * 2.8f, -0.3f, kChunkLength / 2}, {2.8f, 1, kChunkLength}, false);
    // The ramps stand in the outer lanes only, which leaves the middle lane's slab bare for the
    // landing ray.
    part("Ramp", Layers::Ramp, {2.8f, 0.5f, 10}, {2.8f, 0.2f, 6}, false);
    part("Ramp", Layers::Ramp, {-2.8f, 0.5f, 30}, {2.8f, 0.2f, 6}, false);
    part("EntryPoint", Layers::EntryPoint, {0, 5, 0}, {8, 14, 0.5f}, true);
    part("Wall", Layers::SideRamp, {-4.6f, 1, 20}, {0.4f, 2, kChunkLength}, false);
    part("Wall", Layers::SideRamp, {4.6f, 1, 20}, {0.4f, 2, kChunkLength}, false);
    part("LaneLock", Layers::ControlScheme, {0, 2, 15}, {8, 4, 0.5f}, true);
    part("Door", 0, {0, 2, 38}, {8, 4, 0.5f}, true);
}

// An obstacle: a solid box and nothing else, as a child of its root.
void MakeObstacle(Scene& scene, const Vector3& at) {
    GameObject& root = scene.CreateObject("Obstacle");
    root.transform().SetPosition(at);
    GameObject& solid = scene.CreateObject("Solid", &root.transform());
    // Raised by half its height, the box spans y = 0 to 2 above the root.
    solid.transform().SetLocalPosition({0, 1, 0});
    solid.AddComponent<BoxCollider>(Vector3(2.4f, 2, 1));
}

struct Track {
    Engine engine;
    // Borrowed pointers: the objects belong to the engine's scene, so they must not be used once
    // the engine is gone.
    std::vector<Transform*> bodies;

    Track() {
        Scene& scene = engine.scene();
        for (int c = 0; c < 38; ++c)  // 380 colliders, 280 of them parked
            MakeChunk(scene, c < kTrackChunks ? Vector3(0, 0, c * kChunkLength) : kHidden);
        for (int o = 0; o < 100; ++o)  // 100 colliders, 80 of them parked
            MakeObstacle(scene, o < 20 ? Vector3((o % 3 - 1) * 2.8f, 0, 15.0f + o * 19.0f) : kHidden);
        for (int b = 0; b < 20; ++b) {  // 20 kinematic bodies, one collider each
            GameObject& body = scene.CreateObject("Body");
            body.AddComponent<Rigidbody>().SetIsKinematic(true);
            // Boxes and spheres alternate so that both shapes are tested; the centre offsets put
            // the bottom of either at the body's origin.
            if (b % 2)
                body.AddComponent<BoxCollider>(Vector3(1, 2, 1), Vector3(0, 1, 0));
            else
                body.AddComponent<SphereCollider>(0.6f, Vector3(0, 0.6f, 0));
            body.AddComponent<Counter>();
            // Starts each body on the slab tops, 15 units behind the obstacle of the same number
            // in the same lane: body 1 at z = 19, obstacle 1 at z = 34. At 0.35 a step it gets
            // there in about 40 steps.
            body.transform().SetPosition({(b % 3 - 1) * 2.8f, 0.2f, b * 19.0f});
            bodies.push_back(&body.transform());
        }
    }
    void MoveBodies() {
        const float end = kTrackChunks * kChunkLength;
        for (Transform* t : bodies) {
            Vector3 p = t->localPosition();
            p.z += 0.35f;
            // Subtracts the length instead of resetting to zero, so the bodies keep their spacing:
            // 400.25 becomes 0.25.
            if (p.z > end) p.z -= end;
            t->SetLocalPosition(p);
        }
    }
};

void BM_PhysicsStep500Colliders20Bodies(benchmark::State& state) {
    Track track;
    PhysicsWorld& world = PhysicsWorld::Instance();
    // Ten untimed steps first, so work done only in the earliest steps stays out of the result.
    for (int i = 0; i < 10; ++i) {
        track.MoveBodies();
        world.OnPhysicsStep();
    }
    for (auto _ : state) {
        // The moves are part of the measured time. The step is called directly, without an engine
        // tick, so no other frame work is included.
        track.MoveBodies();
        world.OnPhysicsStep();
    }
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    state.counters["contacts"] = static_cast<double>(world.contactCount());
}
BENCHMARK(BM_PhysicsStep500Colliders20Bodies)->Unit(benchmark::kMicrosecond);

void BM_LandingRayAmong500Colliders(benchmark::State& state) {
    Track track;
    RaycastHit hit;
    const LayerMask laneAndRamp(6144);
    bool found = false;
    for (auto _ : state) {
        // Falls down the middle lane, 17 units into the second chunk: from y = 1.2 it meets the
        // slab top at 0.2 after 1.0, within its reach of 1.05.
        found = Physics::Raycast({0, 1.2f, 57}, {0, -1, 0}, 1.05f, laneAndRamp, hit);
        benchmark::DoNotOptimize(found);
    }
    // Nothing moves between casts, so the last result stands for them all; a miss would have timed
    // a different case.
    if (!found) state.SkipWithError("the landing ray found no ground");
}
BENCHMARK(BM_LandingRayAmong500Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
