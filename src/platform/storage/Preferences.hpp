#pragma once
// Stored preferences: text and integer values by key, kept in "prefs.json" in the
// data folder. Writes live in memory until Save(), which replaces the file whole.
// The game reaches the one process-wide instance through Instance().
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pimo::platform {

class Preferences {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kCorruptSuffix = ".corrupt";
    // Base name of the copies KeepFileCopy() makes beside the file.
    static constexpr const char* kKeptCopyName = "prefs.json.kept";

    enum class LoadStatus {
        Loaded,      // the file was read
        NoFile,      // no file yet: empty
        Corrupt,     // not JSON, nested too deep or not an object: set aside, empty
        Unreadable,  // the file is there but cannot be read (permissions, a folder in its
                     // place): empty, and Save() refuses so the file is left as it is
    };

    // The process-wide instance. It loads lazily from DataFolder::Path() on first use.
    static Preferences& Instance();

    // An instance that loads lazily from DataFolder::Path() on first use.
    Preferences() = default;
    // An instance bound to `folder`, loaded lazily.
    explicit Preferences(std::filesystem::path folder);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // (Re)reads the file in `folder`, which is used from now on; uncommitted
    // writes are dropped. A corrupt file is logged and renamed aside
    // ("prefs.json.corrupt", then ".corrupt.1", ".corrupt.2" ..., the oldest
    // dropped beyond AsideCopies::kMaxCopies). An unreadable file is logged and
    // left alone.
    LoadStatus Load(const std::filesystem::path& folder);
    // Load(DataFolder::Path()).
    LoadStatus Load();
    // Forgets the values and the folder, uncommitted writes included; the next use
    // loads lazily from DataFolder::Path() again. Lets tests leave the instance clean.
    void Reset();

    // Text stored under `key`; `fallback` when absent or not a text.
    std::string GetString(std::string_view key, std::string_view fallback = "");
    // True when `key` holds a text (HasKey tells whether it holds anything).
    bool HasString(std::string_view key);
    // The JSON type name of the value under `key` ("string", "object", "null" ...);
    // empty when absent.
    std::string KindOf(std::string_view key);
    void SetString(std::string_view key, std::string_view value);
    // Integer stored under `key`; `fallback` when absent, not an integer or out of range.
    int GetInt(std::string_view key, int fallback = 0);
    void SetInt(std::string_view key, int value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every value to the file (created when missing) by a temporary file
    // and a rename: one top-level key a line, each value compact, so the size
    // follows the content. False (logged) when the file could not be written or
    // was unreadable at load; the values stay in memory and the previous file
    // stays as it was.
    bool Save();

    // Copies the file, byte for byte as it is now on disk, to the next free
    // "prefs.json.kept[.N]" beside it (see AsideCopies), so a value the game
    // cannot use survives the next commit. The copy's path, or nullopt (logged).
    std::optional<std::filesystem::path> KeepFileCopy();

    // The status of the last load.
    LoadStatus loadStatus() const { return m_status; }

    // The folder in use (the data folder until Load(folder) picks another).
    std::filesystem::path Folder() const;
    std::filesystem::path FilePath() const;

private:
    void EnsureLoaded();
    // Reads FilePath() into m_values; a corrupt file is set aside.
    LoadStatus ReadFile();
    std::string Serialize() const;
    // Moves the unreadable file out of the way; false when it could not be moved.
    bool SetCorruptFileAside();

    std::filesystem::path m_folder;  // empty: follow DataFolder::Path()
    nlohmann::json m_values = nlohmann::json::object();
    bool m_loaded = false;
    bool m_corruptFileInPlace = false;  // a corrupt file that Save() must not overwrite
    bool m_unreadable = false;          // the file could not be read: Save() must not replace it
    LoadStatus m_status = LoadStatus::NoFile;
};

}  // namespace pimo::platform
