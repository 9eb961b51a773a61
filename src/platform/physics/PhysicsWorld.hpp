#pragma once
// The physics of the running engine (the one process-wide instance): knows
// every enabled collider and body, moves dynamic bodies and runs the contact
// pass in each physics step, and answers ray casts on the current transforms.
//
// Contact pass: pairs in which at least one collider is on or under a body
// are tested (colliders of one body never pair, and the layer matrix can rule
// pairs out). A pair that begins to overlap raises OnTriggerEnter (when either
// is a trigger) or OnCollisionEnter (both solid) once; it must separate before
// it raises another. Disabling a collider, deactivating its object or moving
// it apart all count as separation, and a trigger pair that separates raises
// OnTriggerExit. Callbacks go to the enabled components of each collider's
// object, then of its body's object when that is another one, ordered by the
// colliders' registration order, exits before enters. An object that has
// just become inactive hears no exit, and a collider that was destroyed
// raises none (there is nothing left to pass). Parking at the hidden
// position and placing again with no physics step in between is not seen.
//
// Dynamic (non-kinematic) bodies only follow velocity and gravity: nothing
// stops them at a floor, unless a step solver (BallBowl) holds them after
// they move.
#include <cstdint>
#include <vector>

#include "platform/engine/EngineSystem.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/LayerCollisionMatrix.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/physics/SpatialGrid.hpp"
#include "platform/physics/WorldShape.hpp"
#include "platform/scene/Weak.hpp"

namespace pimo::platform {

class Collider;
class Component;
class Engine;
class GameObject;
class Rigidbody;

// Runs in each physics step after the bodies moved and before the contact pass.
class StepSolver {
public:
    virtual ~StepSolver() = default;
    virtual void SolveStep(float step) = 0;
};

class PhysicsWorld final : public EngineSystem {
public:
    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    // The single instance; it joins the running engine when first needed
    // and forgets it when the engine shuts down.
    static PhysicsWorld& Instance();

    // Called as colliders are made (pooled ones included) and destroyed: the
    // registry and the contact pass's lists keep room for every collider
    // there is, so enabling one in a frame allocates nothing.
    void ColliderMade();
    void ColliderGone();
    // Called by the components as they are enabled and disabled.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(StepSolver& solver);
    void Unregister(StepSolver& solver);

    // Settings; both return to their defaults when the engine shuts down.
    const Vector3& gravity() const { return m_gravity; }
    void SetGravity(const Vector3& gravity);
    const LayerCollisionMatrix& layerCollisions() const { return m_layers; }
    void SetLayersCollide(int a, int b, bool collide);

    // Nearest hit; `direction` need not be unit. Triggers are hit; a ray that
    // starts inside a collider misses it.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                 RaycastHit* hit) const;
    // Every collider the ray meets, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       LayerMask mask) const;

    // One physics step: dynamic bodies move, then the contact pass.
    void OnPhysicsStep() override;
    void OnEngineShutdown() override;

    std::size_t colliderCount() const { return m_colliders.size(); }
    std::size_t bodyCount() const { return m_bodies.size(); }
    // Pairs in contact after the last pass.
    std::size_t contactCount() const { return m_contacts.size(); }

private:
    enum class EventKind { TriggerExit, TriggerEnter, CollisionEnter };

    struct Contact {
        std::uint64_t serialA = 0;  // serialA < serialB
        std::uint64_t serialB = 0;
        Weak<Collider> a;
        Weak<Collider> b;
        Weak<Rigidbody> bodyA;
        Weak<Rigidbody> bodyB;
        std::uint32_t generationA = 0;
        std::uint32_t generationB = 0;
        bool trigger = false;
    };
    struct Event {
        EventKind kind;
        Weak<Collider> a;
        Weak<Collider> b;
        Weak<Rigidbody> bodyA;
        Weak<Rigidbody> bodyB;
        Collision forA;  // solid contacts only
        Collision forB;
    };
    struct Pair {
        std::uint64_t serialA;
        std::uint64_t serialB;
        std::uint32_t a;  // indices into this pass's arrays
        std::uint32_t b;
    };

    PhysicsWorld() = default;
    void EnsureAttached();
    void MakeRoom(std::size_t colliders);
    void MoveBodies();
    void ContactPass();
    void AssignBodies(GameObject& object, Rigidbody* body);
    void FindPairs();
    Contact MakeContact(const Pair& pair) const;
    void AddEnter(const Pair& pair, const Contact& contact);
    void AddExit(const Contact& old);
    void Deliver(const Event& event) const;

    Engine* m_engine = nullptr;
    Vector3 m_gravity = kDefaultGravity;
    LayerCollisionMatrix m_layers;
    std::uint64_t m_nextSerial = 0;
    std::size_t m_collidersMade = 0;  // colliders that exist, enabled or not
    std::size_t m_room = 0;           // colliders the lists have room for

    std::vector<Collider*> m_colliders;  // unordered; each knows its slot
    std::vector<Rigidbody*> m_bodies;    // by serial
    std::vector<Contact> m_contacts;     // by serial pair
    std::vector<StepSolver*> m_solvers;  // in registration order

    // Scratch of one contact pass, kept to reuse the memory.
    std::vector<WorldShape> m_shapes;
    std::vector<Bounds> m_bounds;
    std::vector<int> m_layerOf;
    std::vector<Rigidbody*> m_bodyOf;
    std::vector<std::uint32_t> m_seen;
    std::uint32_t m_seenStamp = 0;
    std::vector<std::uint32_t> m_moving;
    std::vector<Pair> m_pairs;
    std::vector<Contact> m_nextContacts;
    std::vector<Event> m_exits;
    std::vector<Event> m_enters;
    std::vector<Rigidbody*> m_bodyScratch;             // the bodies moved in this step
    mutable std::vector<Weak<Component>> m_receivers;  // receivers of one delivered event
    SpatialGrid m_grid;
};

}  // namespace pimo::platform
