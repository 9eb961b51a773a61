// The bundle container, its names and hashes, and the manifest.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bundles/AssetBundle.hpp"
#include "platform/bundles/AssetBundleManifest.hpp"
#include "platform/bundles/AssetBundleWriter.hpp"
#include "platform/bundles/BundleName.hpp"
#include "platform/bundles/Hash128.hpp"
#include "support/LogCapture.hpp"

namespace pimo::platform {
namespace {

using test::LogCapture;

// Turns text into bytes. The length comes from the view, so no terminating zero is added.
Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Container bytes written by hand, so tests can forge any field.
struct RawEntry {
    std::string path;
    // Counted from the start of the data section, not from the start of the container.
    std::uint64_t offset;
    std::uint64_t size;
};
// Describes a container field by field. The layout has no padding: 8 magic bytes, a 4-byte
// version, a 2-byte name length and the name, a 4-byte entry count, then for each entry a 2-byte
// path length, the path, an 8-byte offset and an 8-byte size. The data of all entries follows the
// index.
struct RawBundle {
    std::string magic = "PIMOBNDL";
    std::uint32_t version = 1;
    std::string name = "config";
    std::vector<RawEntry> entries;
    std::optional<std::uint32_t> count;  // defaults to entries.size()
    std::string data;

    // Writes the fields without checking them, so a forged value reaches the reader unchanged.
    Bytes Encode() const {
        Bytes out(magic.begin(), magic.end());
        auto put = [&](std::uint64_t value, int bytes) {
            // Lowest byte first: a version of 1 in 4 bytes becomes 01 00 00 00. Bits above the
            // given width are dropped.
            for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        };
        put(version, 4);
        put(name.size(), 2);
        out.insert(out.end(), name.begin(), name.end());
        put(count.value_or(static_cast<std::uint32_t>(entries.size())), 4);
        for (const RawEntry& e : entries) {
            put(e.path.size(), 2);
            out.insert(out.end(), e.path.begin(), e.path.end());
            put(e.offset, 8);
            put(e.size, 8);
        }
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }
};

RawBundle Sound() {
    RawBundle raw;
    raw.entries = {{"a.txt", 0, 3}, {"dir/b.csv", 3, 2}};
    raw.data = "abcde";
    return raw;
}

TEST(AssetBundleTest, WrittenEntriesLoadBackByPathInAnyCase) {
    AssetBundleWriter writer("config");
    // The zeros in the middle and the 255 would be lost or changed if the content were handled as
    // terminated text.
    const Bytes binary{0, 1, 2, 0, 255};
    ASSERT_TRUE(writer.Add("assets/externalresources/GameplayConfig.asset", B("{\"speed\":3}")));
    ASSERT_TRUE(writer.Add("assets/externalresources/Image/event_images.png", binary));
    ASSERT_TRUE(writer.Add("assets/externalresources/empty.txt", {}));
    const std::optional<Bytes> bytes = writer.Finish();
    ASSERT_TRUE(bytes.has_value());

    const std::unique_ptr<AssetBundle> bundle = AssetBundle::FromBytes(*bytes);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "config");
    EXPECT_EQ(bundle->entryCount(), 3u);
    EXPECT_TRUE(bundle->Contains("Assets/ExternalResources/GameplayConfig.asset"));
    EXPECT_TRUE(bundle->Contains("ASSETS/EXTERNALRESOURCES/GAMEPLAYCONFIG.ASSET"));
    // Case is ignored when matching, but the extension is part of the path and can't be left out.
    EXPECT_FALSE(bundle->Contains("assets/externalresources/GameplayConfig"));
    EXPECT_EQ(bundle->LoadText("assets/externalresources/gameplayconfig.asset"), "{\"speed\":3}");
    EXPECT_EQ(bundle->LoadBytes("assets/externalresources/image/EVENT_IMAGES.png"), binary);
    EXPECT_EQ(bundle->LoadText("assets/externalresources/empty.txt"), "");
    // Names come back in the spelling they were added with, ordered without regard to case. Plain
    // byte order would put "GameplayConfig" and "Image" before "empty", as capitals sort first.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"assets/externalresources/empty.txt",
                                        "assets/externalresources/GameplayConfig.asset",
                                        "assets/externalresources/Image/event_images.png"}));
    // data() gives back the whole container and not just the contents of the entries, so its hash
    // equals that of the written bundle and the bytes can be stored again as they are.
    EXPECT_EQ(Hash128::Of(bundle->data()), Hash128::Of(*bytes));

    LogCapture log;
    EXPECT_FALSE(bundle->LoadText("assets/externalresources/missing.txt").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "missing.txt"));
}

TEST(AssetBundleTest, UnloadDropsTheDataButKeepsWhatWasTakenFromIt) {
    const std::unique_ptr<AssetBundle> bundle = AssetBundle::FromBytes(Sound().Encode());
    ASSERT_NE(bundle, nullptr);
    // Taken before Unload as a string of its own, which is why it can still be compared at the
    // end.
    const std::optional<std::string> taken = bundle->LoadText("a.txt");
    bundle->Unload();
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_FALSE(bundle->Contains("a.txt"));
    LogCapture log;
    // After Unload a load gives no value, just like a missing path, and the bundle object itself
    // stays usable.
    EXPECT_FALSE(bundle->LoadText("a.txt").has_value());
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_EQ(taken, "abc");
}

TEST(AssetBundleTest, MalformedContainersAreRefusedWithALogLineNeverACrash) {
    struct Case {
        // Changes one thing in an otherwise valid bundle, so a refusal can be traced to that
        // change.
        std::function<void(RawBundle&)> forge;
        const char* why;
    };
    // The data is 5 bytes long. Size 3 at offset 3 would end at 6, one past the end. The largest
    // 64-bit offset plus size 2 wraps around to 1, and offset 3 plus the largest size wraps to 2;
    // both sums look as if they were inside the data, so a reader that only compares offset + size
    // with the length would accept them.
    const Case cases[] = {
        {[](RawBundle& r) { r.magic = "PIMOBNDX"; }, "wrong magic"},
        {[](RawBundle& r) { r.version = 2; }, "unknown format version"},
        {[](RawBundle& r) { r.name = "Config"; }, "bundle names are lower-case"},
        {[](RawBundle& r) { r.name = "../config"; }, "a name that climbs"},
        {[](RawBundle& r) { r.name = ""; }, "no name"},
        {[](RawBundle& r) { r.count = 0xFFFFFFFF; }, "a forged entry count"},
        {[](RawBundle& r) { r.entries[1].size = 3; }, "an entry past the data"},
        {[](RawBundle& r) { r.entries[1].offset = ~std::uint64_t{0}; }, "an offset that wraps"},
        {[](RawBundle& r) { r.entries[1].size = ~std::uint64_t{0}; }, "a size that wraps"},
        {[](RawBundle& r) { r.entries[0].path = "../a.txt"; }, "a climbing entry path"},
        {[](RawBundle& r) { r.entries[0].path = "/a.txt"; }, "an absolute entry path"},
        {[](RawBundle& r) { r.entries[0].path = "dir\\a.txt"; }, "a backslash"},
        {[](RawBundle& r) { r.entries[0].path = "Dir/B.csv"; }, "two entries differing only in case"},
        {[](RawBundle& r) { r.entries[0].path = ""; }, "an empty entry path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Built anew for each row, since forge edits it in place.
        RawBundle raw = Sound();
        c.forge(raw);
        LogCapture log;
        EXPECT_EQ(AssetBundle::FromBytes(raw.Encode()), nullptr);
        // The refusal must be logged as an error as well as returned as null.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not a sound bundle"));
    }

    const Bytes whole = Sound().Encode();
    // The uncut bytes must load, or the loop below would pass for a reason that has nothing to do
    // with the cut.
    ASSERT_NE(AssetBundle::FromBytes(whole), nullptr);
    LogCapture quiet;
    // Every cut short of the index is refused; cuts into the data leave an entry past the end.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        // Header and index take 74 of the 79 bytes here. Lengths 0 to 73 break the header or the
        // index; 74 to 78 keep the index but leave dir/b.csv, which needs data bytes 3 and 4,
        // incomplete.
        EXPECT_EQ(AssetBundle::FromBytes(Bytes(whole.begin(), whole.begin() + length)), nullptr);
    }
}

TEST(AssetBundleTest, TheWriterRefusesBadPathsDuplicatesAndBadNames) {
    LogCapture log;
    AssetBundleWriter writer("lang");
    EXPECT_TRUE(writer.Add("Assets/Lang.csv", B("x")));
    // Lookups ignore case, so two paths that differ only in case could not be told apart when
    // loading.
    EXPECT_FALSE(writer.Add("assets/lang.csv", B("y"))) << "paths match in any case";
    EXPECT_FALSE(writer.Add("a/../b", B("y")));
    EXPECT_FALSE(writer.Add("a//b", B("y")));
    EXPECT_FALSE(writer.Add("line\nbreak", B("y")));
    // A refused Add leaves the writer as it was: the one good entry is still there and Finish
    // still succeeds.
    EXPECT_EQ(writer.size(), 1u);
    EXPECT_TRUE(writer.Finish().has_value());
    // The constructor has no result to report a bad bundle name with, so the refusal shows when
    // Finish returns no value.
    EXPECT_FALSE(AssetBundleWriter("Lang").Finish().has_value());
}

TEST(BundleNameTest, AcceptsExactLowerCaseNamesThatStayInTheirFolder) {
    struct Case {
        const char* name;
        bool valid;
        const char* why;
    };
    // The download cache uses a bundle name as a folder name, so separators and dot names that
    // could lead elsewhere are refused. Upper case is refused too and not converted, since names
    // are compared exactly.
    const Case cases[] = {
        {"config", true, "plain"},
        {"world_01-b.v2", true, "digits, underscore, dash and dot"},
        {"android", true, "the manifest bundle"},
        {"Config", false, "upper case"},
        {"", false, "empty"},
        {"..", false, "parent folder"},
        {".hidden", false, "leading dot"},
        {"a/b", false, "slash"},
        {"a\\b", false, "backslash"},
        {"a b", false, "blank"},
        {"caf\xC3\xA9", false, "non-ASCII"},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false, "65 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(BundleName::IsValid(c.name), c.valid);
    }
}

TEST(Hash128Test, IsTheMd5OfTheBytesAsTwoHalvesAndHexText) {
    // The MD5 of empty input is a published constant, so this pins the algorithm itself and not
    // just that writing and parsing agree.
    const Hash128 empty = Hash128::Of(B(""));
    EXPECT_EQ(empty.ToString(), "d41d8cd98f00b204e9800998ecf8427e");
    // The first half holds the first 16 hex digits and the second half the last 16.
    EXPECT_EQ(empty, Hash128::FromHalves(0xd41d8cd98f00b204ull, 0xe9800998ecf8427eull));
    // 123 is 7b in hex, and each half is padded with zeros to 16 digits. Without the padding the
    // text would be too short to parse back.
    EXPECT_EQ(Hash128::FromHalves(123, 123).ToString(), "000000000000007b000000000000007b");
    // Parsing accepts capitals, while ToString writes lower case.
    EXPECT_EQ(Hash128::Parse("D41D8CD98F00B204E9800998ECF8427E"), empty);
    EXPECT_EQ(Hash128::Parse(empty.ToString()), empty);
    EXPECT_FALSE(Hash128::Parse("d41d8cd98f00b204e9800998ecf8427").has_value()) << "31 digits";
    EXPECT_FALSE(Hash128::Parse("d41d8cd98f00b204e9800998ecf8427e0").has_value()) << "33 digits";
    EXPECT_FALSE(Hash128::Parse("g41d8cd98f00b204e9800998ecf8427e").has_value());
    EXPECT_NE(Hash128::Of(B("a")), Hash128::Of(B("b")));
}

TEST(AssetBundleManifestTest, KeepsBundlesInOrderAndRoundTripsThroughJson) {
    AssetBundleManifest manifest;
    const Hash128 one = Hash128::Of(B("1"));
    const Hash128 two = Hash128::Of(B("2"));
    ASSERT_TRUE(manifest.Set("lang", one));
    ASSERT_TRUE(manifest.Set("config", one));
    // Replacing a hash must not move the entry to the end: "lang" stays ahead of "config" in the
    // list checked below.
    ASSERT_TRUE(manifest.Set("lang", two)) << "a new hash replaces the old in place";
    EXPECT_FALSE(manifest.Set("../evil", one));
    EXPECT_EQ(manifest.GetAllAssetBundles(), (std::vector<std::string>{"lang", "config"}));

    const std::string json = manifest.ToJson();
    // Compares the complete text, so field order, list order and the absence of blanks are all
    // part of what is checked.
    EXPECT_EQ(json, R"({"version":1,"bundles":[{"name":"lang","hash":")" + two.ToString() +
                        R"("},{"name":"config","hash":")" + one.ToString() + R"("}]})");
    const std::optional<AssetBundleManifest> back = AssetBundleManifest::Parse(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->GetAllAssetBundles(), manifest.GetAllAssetBundles());
    EXPECT_EQ(back->GetAssetBundleHash("lang"), two);
    // Unlike entry paths inside a bundle, bundle names do not match in another case.
    EXPECT_FALSE(back->GetAssetBundleHash("LANG").has_value()) << "names are exact";

    AssetBundleWriter writer("android");
    // The manifest travels as an ordinary entry of a bundle, under a fixed asset name that
    // FromBundle looks up.
    writer.Add(std::string(AssetBundleManifest::kAssetName), B(json));
    const auto bundle = AssetBundle::FromBytes(*writer.Finish());
    const std::optional<AssetBundleManifest> fromBundle = AssetBundleManifest::FromBundle(*bundle);
    ASSERT_TRUE(fromBundle.has_value());
    EXPECT_EQ(fromBundle->GetAssetBundleHash("config"), one);
}

TEST(AssetBundleManifestTest, RefusesAWholeManifestWithAnyBadEntry) {
    const std::string hash = Hash128::Of(B("x")).ToString();
    // Wraps the given entries in a document that is otherwise valid, so the entry is the only
    // thing that can cause the refusal.
    auto with = [&](const std::string& entries) { return R"({"version":1,"bundles":[)" + entries + "]}"; };
    struct Case {
        std::string json;
        const char* why;
    };
    // A bad entry is not skipped: the result is no manifest at all, so a caller can't go on with
    // part of a list. The row with a name twice is refused even though both hashes are equal.
    const Case cases[] = {
        {with(R"({"name":"../../prefs","hash":")" + hash + R"("})"), "a name that climbs out of the cache"},
        {with(R"({"name":"Config","hash":")" + hash + R"("})"), "upper case"},
        {with(R"({"name":"config","hash":"123"})"), "a short hash"},
        {with(R"({"name":"config"})"), "no hash"},
        {with(R"({"name":5,"hash":")" + hash + R"("})"), "a number for a name"},
        {with(R"({"name":"a","hash":")" + hash + R"("},{"name":"a","hash":")" + hash + R"("})"), "a name twice"},
        {R"({"version":2,"bundles":[]})", "another format version"},
        {R"({"version":1,"bundles":{}})", "bundles not a list"},
        {R"({"version":1})", "no bundles"},
        {R"([1,2])", "not an object"},
        {R"({"version":1,"bundles":[)", "cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        EXPECT_FALSE(AssetBundleManifest::Parse(c.json).has_value());
        // The wording differs with the cause, so it is enough that something was logged.
        EXPECT_FALSE(log.lines.empty());
    }
    // The counterpart to the refusals: an empty list is valid and an unknown field is ignored.
    EXPECT_TRUE(AssetBundleManifest::Parse(R"({"version":1,"bundles":[],"extra":true})").has_value());
}

}  // namespace
}  // namespace pimo::platform
