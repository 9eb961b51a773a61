/*
 * Checks that a prefab registered under a path is built once by its callback and then copied for
 * each request, and that an unknown path gives null and a warning.
 */
#include <gtest/gtest.h>

#include "platform/resources/Prefabs.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;

namespace {
class Marker final : public Component {
public:
    PIMO_COMPONENT(Marker)
    int value = 0;
};
}  // namespace

TEST(Prefabs, BuildTheTemplateOnceAndInstantiateCopies) {
    pimo::test::HeadlessScene world;
    int builds = 0;
    Prefabs::Register("Prefab/UI/Badge", [&](GameObject& root) {
        ++builds;
        root.AddComponent<Marker>().value = 7;
        root.AddChild("Icon");
    });
    GameObject* a = Prefabs::Instantiate("Prefab/UI/Badge");
    GameObject* b = Prefabs::Instantiate("Prefab/UI/Badge", &a->transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The second request copies the template built for the first, so the callback does not run
    // again.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(a->name(), "Badge(Clone)");
    EXPECT_EQ(a->GetComponent<Marker>()->value, 7);
    EXPECT_NE(a->transform().Find("Icon"), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
    // The registry is static and its callback refers to the local counter, so it must be emptied
    // before this test returns.
    Prefabs::Clear();
}

TEST(Prefabs, AMissingPathIsLoggedAndGivesNothing) {
    pimo::test::HeadlessScene world;
    pimo::test::LogCapture logs;
    EXPECT_EQ(Prefabs::Instantiate("Prefab/Nowhere"), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Prefab/Nowhere"));
}
