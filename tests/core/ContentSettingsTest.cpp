// Where the content server is, and which addresses may serve content.
#include <gtest/gtest.h>

#include <string>

#include "core/ContentSettings.hpp"
#include "platform/app/Application.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

// Gives each test an empty data folder and no override. The settings and the data folder are
// static state, so both are cleared on the way in and put back on the way out.
class ContentSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the settings are cleared, so that whatever is read from then on comes from
        // this test's folder.
        platform::DataFolder::Set(data.Path());
        ContentSettings::ClearContentOverride();
    }
    void TearDown() override {
        ContentSettings::ClearContentOverride();
        platform::DataFolder::Reset();
    }
    TempFolder data;
    LogCapture log;
};

TEST_F(ContentSettingsTest, BuiltInThereIsNoContentServerAndABuildUsesTheAddressOfItsKind) {
    EXPECT_EQ(ContentSettings::Active().BaseForThisBuild(), "");
    // The two addresses differ, so the check can tell which was picked, and the expected value
    // follows the build kind so that the test holds for both.
    ContentSettings::SetActive({"https://release.example.com/", "https://dev.example.com/"});
    EXPECT_EQ(ContentSettings::Active().BaseForThisBuild(), platform::Application::isDevelopmentBuild
                                                                ? "https://dev.example.com/"
                                                                : "https://release.example.com/");
}

TEST_F(ContentSettingsTest, OnlyHttpsOrPlainHttpOnThisMachineServesContent) {
    struct Case {
        const char* address;
        // The address as it is held after checking, with a closing slash added if it had none;
        // empty means refused.
        const char* kept;
    };
    const Case cases[] = {
        {"https://cdn.example.com/pimo", "https://cdn.example.com/pimo/"},
        {"http://127.0.0.1:8090", "http://127.0.0.1:8090/"},
        {"http://localhost:8090/", "http://localhost:8090/"},
        {"http://cdn.example.com/", ""},
        {"ftp://cdn.example.com/", ""},
        {"https://user@cdn.example.com/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The same address fills both fields, so the outcome does not depend on the build kind.
        ContentSettings::SetActive({c.address, c.address});
        EXPECT_EQ(ContentSettings::Active().BaseForThisBuild(), c.kept);
        EXPECT_EQ(ContentSettings::SetContentOverride(c.address), std::string(c.kept) != "");
        // An override wins over the settings, so one left in place would hide the next row's
        // SetActive.
        ContentSettings::ClearContentOverride();
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "is refused"));
}

TEST_F(ContentSettingsTest, TheDataFolderSettingIsReadAndTheCommandLineWinsOverIt) {
    data.Write(std::string(ContentSettings::kDataFileName),
               R"({"contentURL": "https://cdn.example.com/", "devContentURL": "https://dev.example.com/"})");
    // Drops the settings already held, so that the next Active call reads the file just written.
    ContentSettings::ResetActive();
    EXPECT_EQ(ContentSettings::Active().contentURL, "https://cdn.example.com/");
    EXPECT_EQ(ContentSettings::Active().devContentURL, "https://dev.example.com/");
    ASSERT_TRUE(ContentSettings::SetContentOverride("http://127.0.0.1:9000"));
    EXPECT_EQ(ContentSettings::Active().BaseForThisBuild(), "http://127.0.0.1:9000/");

    data.Write(std::string(ContentSettings::kDataFileName), "not json");
    // Clearing the override also makes the settings be read again, which is how the damaged file
    // comes to be noticed.
    ContentSettings::ClearContentOverride();
    EXPECT_EQ(ContentSettings::Active().BaseForThisBuild(), "") << "an unreadable file is ignored";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "unreadable"));
}

}  // namespace
}  // namespace pimo::test
