/*
 * Tests Overlaps and ClosestPoint on boxes, spheres and capsules built directly as WorldShape
 * values, with no scene or physics world. A table covers shape pairs just inside and just outside
 * contact. Random turned boxes are then compared with a slower edge-by-edge answer, which itself
 * relies on the capsule-against-box result that the table checks first.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "platform/physics/WorldShape.hpp"

using namespace pimo::platform;

namespace {

// Half extents of 0.5 give sides of length 1, so an unturned box at the origin has its faces at
// ±0.5.
WorldShape UnitBox(const Vector3& center, const Quaternion& rotation = kIdentity) {
    return WorldShape::Box(center, rotation, Vector3(0.5f));
}

struct OverlapCase {
    WorldShape a;
    WorldShape b;
    bool overlaps;
    const char* why;
};

// Touching counts as apart. Capsules are given by the ends of their core line, and the radius
// reaches beyond those. The labels "0.7 above" and "0.2 above" measure that core line: with radius
// 0.3 the first clears the box by 0.4 and the second sinks in by 0.1. For the turned box at (1, 0,
// 1), the centre is 1.414 along the diagonal and its face at 0.914, past the other box's corner at
// 0.707; at 0.8 the face comes to 0.631 and cuts in.
TEST(ShapeQueries, OverlapTestsMatchTheGeometryOfEachShapePair) {
    const Quaternion yaw45 = AngleAxis(45.0f, Axis::Up);
    const OverlapCase cases[] = {
        {UnitBox({0, 0, 0}), UnitBox({0.9f, 0, 0}), true, "boxes sharing a slab of 0.1"},
        {UnitBox({0, 0, 0}), UnitBox({1.0f, 0, 0}), false, "boxes that only touch do not overlap"},
        {UnitBox({0, 0, 0}), UnitBox({1.0f, 0, 1.0f}, yaw45), false,
         "turned box whose bounds overlap but whose face clears the corner"},
        {UnitBox({0, 0, 0}), UnitBox({0.8f, 0, 0.8f}, yaw45), true, "turned box cutting the corner"},
        {UnitBox({0, 0, 0}), WorldShape::Sphere({0.9f, 0.9f, 0}, 0.5f), false,
         "sphere in the corner gap: inside the bounds, off the rounded corner"},
        {UnitBox({0, 0, 0}), WorldShape::Sphere({0.8f, 0.8f, 0}, 0.5f), true, "sphere reaching the box edge"},
        {UnitBox({0, 0, 0}), WorldShape::Sphere({0.2f, 0, 0}, 0.1f), true, "sphere wholly inside a box"},
        {WorldShape::Sphere({0, 0, 0}, 0.5f), WorldShape::Sphere({0.99f, 0, 0}, 0.5f), true, "spheres 0.01 deep"},
        {WorldShape::Sphere({0, 0, 0}, 0.5f), WorldShape::Sphere({1.0f, 0, 0}, 0.5f), false, "spheres touching"},
        {WorldShape::Capsule({-2, 1.2f, -2}, {2, 1.2f, 2}, 0.3f), UnitBox({0, 0, 0}), false,
         "capsule passing 0.7 above the box top"},
        {WorldShape::Capsule({-2, 0.7f, -2}, {2, 0.7f, 2}, 0.3f), UnitBox({0, 0, 0}), true,
         "capsule skimming 0.2 above the box top"},
        {WorldShape::Capsule({-2, 0.9f, 0.9f}, {2, 0.9f, 0.9f}, 0.5f), UnitBox({0, 0, 0}), false,
         "capsule along the box edge, clear of it by 0.066"},
        {WorldShape::Capsule({-2, 0.8f, 0.8f}, {2, 0.8f, 0.8f}, 0.5f), UnitBox({0, 0, 0}), true,
         "capsule along the box edge, 0.076 deep"},
        {WorldShape::Capsule({0, 2, 0}, {0, 3, 0}, 0.5f), UnitBox({0, 0, 0}), false,
         "capsule standing above the box: only its end cap is near"},
        {WorldShape::Capsule({0, 0.9f, 0}, {0, 3, 0}, 0.5f), UnitBox({0, 0, 0}), true, "end cap dipping in"},
        {WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), WorldShape::Sphere({0.9f, 1, 0}, 0.5f), true,
         "sphere against the capsule side"},
        {WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), WorldShape::Sphere({0.8f, 2.8f, 0}, 0.5f), false,
         "sphere past the end cap"},
        {WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.25f), WorldShape::Capsule({0, 0.45f, -1}, {0, 0.45f, 1}, 0.25f),
         true, "crossing capsules 0.05 deep"},
        {WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.25f), WorldShape::Capsule({0, 0.55f, -1}, {0, 0.55f, 1}, 0.25f),
         false, "crossing capsules 0.05 apart"},
        {WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.25f), WorldShape::Capsule({-1, 0.4f, 0}, {1, 0.4f, 0}, 0.25f),
         true, "parallel capsules"},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps);
        // Swapping the arguments must not change the answer, whichever shape type comes first.
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << "order of the pair";
    }
}

// Independent check for oriented boxes: two convex solids meet when an edge
// of one passes through the other, or one holds the other's corner.
bool BoxesMeetByEdges(const WorldShape& a, const WorldShape& b) {
    auto corners = [](const WorldShape& box) {
        std::array<Vector3, 8> out;
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of the index choose the side along x, y and z: 0 is the all-minus
            // corner, 5 is (+, -, +).
            const Vector3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
            out[i] = box.center + box.basis * (sign * box.halfExtents);
        }
        return out;
    };
    auto edgeThrough = [&](const WorldShape& from, const WorldShape& into) {
        const auto c = corners(from);
        // An edge joins two corners whose indices differ in one bit. Starting only where that bit
        // is clear visits each of the 12 edges once; corner 5, for example, starts just the edge
        // to 7. The tiny radius makes the capsule stand in for a line.
        for (int i = 0; i < 8; ++i)
            for (int bit : {1, 2, 4})
                if (!(i & bit) && Overlaps(WorldShape::Capsule(c[i], c[i | bit], 1e-5f), into)) return true;
        // One corner is enough: if no edge crosses the surface of the other box, all eight lie on
        // the same side of it.
        return into.ContainsStrictly(c[0]);
    };
    // Both directions are needed, since a thin box can pierce the middle of a large face that none
    // of the large box's edges reach.
    return edgeThrough(a, b) || edgeThrough(b, a);
}

TEST(ShapeQueries, TurnedBoxTestAgreesWithAnEdgeByEdgeCheck) {
    // A fixed seed repeats the same boxes on each run of a build, so a reported case number can be
    // looked up again.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> size(0.1f, 1.2f);
    int overlapping = 0;
    for (int i = 0; i < 3000; ++i) {
        auto randomBox = [&] {
            // Only a quaternion of unit length is a pure rotation, and four random numbers rarely
            // have it.
            const Quaternion q = glm::normalize(Quaternion(unit(rng), unit(rng), unit(rng), unit(rng)));
            return WorldShape::Box({unit(rng) * 1.5f, unit(rng) * 1.5f, unit(rng) * 1.5f}, q,
                                   {size(rng), size(rng), size(rng)});
        };
        const WorldShape a = randomBox();
        const WorldShape b = randomBox();
        const bool expected = BoxesMeetByEdges(a, b);
        overlapping += expected;
        ASSERT_EQ(Overlaps(a, b), expected) << "case " << i;
    }
    // Demands that between a tenth and nine tenths of the 3000 pairs overlap, so that agreement
    // cannot come from nearly every case having the same answer.
    EXPECT_GT(overlapping, 300);
    EXPECT_LT(overlapping, 2700);
}

TEST(ShapeQueries, ClosestPointLiesOnTheSurfaceOrIsThePointItself) {
    const WorldShape box = UnitBox({0, 0, 0}, AngleAxis(90.0f, Axis::Up));
    EXPECT_NEAR(glm::distance(box.ClosestPoint({3, 0.2f, 0}), Vector3(0.5f, 0.2f, 0)), 0.0f, 1e-5f);
    // Compared exactly: an inside point must come back as given, without rounding from a trip
    // through the box's turned axes.
    EXPECT_EQ(box.ClosestPoint({0.1f, 0.1f, 0.1f}), Vector3(0.1f, 0.1f, 0.1f));
    const WorldShape capsule = WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f);
    // The nearest core point is the end at y = 2, and the radius adds 0.5. For the side point it
    // is (0, 1, 0), pushed 0.5 along x.
    EXPECT_NEAR(glm::distance(capsule.ClosestPoint({0, 5, 0}), Vector3(0, 2.5f, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(capsule.ClosestPoint({3, 1, 0}), Vector3(0.5f, 1, 0)), 0.0f, 1e-5f);
}

}  // namespace
