/*
 * Holds the enabled colliders and bodies, answers ray casts over them and reports contacts. Each
 * step moves the bodies, lets the solvers correct them, then finds the overlapping pairs and
 * compares them with the last pass to raise enter and exit events. The per-collider arrays share
 * the index of m_colliders and are refilled in each contact pass, because slots shift when
 * colliders leave. Serials do not shift, so they identify pairs from one pass to the next.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

namespace {

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Writes the unit direction only on success. An infinite maxDistance passes, while NaN and
// negative ones fail.
bool ValidRay(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& unit) {
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance) || maxDistance < 0.0f) return false;
    const float len2 = glm::dot(direction, direction);
    if (!(len2 > 0.0f)) return false;
    unit = direction / std::sqrt(len2);
    return true;
}

Vector3 VelocityOf(Rigidbody* body) { return body ? body->velocity() : Vector3(0.0f); }

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed, so components torn down late can still unregister.
    static PhysicsWorld* const world = new PhysicsWorld();
    return *world;
}

// Follows the current engine and is called by each registration and setting change. With no engine
// running the world belongs to none, but registrations are still accepted.
void PhysicsWorld::EnsureAttached() {
    Engine* current = Engine::TryCurrent();
    if (current == m_engine) return;
    if (m_engine) m_engine->RemoveSystem(*this);  // still alive: its shutdown would have cleared it
    m_engine = current;
    if (m_engine) m_engine->AddSystem(*this);
}

void PhysicsWorld::OnEngineShutdown() {
    m_engine = nullptr;
    // The marks on the components are cleared along with the lists, so a component disabled after
    // the shutdown counts as absent and its Unregister returns at once. Serials stay, which keeps
    // the order if it registers again.
    for (Collider* collider : m_colliders) collider->m_slot = -1;
    for (Rigidbody* body : m_bodies) body->m_registered = false;
    m_colliders.clear();
    m_bodies.clear();
    m_contacts.clear();
    m_solvers.clear();
    m_gravity = kDefaultGravity;
    m_layers.Reset();
}

// --- registry ---

void PhysicsWorld::ColliderMade() {
    // Room follows the colliders that exist, not those enabled, so that enabling a parked collider
    // need not allocate. With a room of 64, the 65th collider raises it to 130.
    if (++m_collidersMade <= m_room) return;
    m_room = std::max<std::size_t>(64, 2 * m_collidersMade);
    MakeRoom(m_room);
}

void PhysicsWorld::ColliderGone() {
    if (m_collidersMade > 0) --m_collidersMade;
}

// Pairs, contacts and events can outnumber the colliders, so for those lists this is a starting
// size and not a limit.
void PhysicsWorld::MakeRoom(std::size_t colliders) {
    m_colliders.reserve(colliders);
    m_shapes.reserve(colliders);
    m_bounds.reserve(colliders);
    m_layerOf.reserve(colliders);
    m_bodyOf.reserve(colliders);
    m_seen.reserve(colliders);
    m_moving.reserve(colliders);
    m_pairs.reserve(colliders);
    m_contacts.reserve(colliders);
    m_nextContacts.reserve(colliders);
    m_exits.reserve(colliders);
    m_enters.reserve(colliders);
    m_grid.Reserve(colliders);
}

void PhysicsWorld::Register(Collider& collider) {
    EnsureAttached();
    if (collider.m_slot >= 0) return;
    // The serial is given once and kept through later disabling, so tie breaks and event order do
    // not depend on when a collider was last enabled.
    if (collider.m_serial == 0) collider.m_serial = ++m_nextSerial;
    // Lets ContactPass notice a collider that was disabled and enabled again between two passes.
    ++collider.m_generation;
    collider.m_slot = static_cast<std::int64_t>(m_colliders.size());
    m_colliders.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    const std::int64_t slot = collider.m_slot;
    if (slot < 0 || slot >= static_cast<std::int64_t>(m_colliders.size()) || m_colliders[slot] != &collider) return;
    Collider* last = m_colliders.back();
    // The last entry fills the gap, which avoids shifting the rest but changes the list's order.
    // If the collider is itself the last one, the next line writes its own slot back, so the -1
    // must be set after that.
    m_colliders[slot] = last;
    last->m_slot = slot;
    m_colliders.pop_back();
    collider.m_slot = -1;
}

void PhysicsWorld::Register(Rigidbody& body) {
    EnsureAttached();
    if (body.m_registered) return;
    if (body.m_serial == 0) body.m_serial = ++m_nextSerial;
    body.m_registered = true;
    // Bodies stay sorted by serial: with 1 and 3 present, a returning 2 goes between them, so they
    // move in the same order as before it was disabled.
    auto at = std::upper_bound(m_bodies.begin(), m_bodies.end(), body.m_serial,
                               [](std::uint64_t serial, const Rigidbody* b) { return serial < b->m_serial; });
    m_bodies.insert(at, &body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (!body.m_registered) return;
    body.m_registered = false;
    std::erase(m_bodies, &body);
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    // Being attached first means that this engine's shutdown puts the gravity back to its default.
    EnsureAttached();
    m_gravity = gravity;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    EnsureAttached();
    m_layers.SetCollides(a, b, collide);
}

// --- ray casts ---

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                           RaycastHit* hit) const {
    Vector3 dir;
    if (!ValidRay(origin, direction, maxDistance, dir)) return false;
    Collider* best = nullptr;
    ShapeHit bestHit;
    for (Collider* collider : m_colliders) {
        if (!mask.Contains(collider->gameObject().layer())) continue;
        // The shape is built from the current transform and not taken from m_shapes, which may
        // date from before a callback moved the object.
        const std::optional<ShapeHit> h = collider->worldShape().Raycast(origin, dir, maxDistance);
        if (!h) continue;
        // Removal reorders m_colliders, so equal distances are settled by serial and not by place
        // in the list.
        if (!best || h->distance < bestHit.distance ||
            (h->distance == bestHit.distance && collider->m_serial < best->m_serial)) {
            best = collider;
            bestHit = *h;
        }
    }
    if (!best) return false;
    if (hit) *hit = {bestHit.point, bestHit.normal, bestHit.distance, best};
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 LayerMask mask) const {
    std::vector<RaycastHit> hits;
    Vector3 dir;
    if (!ValidRay(origin, direction, maxDistance, dir)) return hits;
    for (Collider* collider : m_colliders) {
        if (!mask.Contains(collider->gameObject().layer())) continue;
        if (const std::optional<ShapeHit> h = collider->worldShape().Raycast(origin, dir, maxDistance))
            hits.push_back({h->point, h->normal, h->distance, collider});
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->m_serial < y.collider->m_serial;
    });
    return hits;
}

// --- physics step ---

void PhysicsWorld::OnPhysicsStep() {
    // Solvers need the positions after movement, and the contact pass must see the corrected ones,
    // so this order matters.
    MoveBodies();
    // The size is read again on each turn, so a solver registered by another one still runs in
    // this step.
    for (std::size_t i = 0; i < m_solvers.size(); ++i) m_solvers[i]->SolveStep(Time::fixedDeltaTime());
    ContactPass();
}

void PhysicsWorld::Register(StepSolver& solver) {
    EnsureAttached();
    if (std::find(m_solvers.begin(), m_solvers.end(), &solver) == m_solvers.end()) m_solvers.push_back(&solver);
}

void PhysicsWorld::Unregister(StepSolver& solver) { std::erase(m_solvers, &solver); }

void PhysicsWorld::MoveBodies() {
    const float step = Time::fixedDeltaTime();
    // Moving never calls game code, but stay safe: walk a copy (kept to reuse its memory).
    m_bodyScratch.assign(m_bodies.begin(), m_bodies.end());
    for (Rigidbody* body : m_bodyScratch)
        if (body->m_registered) body->Integrate(step, m_gravity);
}

// Marks each registered collider in the subtree of a body as belonging to it, going down through
// the active children. Stopping at a child with a registered body of its own gives each collider
// its nearest body, whatever order the bodies are visited in. The caller must have sized m_bodyOf
// to the registry first.
void PhysicsWorld::AssignBodies(GameObject& object, Rigidbody* body) {
    const bool root = &object == &body->gameObject();
    if (!root)
        for (const auto& component : object.components())
            if (auto* other = dynamic_cast<Rigidbody*>(component.get()); other && other->m_registered)
                return;  // a body of its own: that body takes this subtree
    // A slot below zero means the collider is not registered and has no entry to fill.
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->m_slot >= 0)
            m_bodyOf[static_cast<std::size_t>(collider->m_slot)] = body;
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (child.activeInHierarchy()) AssignBodies(child, body);
    }
}

// Fills m_pairs with the overlapping pairs that have a body on at least one side; two colliders
// without bodies are never tested against each other. Candidates come from the grid and pass the
// cheap tests before the exact shape test.
void PhysicsWorld::FindPairs() {
    const std::size_t n = m_colliders.size();
    m_pairs.clear();
    if (m_moving.empty()) return;
    // Only colliders within reach of some body can pair: the rest (parked
    // pools, far track) stay out of the grid after one box test.
    Vector3 reachMin(std::numeric_limits<float>::max());
    // Starting from inverted extremes lets the first finite box set both corners.
    Vector3 reachMax(std::numeric_limits<float>::lowest());
    for (std::uint32_t i : m_moving) {
        if (!IsFinite(m_bounds[i].center) || !IsFinite(m_bounds[i].extents)) continue;  // logged below
        reachMin = glm::min(reachMin, m_bounds[i].min());
        reachMax = glm::max(reachMax, m_bounds[i].max());
    }
    const Bounds reach = Bounds::FromMinMax(reachMin, reachMax);
    m_grid.Clear(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A body's collider goes on to the grid even if the box test fails, as it does for a NaN
        // pose, so that Insert can refuse it and the warning is given.
        if (!reach.Intersects(m_bounds[i]) && m_bodyOf[i] == nullptr) continue;
        // Insert stands first in the condition so that a collider already reported is still tried
        // in each pass and takes part again once its pose is good.
        if (!m_grid.Insert(static_cast<std::uint32_t>(i), m_bounds[i]) && !m_colliders[i]->m_reportedBadPose) {
            m_colliders[i]->m_reportedBadPose = true;
            Log::Warning("Physics: collider on \"" + m_colliders[i]->gameObject().name() +
                         "\" has a pose that is not finite or out of range; left out of contacts");
        }
    }
    // New entries are 0, a value the stamp never has during a query, so they count as unseen.
    if (m_seen.size() < n) m_seen.resize(n, 0);
    for (std::uint32_t i : m_moving) {
        // A fresh stamp for each query makes all older marks stale without clearing the array.
        if (++m_seenStamp == 0) {  // wrapped: forget every old mark
            std::fill(m_seen.begin(), m_seen.end(), 0);
            m_seenStamp = 1;
        }
        // Marking the collider itself keeps it from pairing with itself.
        m_seen[i] = m_seenStamp;
        m_grid.Query(m_bounds[i], [&](std::uint32_t j) {
            if (m_seen[j] == m_seenStamp) return;
            m_seen[j] = m_seenStamp;
            // With bodies on both 3 and 7, the query of 3 keeps the pair and the query of 7 drops
            // it. A collider without a body makes no query, so it must be accepted here whatever
            // its index.
            if (m_bodyOf[j] && j < i) return;          // found by that collider's own query
            if (m_bodyOf[j] == m_bodyOf[i]) return;    // parts of one body
            if (!m_layers.Collides(m_layerOf[i], m_layerOf[j])) return;
            if (!m_bounds[i].Intersects(m_bounds[j])) return;
            if (!Overlaps(m_shapes[i], m_shapes[j])) return;
            const std::uint64_t si = m_colliders[i]->m_serial;
            const std::uint64_t sj = m_colliders[j]->m_serial;
            // The lower serial goes first, so a pair has the same key in every pass, whichever
            // side found it.
            if (si < sj)
                m_pairs.push_back({si, sj, i, j});
            else
                m_pairs.push_back({sj, si, j, i});
        });
    }
    // ContactPass merges this list with the old contacts and relies on the ascending order.
    std::sort(m_pairs.begin(), m_pairs.end(), [](const Pair& x, const Pair& y) {
        return x.serialA != y.serialA ? x.serialA < y.serialA : x.serialB < y.serialB;
    });
}

// Records the pair with its owners and current generations, for comparison in the next pass. One
// trigger is enough to make the whole contact a trigger contact.
PhysicsWorld::Contact PhysicsWorld::MakeContact(const Pair& pair) const {
    Collider* a = m_colliders[pair.a];
    Collider* b = m_colliders[pair.b];
    Contact c;
    c.serialA = pair.serialA;
    c.serialB = pair.serialB;
    c.a = a;
    c.b = b;
    c.bodyA = m_bodyOf[pair.a];
    c.bodyB = m_bodyOf[pair.b];
    c.generationA = a->m_generation;
    c.generationB = b->m_generation;
    c.trigger = a->isTrigger() || b->isTrigger();
    return c;
}

// Contact points and velocities are taken here, before any callback runs, so both sides are told
// about the same moment even if the first receiver moves something. Trigger events leave these
// fields empty.
void PhysicsWorld::AddEnter(const Pair& pair, const Contact& contact) {
    Event e{contact.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter,
            contact.a,
            contact.b,
            contact.bodyA,
            contact.bodyB,
            {},
            {}};
    if (!contact.trigger) {
        Collider* a = m_colliders[pair.a];
        Collider* b = m_colliders[pair.b];
        Rigidbody* ra = m_bodyOf[pair.a];
        Rigidbody* rb = m_bodyOf[pair.b];
        // Each side gets the other's velocity minus its own: with a moving at 3 and b at 1 along
        // an axis, forA holds -2 and forB holds 2.
        e.forA = {b, a, rb, m_shapes[pair.b].ClosestPoint(m_shapes[pair.a].center), VelocityOf(rb) - VelocityOf(ra)};
        e.forB = {a, b, ra, m_shapes[pair.a].ClosestPoint(m_shapes[pair.b].center), VelocityOf(ra) - VelocityOf(rb)};
    }
    m_enters.push_back(e);
}

// Only trigger contacts report their end; a solid contact ends without an event.
void PhysicsWorld::AddExit(const Contact& old) {
    if (old.trigger) m_exits.push_back({EventKind::TriggerExit, old.a, old.b, old.bodyA, old.bodyB, {}, {}});
}

// Takes a snapshot of shapes, layers and owning bodies, finds the pairs, and merges them with the
// last pass into exits and enters. Callbacks are delivered at the very end, when the snapshot is
// no longer needed and the registry may change.
void PhysicsWorld::ContactPass() {
    const std::size_t n = m_colliders.size();
    m_shapes.resize(n);
    m_bounds.resize(n);
    m_layerOf.resize(n);
    // Owners start empty in each pass; an entry still null after the bodies are assigned is a
    // collider without a body.
    m_bodyOf.assign(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        const Collider& collider = *m_colliders[i];
        m_shapes[i] = collider.worldShape();
        m_bounds[i] = m_shapes[i].bounds();
        m_layerOf[i] = collider.gameObject().layer();
    }
    for (Rigidbody* body : m_bodies) AssignBodies(body->gameObject(), body);
    m_moving.clear();
    for (std::size_t i = 0; i < n; ++i)
        if (m_bodyOf[i]) m_moving.push_back(static_cast<std::uint32_t>(i));

    FindPairs();

    // Compare with the pairs of the last pass; both lists are sorted by serials.
    m_nextContacts.clear();
    m_exits.clear();
    m_enters.clear();
    // With old contacts (1,2) and (3,4) and new pairs (1,2) and (2,5), the first continues, (2,5)
    // enters, and (3,4) is left over for the exit loop at the end.
    std::size_t oldIndex = 0;
    auto before = [](const Contact& c, const Pair& p) {
        return c.serialA != p.serialA ? c.serialA < p.serialA : c.serialB < p.serialB;
    };
    for (const Pair& pair : m_pairs) {
        while (oldIndex < m_contacts.size() && before(m_contacts[oldIndex], pair)) AddExit(m_contacts[oldIndex++]);
        const Contact now = MakeContact(pair);
        // A changed trigger flag also breaks the contact: a trigger pair that turned solid gives a
        // trigger exit and then a collision enter.
        bool continues = false;
        if (oldIndex < m_contacts.size() && m_contacts[oldIndex].serialA == pair.serialA &&
            m_contacts[oldIndex].serialB == pair.serialB) {
            const Contact& old = m_contacts[oldIndex++];
            // Disabled and enabled again since the last pass: a new contact.
            continues = old.generationA == now.generationA && old.generationB == now.generationB &&
                        old.trigger == now.trigger;
            if (!continues) AddExit(old);
        }
        m_nextContacts.push_back(now);
        if (!continues) AddEnter(pair, now);
    }
    while (oldIndex < m_contacts.size()) AddExit(m_contacts[oldIndex++]);
    std::swap(m_contacts, m_nextContacts);

    // Callbacks may enable, disable, move or destroy anything, even cast
    // rays: deliver from a private list, checking liveness each time.
    std::vector<Event> events;
    events.swap(m_exits);
    // Exits go ahead of enters, so a receiver that counts contacts sees the old one end before the
    // new one begins.
    events.insert(events.end(), m_enters.begin(), m_enters.end());
    m_enters.clear();
    for (const Event& event : events) Deliver(event);
    events.clear();
    m_exits.swap(events);  // keep the memory
}

// Tells both sides of one event, first a and then b. On each side the receivers are the components
// of the collider's object and, if its body sits on another object, those of the body's object
// too. They are gathered before the first call, since a callback may change the component lists.
void PhysicsWorld::Deliver(const Event& event) const {
    struct Side {
        const Weak<Collider>& self;
        const Weak<Rigidbody>& body;
        const Weak<Collider>& other;
        const Weak<Rigidbody>& otherBody;
        const Collision& collision;
    };
    const Side sides[2] = {{event.a, event.bodyA, event.b, event.bodyB, event.forA},
                           {event.b, event.bodyB, event.a, event.bodyA, event.forB}};
    // The receivers' list reuses its memory from one event to the next.
    std::vector<Weak<Component>> receivers;
    // Swapping the shared list out leaves an empty one behind, so a nested delivery cannot disturb
    // the list being walked. The guard below returns the memory on each way out, early returns
    // included.
    receivers.swap(m_receivers);
    struct GiveBack {
        std::vector<Weak<Component>>& list;
        std::vector<Weak<Component>>& keep;
        ~GiveBack() {
            list.clear();
            // Keeps the larger of the two buffers.
            if (list.capacity() > keep.capacity()) keep.swap(list);
        }
    } giveBack{receivers, m_receivers};
    for (const Side& side : sides) {
        Collider* self = side.self.get();
        // Once either collider is gone neither side is told any more, and this holds for trigger
        // exits too.
        if (!self || !side.other.get()) return;
        receivers.clear();
        GameObject& own = self->gameObject();
        for (const auto& c : own.components()) receivers.emplace_back(c.get());
        // A body on the collider's own object adds nothing, or its components would be called
        // twice.
        if (Rigidbody* body = side.body.get(); body && &body->gameObject() != &own)
            for (const auto& c : body->gameObject().components()) receivers.emplace_back(c.get());
        for (const Weak<Component>& receiver : receivers) {
            Component* component = receiver.get();
            // Looked up again for each receiver, because the callback before may have destroyed
            // it.
            Collider* other = side.other.get();
            if (!other) return;
            if (!component || !component->isActiveAndEnabled()) continue;
            switch (event.kind) {
                case EventKind::TriggerEnter:
                    component->OnTriggerEnter(*other);
                    break;
                case EventKind::TriggerExit:
                    component->OnTriggerExit(*other);
                    break;
                case EventKind::CollisionEnter: {
                    // The pointers stored at the contact pass are replaced by fresh lookups, so a
                    // body destroyed since then reads as null.
                    Collision collision = side.collision;
                    collision.collider = other;
                    collision.thisCollider = side.self.get();
                    collision.rigidbody = side.otherBody.get();
                    component->OnCollisionEnter(collision);
                    break;
                }
            }
        }
    }
}

}  // namespace pimo::platform
