#pragma once
// Numbered copies of data that could not be read, kept beside the file they came
// from so that a player's damaged save is never lost to the next write.
//
// The copies of one base name are "<base>", "<base>.1", "<base>.2" ... in the order
// they were made; a new copy always takes the number after the highest one, so an
// older copy is never replaced. At most kMaxCopies are kept: beyond that the oldest
// (lowest number) is removed first.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace pimo::platform {

class AsideCopies {
public:
    static constexpr int kMaxCopies = 10;

    // Renames `file` to the next free "<file><suffix>[.N]" beside it. Gives the new path,
    // or nullopt (logged) when the rename failed and the file is still in place.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::string_view suffix);
    // Writes `bytes` to the next free "<folder>/<base>[.N]", unless the newest copy
    // already holds exactly these bytes: then that copy's path is given and nothing is
    // written. Nullopt (logged) when the copy could not be written.
    static std::optional<std::filesystem::path> Keep(const std::filesystem::path& folder, std::string_view base,
                                                     std::string_view bytes);

    // The copies of `base` in `folder`, oldest first.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view base);

private:
    // The path with the number after the highest copy in use.
    static std::filesystem::path Next(const std::filesystem::path& folder, std::string_view base);
    // Removes the oldest copies until at most kMaxCopies are left.
    static void Prune(const std::filesystem::path& folder, std::string_view base);
};

}  // namespace pimo::platform
