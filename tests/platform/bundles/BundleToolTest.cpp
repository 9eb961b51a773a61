// The bundle authoring tool, and the packer behind it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/AssetBundleManifest.hpp"
#include "platform/bundles/BundlePacker.hpp"
#include "platform/bundles/Hash128.hpp"
#include "platform/storage/TempFolder.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

namespace fs = std::filesystem;
using platform::AssetBundle;
using platform::AssetBundleManifest;
using platform::BundlePacker;
using platform::Bytes;
using platform::Hash128;

// Hashes the file as it lies on disk, so the tests can compare it with the hash that the tool
// prints or the manifest lists.
Hash128 FileHash(const TempFolder& folder, const std::string& name) {
    const std::string bytes = folder.Read(name);
    return Hash128::Of(Bytes(bytes.begin(), bytes.end()));
}

// Uses EXPECT because gtest's ASSERT macros only work in functions that return void. If parsing
// fails, the test is marked failed and goes on with an empty manifest.
AssetBundleManifest Manifest(const TempFolder& folder) {
    std::optional<AssetBundleManifest> manifest = AssetBundleManifest::Parse(folder.Read("manifest.json"));
    EXPECT_TRUE(manifest.has_value());
    return manifest.value_or(AssetBundleManifest{});
}

#ifdef PIMO_BUNDLE_TOOL
// An exit code of -1 means the tool could not be started or did not end by a normal exit. No test
// expects that value, so both show up as failures.
struct ToolRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

// Runs the tool through the shell and waits for it to end. The arguments go into the command as
// they are, so callers quote their own paths; 2>&1 folds error messages into the one captured
// text.
ToolRun RunTool(const std::string& arguments) {
    const std::string command = std::string("'") + PIMO_BUNDLE_TOOL + "' " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    // Holds at most 255 characters per read; a longer line arrives in pieces that are joined again
    // in output.
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    // pclose returns a wait status, not the exit code, so the code has to be unpacked from it; a
    // tool killed by a signal has none.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Single quotes keep the shell from splitting a path at spaces or expanding characters in it.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Packs config, then lang, then a changed config into one output folder, so each run has to merge
// its bundle into the manifest left by the run before.
TEST(BundleToolTest, PacksFoldersIntoBundlesAndKeepsTheManifestInOrder) {
    TempFolder config;
    config.Write("assets/externalresources/GameplayConfig.asset", "{\"speed\":1}");
    config.Write("assets/externalresources/nested/deep/supercarData.txt", "car");
    TempFolder lang;
    lang.Write("assets/externalresources/Lang/en.csv", "KEY,Text");
    TempFolder out;

    ToolRun run = RunTool("pack " + Quoted(config.Path()) + " " + Quoted(out.Path()) + " --name config");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("packed config " + FileHash(out, "config").ToString()), std::string::npos) << run.output;
    run = RunTool("pack " + Quoted(lang.Path()) + " " + Quoted(out.Path()) + " --name lang --manifest-bundle android");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto bundle = AssetBundle::FromFile(out / "config");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "config");
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"assets/externalresources/GameplayConfig.asset",
                                        "assets/externalresources/nested/deep/supercarData.txt"}));
    // The stored name has a capital C in supercarData; the lookup finds it in lower case too.
    EXPECT_EQ(bundle->LoadText("assets/externalresources/nested/deep/supercardata.txt"), "car");

    AssetBundleManifest manifest = Manifest(out);
    EXPECT_EQ(manifest.GetAllAssetBundles(), (std::vector<std::string>{"config", "lang"}));
    EXPECT_EQ(manifest.GetAssetBundleHash("config"), FileHash(out, "config"));
    EXPECT_EQ(manifest.GetAssetBundleHash("lang"), FileHash(out, "lang"));

    // Re-packing changed content gives the bundle its new hash in place.
    config.Write("assets/externalresources/GameplayConfig.asset", "{\"speed\":2}");
    // The source has changed by now but the bundle has not been packed again, so this is still the
    // hash of the old content. Taken after the next run, it would equal the new hash and the
    // inequality below would fail.
    const Hash128 before = FileHash(out, "config");
    run = RunTool("pack " + Quoted(config.Path()) + " " + Quoted(out.Path()) + " --name config --manifest-bundle android");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    manifest = Manifest(out);
    // config keeps its first place. Removing and appending it would give lang, config.
    EXPECT_EQ(manifest.GetAllAssetBundles(), (std::vector<std::string>{"config", "lang"}));
    EXPECT_NE(manifest.GetAssetBundleHash("config"), before);
    EXPECT_EQ(manifest.GetAssetBundleHash("config"), FileHash(out, "config"));

    // The manifest bundle carries the same manifest for the game.
    const auto manifestBundle = AssetBundle::FromFile(out / "android");
    ASSERT_NE(manifestBundle, nullptr);
    const auto carried = AssetBundleManifest::FromBundle(*manifestBundle);
    ASSERT_TRUE(carried.has_value());
    // The android bundle was first written by the lang run, so equal JSON shows that the last run
    // refreshed it with the new config hash.
    EXPECT_EQ(carried->ToJson(), manifest.ToJson());

    run = RunTool("list " + Quoted(out / "lang"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("lang " + FileHash(out, "lang").ToString()), std::string::npos) << run.output;
    // The size is that of the content: KEY,Text is 8 bytes.
    EXPECT_NE(run.output.find("assets/externalresources/Lang/en.csv (8 bytes)"), std::string::npos) << run.output;
}

// Exit code 2 stands for a command line that cannot be understood, 1 for a well-formed command
// that could not be carried out. Refused runs must also leave both output folders as they were.
TEST(BundleToolTest, RefusesBadUseAndLeavesAnUnreadableManifestAlone) {
    TempFolder content;
    content.Write("a.txt", "a");
    TempFolder clean;
    TempFolder out;
    out.Write("manifest.json", "{ not json");
    // Starts with a space so that it can be appended straight after the quoted source folder.
    const std::string into = " " + Quoted(clean.Path());
    struct Case {
        std::string arguments;
        int exitCode;
        const char* why;
    };
    // The pack cases with an output folder aim at the empty one, except the unreadable manifest
    // case, which needs the folder with the broken file.
    const Case cases[] = {
        {"", 2, "no command"},
        {"pack " + Quoted(content.Path()), 2, "no output folder"},
        {"pack " + Quoted(content.Path()) + into + " --name", 2, "a flag without its value"},
        {"pack " + Quoted(content.Path()) + into + " --bogus x", 2, "an unknown flag"},
        {"unpack x y", 2, "an unknown command"},
        {"pack " + Quoted(content.Path()) + into + " --name Config", 1, "upper case name"},
        {"pack " + Quoted(content.Path()) + into + " --name ../up", 1, "a climbing name"},
        {"pack " + Quoted(content.Path()) + into + " --name a --manifest-bundle a", 1,
         "the manifest bundle under a content name"},
        {"pack " + Quoted(content / "missing") + into + " --name a", 1, "no such folder"},
        {"pack " + Quoted(content.Path()) + " " + Quoted(out.Path()) + " --name config", 1, "an unreadable manifest"},
        {"list " + Quoted(content / "a.txt"), 1, "listing a file that is no bundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_FALSE(run.output.empty()) << "says why";
    }
    EXPECT_EQ(out.Read("manifest.json"), "{ not json");
    // No config bundle may be left beside the broken manifest, since nothing would list it.
    EXPECT_EQ(out.Entries(), std::vector<std::string>{"manifest.json"});
    EXPECT_TRUE(clean.Entries().empty()) << "a refused run writes nothing";
    EXPECT_FALSE(fs::exists(content.Path().parent_path() / "up"));
}
#endif

// Bundle hashes are only useful for spotting changes if equal content gives equal bytes, whatever
// order the file system lists the files in.
TEST(BundlePackerTest, TheSameFolderAlwaysPacksToTheSameBytes) {
    TempFolder content;
    // Written out of order on purpose; the packed names must come back sorted. Each file holds its
    // own name as content.
    for (const char* name : {"z.txt", "a/b.txt", "a/c.txt", "m.png"}) content.Write(name, name);
    const auto first = BundlePacker::PackFolder(content.Path(), "world");
    const auto second = BundlePacker::PackFolder(content.Path(), "world");
    // Has to come before the comparison, because two empty optionals also compare equal.
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first, second);
    EXPECT_EQ(AssetBundle::FromBytes(*first)->GetAllAssetNames(),
              (std::vector<std::string>{"a/b.txt", "a/c.txt", "m.png", "z.txt"}));
}

// Asset lookup ignores case, so Stage/1.txt and stage/1.txt would answer to the same name. The
// test needs a file system that tells the two apart; elsewhere they are one file and there is no
// clash to refuse.
TEST(BundlePackerTest, RefusesFilesWhosePathsDifferOnlyInCase) {
    TempFolder content;
    content.Write("Stage/1.txt", "one");
    content.Write("stage/1.txt", "other");
    LogCapture log;
    EXPECT_FALSE(BundlePacker::PackFolder(content.Path(), "stage").has_value());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "any case"));
}

TEST(BundlePackerTest, TakesTheFolderNameInLowerCaseWhenNoNameIsGiven) {
    TempFolder root;
    root.Write("Boss/model.prefab", "m");
    TempFolder out;
    // The trailing slash matters: std::filesystem gives such a path an empty file name, so the
    // packer cannot simply take the last component as the bundle name.
    const auto packed = BundlePacker::PackInto(root / "Boss/", out.Path());
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(packed->name, "boss");
    EXPECT_EQ(packed->file, out / "boss");
    EXPECT_EQ(packed->entryCount, 1u);
    EXPECT_EQ(Manifest(out).GetAssetBundleHash("boss"), FileHash(out, "boss"));

    LogCapture log;
    // The bundle file is named after the bundle, so this name would land on the manifest in the
    // same folder.
    EXPECT_FALSE(BundlePacker::PackInto(root / "Boss", out.Path(), "manifest.json").has_value())
        << "a bundle may not overwrite the manifest";
}

}  // namespace
}  // namespace pimo::test
