/*
 * Tests the numbered side copies of files: Keep writes a text as a new copy, MoveAside renames an
 * existing file, and List returns the copies from oldest to newest. The number in the name carries
 * the order, and Keep removes the lowest ones beyond a fixed bound.
 */
#include "platform/storage/AsideCopies.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/TempFolder.hpp"
#include "support/LogCapture.hpp"

using pimo::platform::AsideCopies;
using pimo::test::LogCapture;
using pimo::test::TempFolder;
namespace fs = std::filesystem;

namespace {

// Strips the temporary folder, whose path differs between runs.
std::vector<std::string> Names(const std::vector<fs::path>& paths) {
    std::vector<std::string> names;
    for (const fs::path& path : paths) names.push_back(path.filename().string());
    return names;
}

}  // namespace

TEST(AsideCopies, EachCopyTakesTheNextNumberAndTheOldestGoFirstBeyondTheBound) {
    TempFolder temp;
    temp.Write("PIMO.kept.x", "not a copy: no number");
    LogCapture log;
    // Two more than the bound, so exactly the copies 0 and 1 have to go.
    const int made = AsideCopies::kMaxCopies + 2;
    for (int i = 0; i < made; ++i) {
        const auto copy = AsideCopies::Keep(temp.Path(), "PIMO.kept", "text " + std::to_string(i));
        ASSERT_TRUE(copy.has_value());
        // The first copy has the plain name and counts as number 0; suffixes start at 1.
        EXPECT_EQ(copy->filename().string(), i == 0 ? "PIMO.kept" : "PIMO.kept." + std::to_string(i));
    }

    const std::vector<fs::path> kept = AsideCopies::List(temp.Path(), "PIMO.kept");
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(AsideCopies::kMaxCopies));
    EXPECT_EQ(kept.front().filename(), "PIMO.kept.2");
    EXPECT_EQ(kept.back().filename(), "PIMO.kept." + std::to_string(made - 1));
    // Since 0 and 1 are gone, index 0 holds "text 2", which shows that names and contents still
    // belong together.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(temp.Read(kept[i].filename().string()), "text " + std::to_string(i + 2));
    EXPECT_TRUE(log.Contains("removed the oldest copy"));
    EXPECT_EQ(temp.Read("PIMO.kept.x"), "not a copy: no number");

    // The same bytes again are not copied twice.
    const auto again = AsideCopies::Keep(temp.Path(), "PIMO.kept", "text " + std::to_string(made - 1));
    // The existing newest copy is returned, so the caller still gets a usable path.
    EXPECT_EQ(again, kept.back());
    EXPECT_EQ(AsideCopies::List(temp.Path(), "PIMO.kept").size(), kept.size());
}

TEST(AsideCopies, AFileMovedAsideNeverReplacesAnOlderCopy) {
    TempFolder temp;
    temp.Write("prefs.json.corrupt", "first");
    // Leaves a gap on purpose: the next number is the highest plus one, 8, and not the first free
    // one, 1.
    temp.Write("prefs.json.corrupt.7", "second");
    temp.Write("prefs.json", "third");

    const auto aside = AsideCopies::MoveAside(temp / "prefs.json", ".corrupt");
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(aside->filename(), "prefs.json.corrupt.8");
    EXPECT_EQ(Names(AsideCopies::List(temp.Path(), "prefs.json.corrupt")),
              (std::vector<std::string>{"prefs.json.corrupt", "prefs.json.corrupt.7", "prefs.json.corrupt.8"}));
    EXPECT_EQ(temp.Read("prefs.json.corrupt.8"), "third");
    EXPECT_FALSE(fs::exists(temp / "prefs.json"));

    LogCapture log;
    // A missing source gives an empty result and a log line, not an exception.
    EXPECT_FALSE(AsideCopies::MoveAside(temp / "absent", ".corrupt").has_value());
    EXPECT_TRUE(log.Contains("cannot move"));
}
