#pragma once
// Stored preferences: text and integer values by key, kept in "prefs.json" in the
// data folder. Writes live in memory until Save(), which replaces the file whole.
// The game reaches the one process-wide instance through Instance().
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pimo::platform {

class Preferences {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kCorruptSuffix = ".corrupt";

    enum class LoadStatus {
        Loaded,   // the file was read
        NoFile,   // no file yet: empty
        Corrupt,  // unreadable or not a JSON object: set aside, empty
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
    // ("prefs.json.corrupt", or ".corrupt.1", ".corrupt.2" ... when taken).
    LoadStatus Load(const std::filesystem::path& folder);
    // Load(DataFolder::Path()).
    LoadStatus Load();
    // Forgets the values and the folder, uncommitted writes included; the next use
    // loads lazily from DataFolder::Path() again. Lets tests leave the instance clean.
    void Reset();

    // Text stored under `key`; `fallback` when absent or not a text.
    std::string GetString(std::string_view key, std::string_view fallback = "");
    void SetString(std::string_view key, std::string_view value);
    // Integer stored under `key`; `fallback` when absent, not an integer or out of range.
    int GetInt(std::string_view key, int fallback = 0);
    void SetInt(std::string_view key, int value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every value to the file (created when missing) by a temporary file
    // and a rename. False (logged) when the file could not be written; the values
    // stay in memory and the previous file stays as it was.
    bool Save();

    // The folder in use (the data folder until Load(folder) picks another).
    std::filesystem::path Folder() const;
    std::filesystem::path FilePath() const;

private:
    void EnsureLoaded();
    // Moves the unreadable file out of the way; false when it could not be moved.
    bool SetCorruptFileAside();

    std::filesystem::path m_folder;  // empty: follow DataFolder::Path()
    nlohmann::json m_values = nlohmann::json::object();
    bool m_loaded = false;
    bool m_corruptFileInPlace = false;  // a corrupt file that Save() must not overwrite
};

}  // namespace pimo::platform
