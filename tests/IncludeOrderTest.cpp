// Every "#include" between the game's folders follows their order, lowest
// first: a folder includes only folders below it (siblings not each other),
// and the engine includes none of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/storage/TempFolder.hpp"

namespace pimo::test {
namespace {

namespace fs = std::filesystem;

// Rank of each folder below src/; folders of one rank are siblings.
const std::map<std::string, int>& FolderRanks() {
    // Built once, on the first call. Equal numbers make siblings: gacha, social and inbox share 9,
    // game and server share 10, so neither side of such a pair may include the other. A folder
    // without an entry is skipped both as the including and as the included side, so a new folder
    // goes unchecked until it is ranked here.
    static const std::map<std::string, int> ranks = {
        {"platform", 0}, {"core", 1},   {"shell", 2},  {"net", 3},    {"account", 4},
        {"economy", 5},  {"track", 6},  {"hero", 7},   {"run", 8},    {"gacha", 9},
        {"social", 9},   {"inbox", 9},  {"game", 10},  {"server", 10}, {"app", 11},
    };
    return ranks;
}

// "file:line: includes "target"" for every include against the order below `root`.
std::vector<std::string> FindOrderViolations(const fs::path& root) {
    // Group 1 is the whole quoted target and group 2 its first folder. A target without a slash or
    // in angle brackets does not match, and since only blanks may stand before the "#", a
    // commented-out include does not match either.
    static const std::regex include(R"re(^\s*#\s*include\s*"(([^"/]+)/[^"]*)")re");
    const auto& ranks = FolderRanks();
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".hpp" && ext != ".cpp" && ext != ".h") continue;
        const fs::path relative = fs::relative(entry.path(), root);
        // The first part of the relative path is the folder: "core/Low.hpp" gives "core". A file
        // lying directly in the root gives its own name, which has no rank, and is skipped.
        const auto from = ranks.find(relative.begin()->string());
        if (from == ranks.end()) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const auto to = ranks.find(match[2].str());
            // An include within one folder has to leave here, because its equal rank would count
            // as a violation below.
            if (to == ranks.end() || to->first == from->first) continue;
            const bool engine = from->first == "platform";
            // Equal ranks are rejected as well as higher ones: social (9) may include economy (5)
            // but not inbox (9). The separate engine condition keeps platform free of game folders
            // whatever the ranks become.
            if (engine || to->second >= from->second)
                found.push_back(relative.generic_string() + ":" + std::to_string(number) + ": includes \"" +
                                match[1].str() + "\" against the order");
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text;
}

TEST(IncludeOrder, TheSourcesFollowTheFolderOrder) {
    // The folder comes from a macro set outside the source. If it does not exist, the iterator
    // throws, so a wrong path fails the test instead of passing with an empty list.
    const std::vector<std::string> found = FindOrderViolations(PIMO_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << found.size() << " include(s) against the folder order (lowest first: platform; core; "
                               << "shell; net; account; economy; track; hero; run; gacha, social, inbox; game, server; app):\n"
                               << Joined(found);
}

// The local game server shares with the game only the protocol's records.
TEST(IncludeOrder, TheServerIncludesOnlyTheEngineAndTheProtocolRecords) {
    // Unlike the pattern above, this one also takes targets without a folder, so a plain
    // "Name.hpp" in the server is reported too.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]*)")re");
    // The two folders are allowed by prefix, while the two net headers end in "$" and must match
    // to the last character. Any further header the server needs has to be added here.
    static const std::regex allowed(R"re(^(platform/|server/|net/ConnectionSettings\.hpp$|net/VerificationType\.hpp$))re");
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(PIMO_SOURCE_DIR) / "server")) {
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (std::regex_search(line, match, include) && !std::regex_search(match[1].str(), allowed))
                found.push_back(entry.path().filename().string() + ":" + std::to_string(number) + ": " + match[1].str());
        }
    }
    EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(IncludeOrder, EveryKindOfWrongIncludeIsFound) {
    TempFolder src;
    // The parent folders come first because a file stream does not create them. The stream is a
    // temporary, so the text is flushed and the file closed before the scan reads it.
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((src.Path() / file).parent_path());
        std::ofstream(src.Path() / file) << text;
    };
    write("core/Low.hpp", "#include \"core/Other.hpp\"\n#include \"platform/log/Log.hpp\"\n#include <vector>\n");
    write("net/Up.cpp", "// #include \"account/Off.hpp\" is a comment\n#include \"account/Account.hpp\"\n");
    write("social/Side.cpp", "#include \"economy/Wallet.hpp\"\n  #  include \"inbox/Mail.hpp\"\n");
    write("platform/Engine.hpp", "#include \"core/Game.hpp\"\n");
    // Both lines are allowed: game (10) is below app (11), and support has no rank.
    write("app/main.cpp", "#include \"game/All.hpp\"\n#include \"support/Fixture.hpp\"\n");
    // Run (8) is above track (6), so only the .txt extension keeps this line out of the result.
    write("track/Notes.txt", "#include \"run/Run.hpp\"\n");

    EXPECT_EQ(FindOrderViolations(src.Path()), (std::vector<std::string>{
                                                   "net/Up.cpp:2: includes \"account/Account.hpp\" against the order",
                                                   "platform/Engine.hpp:1: includes \"core/Game.hpp\" against the order",
                                                   "social/Side.cpp:2: includes \"inbox/Mail.hpp\" against the order",
                                               }));
}

}  // namespace
}  // namespace pimo::test
