#pragma once
// The app's data folder and the file helpers used to keep files in it safe.
// The folder is a process-wide setting: `--data-dir` or a test sets it, otherwise
// it is $XDG_DATA_HOME/pimo, or ~/.local/share/pimo.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pimo::platform {

class DataFolder {
public:
    // The folder in use (absolute).
    static std::filesystem::path Path();
    // Uses `folder` from now on; a relative folder is taken from the working directory.
    static void Set(const std::filesystem::path& folder);
    // Back to the default folder.
    static void Reset();
    // Counts the changes of folder (Set, Reset), so a user may keep its path until the next.
    static std::uint64_t Generation();
    // $XDG_DATA_HOME/pimo when that variable holds an absolute path, else ~/.local/share/pimo.
    static std::filesystem::path DefaultPath();

    static bool Exists();
    // Creates the folder and its parents; false (logged) when that fails.
    static bool EnsureExists();

    // Path of the child `name` ("GachaBallCoinData.gbd", "cache/a.bin") in the folder.
    // Empty, absolute and ".." names are refused (logged) so nothing lands outside it.
    static std::optional<std::filesystem::path> Join(std::string_view name);
    // True when `name` is a relative name that stays inside the folder it is joined to.
    static bool IsSafeChildName(std::string_view name);

    // Create-or-replace `path` with `bytes`: written to a temporary file beside it,
    // flushed to disk, then renamed over it, so a crash leaves either the old or the
    // new file, never half of one. False (logged) on failure; the old file is kept.
    // A symbolic link or a read-only file at `path` is refused and left as it is.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
    // As WriteFileAtomic, but never replaces: false (not logged) when `path` is taken.
    static bool WriteNewFileAtomic(const std::filesystem::path& path, std::string_view bytes);
    // The most a file read whole may hold: far above any save or setting the game writes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    // The whole file, or nullopt when it is missing or unreadable (unreadable is logged).
    // A file of more than `maxBytes` is unreadable, and is never read into memory.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                               std::size_t maxBytes = kMaxFileBytes);

    // What reading a file found.
    struct FileRead {
        enum class Outcome {
            Read,        // `bytes` holds the file
            Missing,     // nothing at the path
            Unreadable,  // something is there but cannot be read as a file; `error` says why
        };
        Outcome outcome = Outcome::Missing;
        std::string bytes;
        std::string error;
    };
    // Reads the whole file, telling a missing file from one that cannot be read (more
    // than `maxBytes` included). Not logged.
    static FileRead ReadFileChecked(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileBytes);

    // True when `path` itself is a symbolic link (dangling or not).
    static bool IsLink(const std::filesystem::path& path);

    // Removes the temporary files that WriteFileAtomic leaves behind when the process is
    // killed mid-write (".<name>.tmp.XXXXXX" directly in `folder`). Call it only while no
    // other writer can be at work in the folder. Gives how many were removed (logged).
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
    // True for a name WriteFileAtomic uses for its temporary files.
    static bool IsTemporaryName(std::string_view name);

private:
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, bool replace);
};

}  // namespace pimo::platform
