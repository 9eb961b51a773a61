/*
 * Holds the exact geometry behind contacts and ray casts. WorldPose::Of composes a transform chain
 * into one pose, the factories build world-space shapes, and Overlaps and Raycast pick a test by
 * shape kind. Box tests work in the box's own frame, while spheres and capsules reduce to
 * distances from a point or a segment. Overlap comparisons are strict, so shapes that merely touch
 * do not overlap, apart from the small slack in the box edge test. Ray directions must be unit
 * length, because the sphere formula relies on it and results are distances.
 */
#include "platform/physics/WorldShape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

namespace {

// Compared with squared lengths, where it means a length of about 1e-6, and also directly with
// single direction components.
constexpr float kParallel = 1e-12f;
// Slack on the edge-cross axes of the box test, so that nearly parallel
// edges (a cross product near zero) never separate boxes by rounding.
constexpr float kCrossAxisSlack = 1e-6f;

float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }

// Projects p on the line and clamps to the ends: for a segment from x = 0 to x = 10 and p at x =
// 12, t is 1.2, clamped to 1, which gives b. A segment of almost no length counts as the point a,
// which avoids dividing by zero.
Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len2 = Dot(ab, ab);
    if (len2 <= kParallel) return a;
    const float t = std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Finds the parameters s and t of the closest points p1 + d1 * s and p2 + d2 * t, each within 0 to
// 1, then measures the gap between them. Segments of almost no length are treated as points first,
// since a and e are divisors below.
float SegmentSegmentDistanceSquared(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Dot(d1, d1);
    const float e = Dot(d2, d2);
    const float f = Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kParallel && e <= kParallel) return Dot(r, r);
    if (a <= kParallel) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Dot(d1, r);
        if (e <= kParallel) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments give a zero denominator; s = 0 is then a valid start, because t
            // and the corrections below adapt to it.
            s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t has to be clamped, the s found before no longer fits, so it is solved again
            // for the fixed end of the second segment.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vector3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return Dot(gap, gap);
}

// The basis is orthonormal, so its transpose is its inverse. This holds because WorldShape::Box
// normalises the rotation.
Vector3 ToBoxLocal(const WorldShape& box, const Vector3& world) { return glm::transpose(box.basis) * (world - box.center); }

// Takes a point already in the box's frame. Clamping leaves an inside point unchanged, so its
// distance is zero.
float BoxPointDistanceSquared(const WorldShape& box, const Vector3& local) {
    const Vector3 gap = local - glm::clamp(local, -box.halfExtents, box.halfExtents);
    return Dot(gap, gap);
}

// Exact squared distance from the segment a-b to the box. Along the segment
// the distance is convex and piecewise quadratic, with pieces bounded where
// a coordinate crosses a face plane; each piece is minimised in closed form.
float SegmentBoxDistanceSquared(const Vector3& a, const Vector3& b, const WorldShape& box) {
    const Vector3 p0 = ToBoxLocal(box, a);
    const Vector3 e = ToBoxLocal(box, b) - p0;
    const Vector3& h = box.halfExtents;
    float cuts[8];
    int count = 0;
    cuts[count++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // The segment runs along this pair of faces and crosses neither plane, so there is no cut
        // to add and no division by a tiny number.
        if (std::abs(e[i]) <= kParallel) continue;
        for (float bound : {-h[i], h[i]}) {
            const float t = (bound - p0[i]) / e[i];
            if (t > 0.0f && t < 1.0f) cuts[count++] = t;
        }
    }
    cuts[count++] = 1.0f;
    for (int i = 1; i < count; ++i)  // at most eight cuts: insertion sort
        for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    auto at = [&](float t) { return BoxPointDistanceSquared(box, p0 + e * t); };
    // The loop samples only the start of each piece, so the far end of the segment is taken here.
    float best = at(1.0f);
    for (int k = 0; k + 1 < count; ++k) {
        const float ta = cuts[k];
        const float tb = cuts[k + 1];
        best = std::min(best, at(ta));
        if (tb <= ta) continue;
        // No piece crosses a face plane, so its midpoint tells for the whole piece which side of
        // each slab it is on.
        const Vector3 mid = p0 + e * ((ta + tb) * 0.5f);
        float num = 0.0f;
        float den = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float offset;
            if (mid[i] < -h[i])
                offset = p0[i] + h[i];
            else if (mid[i] > h[i])
                offset = p0[i] - h[i];
            else
                continue;
            // On this piece the squared distance is the sum of (offset + e * t) squared over the
            // axes outside the box, with its minimum at -num / den. With p0 = -3, h = 1 and e = 4
            // on one axis, offset is -2, num -8 and den 16, so t = 0.5, where the segment reaches
            // the face at -1.
            num += offset * e[i];
            den += e[i] * e[i];
        }
        // den stays zero when the piece is inside the box or runs parallel to the faces it is
        // outside of; the distance is then constant and the sampled ends are enough.
        if (den > 0.0f) best = std::min(best, at(std::clamp(-num / den, ta, tb)));
    }
    return best;
}

// Separating axis test: two boxes are apart exactly when their projections are disjoint on one of
// 15 axes, namely three face normals of each box and nine cross products of their edges. The r
// matrix holds the axes of b in the frame of a, so each projection needs only a few products.
bool BoxBoxOverlap(const WorldShape& a, const WorldShape& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Dot(a.basis[i], b.basis[j]);
            absR[i][j] = std::abs(r[i][j]);
        }
    const Vector3 d = b.center - a.center;
    const float t[3] = {Dot(d, a.basis[0]), Dot(d, a.basis[1]), Dot(d, a.basis[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        // Touching counts as apart: two aligned boxes with half extent 1 whose centres are 2 apart
        // give 2 >= 1 + 1.
        if (std::abs(t[i]) >= ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) >= ra + eb[j]) return false;
    }
    // Added only after the six face tests, so those keep their exact comparison.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[i][j] += kCrossAxisSlack;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // Axis a_i x b_j.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            // The centre offset projected on the cross axis. The axis is not normalised, which is
            // harmless because both sides of the comparison scale with its length.
            const float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(tl) >= ra + rb) return false;
        }
    }
    return true;
}

// Entry distance of a ray into a sphere; none when the ray starts inside
// or passes by.
std::optional<float> RaySphereEntry(const Vector3& origin, const Vector3& dir, const Vector3& center, float radius) {
    const Vector3 m = origin - center;
    // b is negative when the ray heads towards the centre, and c is positive when the origin is
    // outside. From x = -5 along +x to a unit sphere at zero, b = -5, c = 24, disc = 1 and t = 4.
    const float b = Dot(m, dir);
    const float c = Dot(m, m) - radius * radius;
    if (c > 0.0f && b > 0.0f) return std::nullopt;
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    // The nearer crossing lies behind the origin, which is the case when the ray starts inside.
    if (t < 0.0f) return std::nullopt;
    return t;
}

// The fallback covers a vector too short to have a direction, such as the normal of a hit on a
// sphere of zero radius.
Vector3 UnitOr(const Vector3& v, const Vector3& fallback) {
    const float len2 = Dot(v, v);
    return len2 > kParallel ? v / std::sqrt(len2) : fallback;
}

// Slab method: each axis gives an interval of t between its two face planes, and the ray is in the
// box where all three intervals overlap. From x = -5 along +x, a box with half extent 1 gives 4 to
// 6, so the entry is at 4.
std::optional<ShapeHit> RayBox(const WorldShape& box, const Vector3& origin, const Vector3& dir, float maxDistance) {
    const Vector3 o = ToBoxLocal(box, origin);
    // Rotation keeps lengths, so a t found in the box's frame is also the distance in world space.
    const Vector3 d = glm::transpose(box.basis) * dir;
    const Vector3& h = box.halfExtents;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) <= kParallel) {
            // A ray parallel to these faces can only hit if it already runs between them.
            if (o[i] < -h[i] || o[i] > h[i]) return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // The latest entry decides the hit and names the face. On a tie at an edge or corner the
        // lower axis index wins.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return std::nullopt;
    }
    // Behind the ray, or the ray starts inside.
    if (enterAxis < 0 || tExit < 0.0f || tEnter < 0.0f || tEnter > maxDistance) return std::nullopt;
    Vector3 localNormal{0.0f};
    // The normal points against the ray on the entry axis, and the basis then turns it back to
    // world space.
    localNormal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return ShapeHit{tEnter, origin + dir * tEnter, box.basis * localNormal};
}

std::optional<ShapeHit> RaySphere(const WorldShape& sphere, const Vector3& origin, const Vector3& dir,
                                  float maxDistance) {
    const std::optional<float> t = RaySphereEntry(origin, dir, sphere.center, sphere.radius);
    if (!t || *t > maxDistance) return std::nullopt;
    const Vector3 point = origin + dir * *t;
    return ShapeHit{*t, point, UnitOr(point - sphere.center, -dir)};
}

// Takes the nearest of three candidates: the cylinder side and the two cap spheres. For a segment
// from (0, 0, 0) to (0, 4, 0) with radius 1 and a ray from (-5, 2, 0) along +x, the side gives qa
// = 1, qb = -5, qc = 24, so t = 4 at height s = 2.
std::optional<ShapeHit> RayCapsule(const WorldShape& capsule, const Vector3& origin, const Vector3& dir,
                                   float maxDistance) {
    // Needed up front: a ray starting in the middle part could otherwise report the surface of a
    // cap sphere that lies inside the capsule.
    if (capsule.ContainsStrictly(origin)) return std::nullopt;
    const Vector3& a = capsule.segmentA;
    const Vector3& b = capsule.segmentB;
    const float r = capsule.radius;
    float best = std::numeric_limits<float>::infinity();
    const Vector3 ab = b - a;
    const float len2 = Dot(ab, ab);
    if (len2 > kParallel) {
        // The side: the infinite cylinder, kept where it lies between the caps.
        const float len = std::sqrt(len2);
        const Vector3 u = ab / len;
        const Vector3 m = origin - a;
        const float dAlong = Dot(dir, u);
        const float mAlong = Dot(m, u);
        // Removing the parts along the axis leaves a ray against a circle in the plane across it.
        // dAcross is not unit length, hence the full quadratic with qa.
        const Vector3 dAcross = dir - u * dAlong;
        const Vector3 mAcross = m - u * mAlong;
        const float qa = Dot(dAcross, dAcross);
        const float qb = Dot(mAcross, dAcross);
        const float qc = Dot(mAcross, mAcross) - r * r;
        // A ray parallel to the axis never crosses the side, so only the caps can be hit.
        if (qa > kParallel) {
            const float disc = qb * qb - qa * qc;
            if (disc >= 0.0f) {
                const float t = (-qb - std::sqrt(disc)) / qa;
                const float s = mAlong + t * dAlong;
                if (t >= 0.0f && s >= 0.0f && s <= len) best = t;
            }
        }
    }
    // Whole spheres can be tested here: a ray that reaches the buried half of a cap from outside
    // has crossed the side earlier, and the smaller t wins.
    for (const Vector3& cap : {a, b})
        if (const std::optional<float> t = RaySphereEntry(origin, dir, cap, r)) best = std::min(best, *t);
    if (!std::isfinite(best) || best > maxDistance) return std::nullopt;  // unlimited rays too
    const Vector3 point = origin + dir * best;
    return ShapeHit{best, point, UnitOr(point - ClosestOnSegment(point, a, b), -dir)};
}

}  // namespace

// Collects the transforms from the node up to the root, then composes them in the opposite order,
// since each local value is relative to its parent. A fixed array avoids allocation; when more
// than 32 levels exist, the first ancestor that does not fit supplies the starting pose.
WorldPose WorldPose::Of(const Transform& transform) {
    constexpr int kMaxDepth = 32;
    const Transform* chain[kMaxDepth];
    int depth = 0;
    const Transform* above = &transform;
    for (; above && depth < kMaxDepth; above = above->parent()) chain[depth++] = above;
    WorldPose pose;
    if (above) {  // a very deep tree: start from the transform's own composition
        pose.position = above->position();
        pose.rotation = above->rotation();
        pose.scale = above->lossyScale();
    }
    for (int i = depth - 1; i >= 0; --i) {
        const Transform& node = *chain[i];
        // Position comes first because it must use the parent's rotation and scale, before this
        // node's own are folded in. A parent at x = 10 with scale 2 puts a child with local x = 1
        // at 12.
        pose.position = pose.position + pose.rotation * (pose.scale * node.localPosition());
        pose.rotation = pose.rotation * node.localRotation();
        pose.scale = pose.scale * node.localScale();
    }
    return pose;
}

// The normalised rotation and non-negative extents are what the box tests rely on: the transpose
// must invert the basis, and clamping needs its lower limit below its upper one.
WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.basis = glm::mat3_cast(glm::normalize(rotation));
    s.halfExtents = glm::abs(halfExtents);
    return s;
}

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::abs(radius);
    return s;
}

WorldShape WorldShape::Capsule(const Vector3& a, const Vector3& b, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.center = (a + b) * 0.5f;
    s.segmentA = a;
    s.segmentB = b;
    s.radius = std::abs(radius);
    return s;
}

Bounds WorldShape::bounds() const {
    switch (kind) {
        case Kind::Box: {
            // Each world extent adds up what the three turned axes reach in that direction: a box
            // with half extents 1 turned 45 degrees about z reaches about 1.414 along x and y.
            const Vector3 extents = glm::abs(basis[0]) * halfExtents.x + glm::abs(basis[1]) * halfExtents.y +
                                    glm::abs(basis[2]) * halfExtents.z;
            return {center, extents};
        }
        case Kind::Sphere:
            return {center, Vector3(radius)};
        case Kind::Capsule:
            return Bounds::FromMinMax(glm::min(segmentA, segmentB) - Vector3(radius),
                                      glm::max(segmentA, segmentB) + Vector3(radius));
    }
    return {};
}

Vector3 WorldShape::ClosestPoint(const Vector3& point) const {
    switch (kind) {
        case Kind::Box: {
            const Vector3 local = ToBoxLocal(*this, point);
            const Vector3 clamped = glm::clamp(local, -halfExtents, halfExtents);
            if (clamped == local) return point;  // inside: exactly the point, no rounding
            return center + basis * clamped;
        }
        case Kind::Sphere:
        case Kind::Capsule: {
            const Vector3 core = kind == Kind::Sphere ? center : ClosestOnSegment(point, segmentA, segmentB);
            const Vector3 d = point - core;
            const float len2 = Dot(d, d);
            // An inside point is its own closest point. Past this line len2 is above zero, so the
            // division below is defined even for a point near the core.
            if (len2 <= radius * radius) return point;
            return core + d * (radius / std::sqrt(len2));
        }
    }
    return point;
}

// A point exactly on the surface is not contained, so RayCapsule does not reject a ray that starts
// there.
bool WorldShape::ContainsStrictly(const Vector3& point) const {
    switch (kind) {
        case Kind::Box: {
            const Vector3 local = glm::abs(ToBoxLocal(*this, point));
            return local.x < halfExtents.x && local.y < halfExtents.y && local.z < halfExtents.z;
        }
        case Kind::Sphere: {
            const Vector3 d = point - center;
            return Dot(d, d) < radius * radius;
        }
        case Kind::Capsule: {
            const Vector3 d = point - ClosestOnSegment(point, segmentA, segmentB);
            return Dot(d, d) < radius * radius;
        }
    }
    return false;
}

std::optional<ShapeHit> WorldShape::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) const {
    // Refuses negative and NaN limits; infinity passes and means an unlimited ray.
    if (!(maxDistance >= 0.0f)) return std::nullopt;
    switch (kind) {
        case Kind::Box:
            return RayBox(*this, origin, direction, maxDistance);
        case Kind::Sphere:
            return RaySphere(*this, origin, direction, maxDistance);
        case Kind::Capsule:
            return RayCapsule(*this, origin, direction, maxDistance);
    }
    return std::nullopt;
}

// Ordering the pair by kind leaves six combinations instead of nine, so the order of the enum's
// values matters to the cases below.
bool Overlaps(const WorldShape& first, const WorldShape& second) {
    using Kind = WorldShape::Kind;
    const bool ordered = static_cast<int>(first.kind) <= static_cast<int>(second.kind);
    const WorldShape& a = ordered ? first : second;  // Box < Sphere < Capsule
    const WorldShape& b = ordered ? second : first;
    switch (a.kind) {
        case Kind::Box:
            if (b.kind == Kind::Box) return BoxBoxOverlap(a, b);
            // The sphere overlaps when its centre is nearer to the box than its radius; a centre
            // inside the box has distance zero.
            if (b.kind == Kind::Sphere) return BoxPointDistanceSquared(a, ToBoxLocal(a, b.center)) < b.radius * b.radius;
            return SegmentBoxDistanceSquared(b.segmentA, b.segmentB, a) < b.radius * b.radius;
        case Kind::Sphere: {
            const float reach = a.radius + b.radius;
            if (b.kind == Kind::Sphere) {
                const Vector3 d = b.center - a.center;
                return Dot(d, d) < reach * reach;
            }
            const Vector3 d = a.center - ClosestOnSegment(a.center, b.segmentA, b.segmentB);
            return Dot(d, d) < reach * reach;
        }
        case Kind::Capsule: {
            const float reach = a.radius + b.radius;
            // Capsules overlap when their core segments are closer than the two radii together:
            // with radii 1 and 0.5, a distance of 1.5 is only a touch. Squares are compared to
            // avoid a root.
            return SegmentSegmentDistanceSquared(a.segmentA, a.segmentB, b.segmentA, b.segmentB) < reach * reach;
        }
    }
    return false;
}

}  // namespace pimo::platform
