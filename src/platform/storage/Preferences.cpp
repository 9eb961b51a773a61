#include "platform/storage/Preferences.hpp"

#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

bool PathTaken(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

}  // namespace

Preferences& Preferences::Instance() {
    static Preferences instance;
    return instance;
}

Preferences::Preferences(fs::path folder) : m_folder(std::move(folder)) {}

fs::path Preferences::Folder() const { return m_folder.empty() ? DataFolder::Path() : m_folder; }

fs::path Preferences::FilePath() const { return Folder() / kFileName; }

void Preferences::Reset() {
    m_folder.clear();
    m_values = json::object();
    m_loaded = false;
    m_corruptFileInPlace = false;
}

Preferences::LoadStatus Preferences::Load() { return Load(DataFolder::Path()); }

Preferences::LoadStatus Preferences::Load(const fs::path& folder) {
    m_folder = folder;
    m_values = json::object();
    m_loaded = true;
    m_corruptFileInPlace = false;

    const fs::path file = FilePath();
    if (!PathTaken(file)) return LoadStatus::NoFile;

    std::string reason;
    if (std::optional<std::string> text = DataFolder::ReadFile(file)) {
        json parsed = json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded())
            reason = "not valid JSON";
        else if (!parsed.is_object())
            reason = "not a JSON object";
        else {
            m_values = std::move(parsed);
            return LoadStatus::Loaded;
        }
    } else {
        reason = "unreadable";
    }

    m_corruptFileInPlace = true;
    Log::Error("Preferences: " + Quoted(file) + " is corrupt (" + reason + "); starting with no stored values");
    SetCorruptFileAside();
    return LoadStatus::Corrupt;
}

bool Preferences::SetCorruptFileAside() {
    const fs::path file = FilePath();
    if (!PathTaken(file)) {
        m_corruptFileInPlace = false;
        return true;
    }
    // Never replace an older corrupt copy: take the first free name.
    const std::string base = file.string() + kCorruptSuffix;
    fs::path aside = base;
    for (int n = 1; PathTaken(aside); ++n) aside = base + "." + std::to_string(n);

    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Error("Preferences: cannot move the corrupt file " + Quoted(file) + " to " + Quoted(aside) + ": " +
                   ec.message() + "; it will not be overwritten");
        return false;
    }
    Log::Warning("Preferences: corrupt file kept as " + Quoted(aside));
    m_corruptFileInPlace = false;
    return true;
}

void Preferences::EnsureLoaded() {
    if (!m_loaded) Load(Folder());
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    EnsureLoaded();
    const auto it = m_values.find(std::string(key));
    if (it == m_values.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    EnsureLoaded();
    m_values[std::string(key)] = std::string(value);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    EnsureLoaded();
    const auto it = m_values.find(std::string(key));
    if (it == m_values.end()) return fallback;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(value)
                                                                                     : fallback;
    }
    if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                   ? static_cast<int>(value)
                   : fallback;
    }
    return fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    EnsureLoaded();
    m_values[std::string(key)] = value;
}

bool Preferences::HasKey(std::string_view key) {
    EnsureLoaded();
    return m_values.contains(std::string(key));
}

void Preferences::DeleteKey(std::string_view key) {
    EnsureLoaded();
    m_values.erase(std::string(key));
}

void Preferences::DeleteAll() {
    EnsureLoaded();
    m_values = json::object();
}

bool Preferences::Save() {
    // Load first, so a commit before any read never drops the stored values.
    EnsureLoaded();
    if (m_corruptFileInPlace && !SetCorruptFileAside()) {
        Log::Error("Preferences: not saved, the corrupt file " + Quoted(FilePath()) + " is still in place");
        return false;
    }

    std::string text;
    try {
        text = m_values.dump(2);
    } catch (const json::exception&) {
        // A value that is not UTF-8: keep the rest rather than lose the whole commit.
        Log::Warning("Preferences: a stored text is not valid UTF-8; its bad bytes are replaced");
        text = m_values.dump(2, ' ', false, json::error_handler_t::replace);
    }
    text += '\n';

    std::error_code ec;
    fs::create_directories(Folder(), ec);
    if (ec) {
        Log::Error("Preferences: cannot create the folder " + Quoted(Folder()) + ": " + ec.message());
        return false;
    }
    return DataFolder::WriteFileAtomic(FilePath(), text);
}

}  // namespace pimo::platform
