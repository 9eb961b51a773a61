/*
 * Computes world poses by walking up the parents on every call, with nothing cached, and turns
 * world values back into the parent's space before storing them. Local values are stored through
 * Keep, which stamps a version and notes the transform in a log shared by all transforms, so an
 * unchanged value leaves no mark. Reparenting moves the owning pointer from one list to another,
 * restores the world pose if asked, and only then refreshes the active state.
 */
#include "platform/scene/Transform.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo::platform {

namespace {
// Shortest turn taking one direction to the other. The quaternion (1 + dot, cross) is the
// half-angle rotation before scaling: +x to +y gives dot 0 and cross +z, so (1, 0, 0, 1)
// normalizes to 90 degrees about z.
Quaternion FromTo(const Vector3& from, const Vector3& to) {
    const Vector3 a = glm::normalize(from);
    const Vector3 b = glm::normalize(to);
    const float d = glm::dot(a, b);
    // Angles below about 0.08 degrees count as no turn.
    if (d >= 1.0f - 1e-6f) return kIdentity;
    // For opposite directions both 1 + d and the cross product vanish, leaving nothing to
    // normalize. Any axis perpendicular to a serves for the half turn; Right fails when a itself
    // lies along x, so Up takes over.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = glm::cross(Axis::Right, a);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Axis::Up, a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    return glm::normalize(Quaternion(1.0f + d, glm::cross(a, b)));
}

// A product of unit rotations drifts off unit length only slowly: rescale
// once the drift shows, not on every turn.
inline Quaternion Renormalized(Quaternion q) {
    // Squared length, so the root is taken only when a rescale is needed.
    const float length2 = glm::dot(q, q);
    return std::abs(length2 - 1.0f) <= 1e-5f ? q : q / std::sqrt(length2);
}
}  // namespace

// The log holds raw pointers, so the entry must be blanked here. The remembered index may be stale
// once the log has been cleared and refilled, hence the check that the entry still names this
// transform.
Transform::~Transform() {
    if (m_notedRound != 0 && m_notedAt < s_log.size() && s_log[m_notedAt].transform == this)
        s_log[m_notedAt].transform = nullptr;
}

void Transform::NoteInLog() {
    if (s_log.size() >= kLogRoom) {
        // Transforms already noted in this round will not be noted again in it, so the current
        // round counts as dropped too. If this happens in round 7, a reader asking for changes
        // since 6 is told to look at everything, while one asking since 7 can use the log.
        s_log.clear();
        s_logDropped = s_round;
    }
    if (s_log.capacity() < kLogRoom) s_log.reserve(kLogRoom);
    m_notedRound = s_round;
    // Taken before the push, so it is the index of the new entry.
    m_notedAt = s_log.size();
    s_log.push_back({this, s_round});
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    // Along an axis where the parent's scale is zero, the stored local value becomes 0.
    Keep(m_localPosition, m_parent ? m_parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for local. Normalizing keeps rounding from the inverse and the
    // product out of the stored value.
    Keep(m_localRotation, m_parent ? glm::normalize(glm::inverse(m_parent->rotation()) * world) : world);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale;
}

Matrix4 Transform::localToWorldMatrix() const {
    // Translation x rotation x scale, composed without multiplying by the
    // identity's zeros (which give the same numbers, more slowly).
    Matrix4 local = glm::mat4_cast(m_localRotation);
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so scale
    // applies first, then rotation, then translation.
    local[0] *= m_localScale.x;
    local[1] *= m_localScale.y;
    local[2] *= m_localScale.z;
    local[3] = Vector4(m_localPosition, 1.0f);
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

void Transform::SetUp(const Vector3& up) {
    if (glm::dot(up, up) < 1e-12f) return;
    // The turn is in world space, so it goes on the left of the current rotation.
    SetRotation(FromTo(this->up(), up) * rotation());
}

void Transform::SetForward(const Vector3& forward) {
    if (glm::dot(forward, forward) < 1e-12f) return;
    SetRotation(FromTo(this->forward(), forward) * rotation());
}

// With scale 2, a quarter turn from x to y and position (5, 0, 0), local (1, 0, 0) becomes (2, 0,
// 0), then (0, 2, 0), then (5, 2, 0). This can differ from localToWorldMatrix when a rotated child
// sits under an unevenly scaled parent, because lossyScale carries no skew.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 scaled = rotation() * (lossyScale() * local);
    return position() + scaled;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 offset = glm::inverse(rotation()) * (world - position());
    const Vector3 scale = lossyScale();
    // A zero scale has flattened this axis and its value cannot be recovered; 0 keeps infinities
    // and NaN out of the result.
    auto safe = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safe(offset.x, scale.x), safe(offset.y, scale.y), safe(offset.z, scale.z)};
}

Vector3 Transform::TransformVector(const Vector3& local) const { return rotation() * (lossyScale() * local); }

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    const Vector3 v = glm::inverse(rotation()) * world;
    const Vector3 scale = lossyScale();
    auto safe = [](float x, float s) { return s == 0.0f ? 0.0f : x / s; };
    return {safe(v.x, scale.x), safe(v.y, scale.y), safe(v.z, scale.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }

void Transform::Translate(const Vector3& delta, Space space) {
    // Scale is left out: a Self delta of length 1 moves one world unit, however large the object
    // is.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion turn = Euler(eulerDegrees);
    // A turn multiplied on the right acts about the object's own axes, on the left about the
    // world's.
    if (space == Space::Self)
        Keep(m_localRotation, glm::normalize(m_localRotation * turn));
    else
        SetRotation(glm::normalize(turn * rotation()));
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    const Quaternion turn = AngleAxis(degrees, axis);
    if (space == Space::Self)
        Keep(m_localRotation, Renormalized(m_localRotation * turn));
    else
        SetRotation(Renormalized(turn * rotation()));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // Only the offset from the point is turned: a half turn about y around (1, 0, 0) takes (3, 0,
    // 0) to (-1, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(glm::normalize(turn * rotation()));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) return;
    // glm's quatLookAtLH builds a rotation whose +z looks along `direction`.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

// Returns nullptr for the root of a template, which has neither parent nor scene; callers must
// check.
std::vector<std::unique_ptr<GameObject>>* Transform::OwningList() const {
    if (m_parent) return &m_parent->m_children;
    Scene* scene = m_owner->scene();
    return scene ? &scene->m_roots : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == m_parent) return;
    // A tree being torn down keeps its shape until it is freed, and takes in nothing new.
    if (m_owner->IsDestroyed() || (parent && parent->gameObject().IsDestroyed())) return;
    // IsChildOf also holds for the transform itself, so this refuses both self-parenting and
    // cycles.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent refused: \"" + m_owner->name() + "\" cannot go under its own child");
        return;
    }
    Scene* scene = m_owner->scene();
    if (!scene && parent && parent->gameObject().scene()) {
        Log::Error("SetParent refused: \"" + m_owner->name() + "\" is a template; instantiate it first");
        return;
    }
    // Also refuses to put a live object under a template, whose scene is null.
    if (scene && parent && parent->gameObject().scene() != scene) {
        Log::Error("SetParent refused: \"" + m_owner->name() + "\" and its new parent are in different scenes");
        return;
    }
    std::vector<std::unique_ptr<GameObject>>* from = OwningList();
    if (!from || (!scene && !parent)) {
        Log::Error("SetParent refused: \"" + m_owner->name() + "\" is part of a template; build templates with AddChild");
        return;
    }
    // Must be read before m_parent changes, since these compose through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    auto it = std::find_if(from->begin(), from->end(), [this](const auto& p) { return p.get() == m_owner; });
    // Holds the object while it is in neither list; erasing the entry without moving it out would
    // destroy the object. m_parent is set before the second OwningList call so that it yields the
    // new list.
    std::unique_ptr<GameObject> self = std::move(*it);
    from->erase(it);
    m_parent = parent;
    OwningList()->push_back(std::move(self));
    // Needed even if no local value changes, because the new parent alone can move the object in
    // the world.
    Touch();

    if (keepWorldPose) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = m_parent ? m_parent->lossyScale() : Vector3(1.0f);
        auto safe = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
        // World scale 2 under a parent scale of 4 is stored as 0.5.
        Keep(m_localScale, Vector3{safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                                   safe(worldScale.z, parentScale.z)});
    }
    // A root counts as having an active parent. This comes last because the refresh may run hooks,
    // which then see the final parent and pose.
    const bool parentActive = m_parent ? m_parent->gameObject().activeInHierarchy() : true;
    if (scene)
        scene->RefreshActivation(*m_owner, parentActive);
    else
        m_owner->m_activeInHierarchy = m_owner->m_activeSelf && parentActive;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild(" + std::to_string(index) + ") out of range on \"" + m_owner->name() + "\"");
        return nullptr;
    }
    return &m_children[static_cast<std::size_t>(index)]->transform();
}

// Takes the first child with a matching name at each level, active or not, and never goes back to
// try a later sibling of the same name. "a/b" looks up "a", then "b" below it; "a/" finds the same
// as "a", and an empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : node->m_children)
            if (child->name() == name) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<Transform*>(node);
}

int Transform::GetSiblingIndex() const {
    const auto* list = OwningList();
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == m_owner) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = OwningList();
    if (!list) return;
    const int from = GetSiblingIndex();
    // Clamping lets SetAsLastSibling pass a huge index.
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto first = list->begin();
    // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving 0
    // to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

// Takes children from the back, so the live children A, B, C join the scene roots as C, B, A.
void Transform::DetachChildren() {
    while (!m_children.empty()) m_children.back()->transform().SetParent(nullptr, true);
}

}  // namespace pimo::platform
