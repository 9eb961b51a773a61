/*
 * Finds and reads text files below a root folder. A resource path first passes Refuse(), then
 * Find() tries it under Root(); Resolve() and Exists() stop at the file's path, while LoadText()
 * also reads it. The root is worked out on each lookup, so SetRoot() and ResetRoot() take effect
 * at once.
 */
#include "platform/resources/Resources.hpp"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

namespace {

// The root set by SetRoot(); empty means the default one.
fs::path& Override() {
    static fs::path root;
    return root;
}

fs::path ExecutableFolder() {
    std::error_code ec;
    // On Linux this link names the running executable. A failure gives an empty path, which
    // FolderFor() takes as no folder to look beside.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

bool IsFile(const fs::path& path) {
    // With an error code, a missing or unreadable path gives false instead of an exception.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Resolve() for a path already known to be safe.
std::optional<fs::path> Find(std::string_view path) {
    const fs::path base = Resources::Root() / fs::path(std::string(path));
    // "Data/level.1" counts as having an extension, so that exact file is tried first and
    // "Data/level.1.json" next.
    if (base.has_extension() && IsFile(base)) return base;
    for (const char* extension : Resources::kTextExtensions) {
        fs::path candidate = base;
        // Appends to the name; replace_extension() would turn "level.1" into "level.json".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

// True means the caller must stop. The warning is logged for Exists() and Resolve() too, which are
// silent about a file that is merely missing.
bool Refuse(std::string_view path) {
    if (Resources::IsSafePath(path)) return false;
    Log::Warning("Resources: refused resource path \"" + std::string(path) +
                 "\" (empty, absolute or with \"..\")");
    return true;
}

}  // namespace

void Resources::SetRoot(const fs::path& folder) {
    std::error_code ec;
    // An empty folder stays empty and so selects the default root. A relative one is fixed against
    // the current directory now, so a later change of directory does not move the root.
    const fs::path absolute = folder.empty() ? folder : fs::absolute(folder, ec);
    Override() = ec ? folder : absolute.lexically_normal();
}

void Resources::ResetRoot() { Override().clear(); }

fs::path Resources::Root() {
    const fs::path& root = Override();
    return root.empty() ? DefaultRoot() : root;
}

namespace {

// $variable, else <executable dir>/beside when that folder exists (and holds
// `marker`, where one is given), else `fallback`.
fs::path FolderFor(const char* variable, const char* beside, const char* marker, const char* fallback) {
    const char* env = std::getenv(variable);
    // A variable set to an empty string counts as unset. A folder named this way is used without
    // checking that it exists.
    if (env != nullptr && *env != '\0') return fs::path(env);
    const fs::path folder = ExecutableFolder();
    if (!folder.empty()) {
        std::error_code ec;
        fs::path besideFolder = folder / beside;
        if (fs::is_directory(marker ? besideFolder / marker : besideFolder, ec)) return besideFolder;
    }
    return fs::path(fallback);
}

}  // namespace

// A copy of the game carries its assets (and the build's pictures) beside the
// executable; the build folder's assets hold only the rendered sounds.
fs::path Resources::DefaultRoot() { return FolderFor("PIMO_ASSETS", "assets", "Data", PIMO_SOURCE_ASSETS); }

fs::path Resources::ArtRoot() { return FolderFor("PIMO_ART", "art", nullptr, PIMO_BUILD_ART); }

bool Resources::IsSafePath(std::string_view path) { return DataFolder::IsSafeChildName(path); }

std::optional<fs::path> Resources::Resolve(std::string_view path) {
    if (Refuse(path)) return std::nullopt;
    return Find(path);
}

bool Resources::Exists(std::string_view path) { return Resolve(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (Refuse(path)) return std::nullopt;
    const std::optional<fs::path> file = Find(path);
    if (!file) {
        Log::Warning("Resources: missing resource \"" + std::string(path) + "\" (root " + Root().string() + ")");
        return std::nullopt;
    }
    std::optional<std::string> text = DataFolder::ReadFile(*file);
    if (!text) {
        Log::Warning("Resources: cannot read resource \"" + std::string(path) + "\" from " + file->string());
        return std::nullopt;
    }
    // The mark is three bytes long; left in, it would stand before the first real character, where
    // a parser expects the content to begin.
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

}  // namespace pimo::platform
