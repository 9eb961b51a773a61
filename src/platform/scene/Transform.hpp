#pragma once
// Position, rotation and scale of a GameObject, and its place in the tree.
// Every object has exactly one; it is not a component.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_owner; }

    // --- local pose, relative to the parent ---
    const Vector3& localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p) { Keep(m_localPosition, p); }
    const Quaternion& localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q) { Keep(m_localRotation, q); }
    Vector3 localEulerAngles() const { return EulerAngles(m_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { Keep(m_localRotation, Euler(degrees)); }
    const Vector3& localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s) { Keep(m_localScale, s); }

    // A number that grows whenever the pose in the world may have changed:
    // this transform's local pose or parent, or any of its parents'. The same
    // number twice means the same world pose in between.
    std::uint64_t worldVersion() const {
        std::uint64_t version = m_version;
        for (const Transform* t = m_parent; t; t = t->m_parent)
            if (t->m_version > version) version = t->m_version;
        return version;
    }

    // --- change marks ---
    // Changes are stamped with the current round, and each transform changed
    // in a round is noted once in a log. A reader that keeps work done from
    // the scene (the world drawer) ends the round when it reads, and the next
    // time visits only the transforms noted after the round it ended.
    static std::uint64_t EndRound() { return s_round++; }
    // The round of the last change of the local pose or the parent.
    std::uint64_t movedRound() const { return m_movedRound; }
    // The round of the last change of anything else the object is drawn
    // from (its renderers' state, its layer).
    std::uint64_t markedRound() const { return m_markedRound; }
    void MarkChanged() {
        m_markedRound = s_round;
        Note();
    }
    // Calls `visit` with every transform changed after round `since`, in the
    // order they were noted (one twice when noted in two rounds; destroyed
    // ones left out); false, having visited none, when the log let some go
    // and everything must be looked at. `visit` changes no transform.
    template <class F>
    static bool VisitChangedSince(std::uint64_t since, F&& visit) {
        if (since < s_logDropped) return false;
        auto it = std::partition_point(s_log.begin(), s_log.end(), [since](const Noted& n) { return n.round <= since; });
        for (; it != s_log.end(); ++it)
            if (it->transform) visit(static_cast<const Transform&>(*it->transform));
        return true;
    }
    ~Transform();

    // --- world pose, composed through the parents ---
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // Product of the scales up the tree (exact without rotated, skewed parents).
    Vector3 lossyScale() const;
    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

    Vector3 forward() const { return rotation() * Axis::Forward; }
    Vector3 right() const { return rotation() * Axis::Right; }
    Vector3 up() const { return rotation() * Axis::Up; }
    // Turns so that +y points along `up` by the shortest turn.
    void SetUp(const Vector3& up);
    void SetForward(const Vector3& forward);

    // Local point -> world point (position, rotation and scale).
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // Local vector -> world vector, with rotation and scale.
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;
    // Local direction -> world direction, rotation only.
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;

    // Moves along the own axes (Self) or the world axes.
    void Translate(const Vector3& delta, Space space = Space::Self);
    // Turns by Euler degrees about the own axes (Self) or the world axes.
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    // Moves the position about `point` and turns the orientation alike.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Axis::Up);

    // --- hierarchy ---
    Transform* parent() const { return m_parent; }
    // Moves under `parent` (nullptr: a scene root), as its last child.
    // keepWorldPose keeps the place in the world; false keeps the local values.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a path of names "a/b/c"; nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Last is drawn on top.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();

private:
    friend class GameObject;
    friend class Scene;

    // The list this transform's object is owned by: the parent's children,
    // or the scene's roots.
    std::vector<std::unique_ptr<GameObject>>* OwningList() const;
    // Stores a local value, and marks the pose changed unless it is bit for bit the same.
    template <class T>
    void Keep(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        Touch();
    }
    // Later than every version given before, in any scene.
    void Touch() {
        m_version = ++s_clock;
        m_movedRound = s_round;
        Note();
    }
    static inline std::uint64_t s_clock = 0;
    void Note() {
        if (m_notedRound != s_round) NoteInLog();
    }
    void NoteInLog();
    struct Noted {
        Transform* transform;
        std::uint64_t round;
    };
    // Past this many entries the log starts again, and readers of the rounds it let go look at everything.
    static constexpr std::size_t kLogRoom = 8192;
    static inline std::vector<Noted> s_log;
    static inline std::uint64_t s_logDropped = 0;  // the last round the log let entries of go
    static inline std::uint64_t s_round = 1;

    GameObject* m_owner;
    Transform* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;  // owned, in sibling order
    Vector3 m_localPosition{0.0f};
    Quaternion m_localRotation = kIdentity;
    Vector3 m_localScale{1.0f};
    std::uint64_t m_version = ++s_clock;
    std::uint64_t m_movedRound = 0;
    std::uint64_t m_markedRound = 0;
    std::uint64_t m_notedRound = 0;
    std::size_t m_notedAt = 0;  // its entry in the log, for the round it was last noted in
};

}  // namespace pimo::platform
