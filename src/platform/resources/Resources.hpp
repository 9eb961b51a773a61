#pragma once
// Built-in text resources by resource path: "Data/PowerUp" is <root>/Data/PowerUp.json.
// The root is a process-wide setting: $PIMO_ASSETS, else <executable dir>/assets when
// that folder exists, else the source tree's assets/ folder. Pictures the build makes or
// takes from system packages (the flags) sit in the art folder: $PIMO_ART, else
// <executable dir>/art when that folder exists, else the build's art/ folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pimo::platform {

class Resources {
public:
    // Extensions tried, in this order, after a path that names no file as it stands.
    static constexpr const char* kTextExtensions[] = {".json", ".csv", ".txt"};

    static void SetRoot(const std::filesystem::path& folder);
    // The root in use (the default until SetRoot).
    static std::filesystem::path Root();
    // Back to the default root.
    static void ResetRoot();
    static std::filesystem::path DefaultRoot();
    // The folder of the pictures the build made.
    static std::filesystem::path ArtRoot();

    // The text of the resource, a leading UTF-8 byte-order mark dropped; nullopt
    // (with a warning naming the path) when it is missing or the path is refused.
    static std::optional<std::string> LoadText(std::string_view path);
    // True when a text resource exists at `path`; silent when missing.
    static bool Exists(std::string_view path);
    // The file that holds the resource, if any.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);

    // Resource paths are relative and stay below the root: empty paths, a leading
    // "/" or "\", and ".." parts are refused (paths can come from downloaded data).
    static bool IsSafePath(std::string_view path);
};

}  // namespace pimo::platform
