// A content folder built from a bundle spec, as `pimo-bundle build` does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/AssetBundleManifest.hpp"
#include "platform/bundles/BundleSpec.hpp"
#include "platform/bundles/Hash128.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using platform::AssetBundle;
using platform::AssetBundleManifest;
using platform::BundleSpec;
using platform::Bytes;
using platform::Hash128;

// Lines at the margin open a section, and the indented lines under them map a path inside the
// bundle to a source file. A star on both sides carries the matched part across, so
// src/Lang/en.csv becomes assets/externalresources/Lang/en.csv. Text after # is ignored, even at
// the end of an entry.
constexpr std::string_view kSpec = R"(# two listed bundles, an extra and the manifest
bundle lang
  assets/externalresources/Lang/*.csv = src/Lang/*.csv
bundle boss
  assets/externalresources/boss/*.json = src/Boss/*.json   # no such files yet
extra run
  Assets/Run.asset = src/run.json
manifest android
)";

// Builds the same spec into two folders and compares the results, so anything in the output that
// depended on the time or the target folder would fail here.
TEST(BundleSpec, BuildsEveryBundleTheManifestAndTheManifestBundleTheSameWayEachTime) {
    TempFolder sources;
    sources.Write("src/Lang/en.csv", "KEY,English");
    sources.Write("src/Lang/kr.csv", "KEY,Korean");
    // Sits in the matched folder with another extension, so it shows up in the bundle if the
    // pattern stops filtering.
    sources.Write("src/Lang/notes.txt", "not a table");
    sources.Write("src/run.json", R"({"forceUpdate":true})");
    const std::optional<BundleSpec> spec = BundleSpec::Parse(kSpec, sources.Path());
    ASSERT_TRUE(spec.has_value());

    TempFolder out;
    ASSERT_TRUE(spec->Build(out.Path()).has_value());
    // The empty boss bundle still gets its file, and the extra sits beside the listed bundles.
    EXPECT_EQ(out.Entries(), (std::vector<std::string>{"android", "boss", "lang", "manifest.json", "run"}));

    const auto lang = AssetBundle::FromFile(out / "lang");
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(lang->GetAllAssetNames(), (std::vector<std::string>{"assets/externalresources/Lang/en.csv",
                                                                  "assets/externalresources/Lang/kr.csv"}));
    // The lookup ignores case: the stored path has Lang and kr, the request lang and KR.
    EXPECT_EQ(lang->LoadText("assets/externalresources/lang/KR.csv"), "KEY,Korean");
    EXPECT_EQ(AssetBundle::FromFile(out / "boss")->entryCount(), 0u) << "a pattern that matches nothing is no error";

    // Only the listed bundles are in the manifest, with their hashes; the manifest bundle holds it.
    const auto manifest = AssetBundleManifest::FromBundle(*AssetBundle::FromFile(out / "android"));
    ASSERT_TRUE(manifest.has_value());
    // The manifest keeps the order of the spec; sorted names would put boss first.
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"lang", "boss"}));
    const std::string langBytes = out.Read("lang");
    // The listed hash covers the whole bundle file as written to disk.
    EXPECT_EQ(manifest->GetAssetBundleHash("lang"), Hash128::Of(Bytes(langBytes.begin(), langBytes.end())));
    EXPECT_FALSE(manifest->GetAssetBundleHash("run").has_value());

    TempFolder again;
    ASSERT_TRUE(spec->Build(again.Path()).has_value());
    EXPECT_EQ(again.Read("lang"), langBytes);
    EXPECT_EQ(again.Read("manifest.json"), out.Read("manifest.json"));
}

// Each text holds one mistake, and one is enough to lose the whole spec, not just the bad line.
TEST(BundleSpec, ALineItCannotReadRefusesTheWholeSpecNamingTheLine) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"  a.txt = a.txt\n", "an entry before any bundle"},
        {"bundle Config\n", "a name with capitals"},
        {"bundle ../up\n", "a name that climbs"},
        {"bundle a\nbundle a\n", "a name given twice"},
        {"bundle a\nmanifest a\n", "the manifest bundle shares a name"},
        {"bundle a\n  x/*.txt = y.txt\n", "a pattern in the path only"},
        {"bundle a\n  ../x.txt = x.txt\n", "an entry path that climbs"},
        {"bundle a\n  x.txt\n", "an entry without a source"},
        {"bundel a\n", "an unknown word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case keeps an earlier message from satisfying the check below.
        LogCapture log;
        EXPECT_FALSE(BundleSpec::Parse(c.text, "/tmp").has_value());
        EXPECT_TRUE(log.Contains("line ")) << "the message names the line";
    }
}

TEST(BundleSpec, AMissingSourceStopsTheBuild) {
    TempFolder out;
    // Parsing succeeds although the source does not exist; sources are only required when Build
    // runs.
    const auto spec = BundleSpec::Parse("bundle a\n  x.txt = missing.txt\n", out.Path());
    ASSERT_TRUE(spec.has_value());
    LogCapture log;
    EXPECT_FALSE(spec->Build(out / "content").has_value());
    EXPECT_TRUE(log.Contains("missing.txt"));
}

}  // namespace
}  // namespace pimo::test
