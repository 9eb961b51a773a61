/*
 * Holds a JSON object in memory and mirrors it to one file. Access to a value first goes through
 * EnsureLoaded, which reads the file once; edits then touch only memory until Save serializes the
 * whole object and replaces the file. What ReadFile meets decides what Save may do: an unreadable
 * file blocks saving until the next Load or Reset, while a corrupt one has to be out of the way
 * first.
 */
#include "platform/storage/Preferences.hpp"

#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/json/JsonValue.hpp"
#include "platform/log/Log.hpp"
#include "platform/services/analytics/AnalyticsFile.hpp"
#include "platform/storage/AsideCopies.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

namespace {

// dump throws on text that is not valid UTF-8; the second try writes U+FFFD for the bad bytes
// instead of failing. The flag is only ever raised, so one variable can gather the result of many
// calls.
std::string DumpCompact(const nlohmann::json& value, bool& replaced) {
    try {
        return value.dump();
    } catch (const nlohmann::json::exception&) {
        replaced = true;
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// symlink_status does not follow links, so a dangling link still counts as taken, and so does a
// path whose state cannot be told because of an error.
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

// While no folder is bound this asks DataFolder anew at each call; Load binds the folder it is
// given.
fs::path Preferences::Folder() const { return m_folder.empty() ? DataFolder::Path() : m_folder; }

fs::path Preferences::FilePath() const { return Folder() / kFileName; }

void Preferences::Reset() {
    m_folder.clear();
    m_values = nlohmann::json::object();
    m_loaded = false;
    m_corruptFileInPlace = false;
    m_unreadable = false;
    m_status = LoadStatus::NoFile;
}

Preferences::LoadStatus Preferences::Load() { return Load(DataFolder::Path()); }

Preferences::LoadStatus Preferences::Load(const fs::path& folder) {
    m_folder = folder;
    m_values = nlohmann::json::object();
    // Set even when the read then fails, so a missing or bad file is not read again at each
    // access.
    m_loaded = true;
    m_corruptFileInPlace = false;
    m_unreadable = false;
    m_status = ReadFile();
    return m_status;
}

Preferences::LoadStatus Preferences::ReadFile() {
    const fs::path file = FilePath();
    DataFolder::FileRead read = DataFolder::ReadFileChecked(file);
    // A link where the save belongs is no save of ours: nothing is read or written through it.
    if (DataFolder::IsLink(file)) {
        read.outcome = DataFolder::FileRead::Outcome::Unreadable;
        read.error = "it is a symbolic link";
    }
    if (read.outcome == DataFolder::FileRead::Outcome::Missing) return LoadStatus::NoFile;
    if (read.outcome == DataFolder::FileRead::Outcome::Unreadable) {
        m_unreadable = true;
        Log::Error("Preferences: " + Quoted(file) + " cannot be read (" + read.error +
                   "); it is left as it is and nothing will be written over it");
        return LoadStatus::Unreadable;
    }

    std::string reason;
    // Depth is checked on the raw text, so an over-deep file is never built into a value tree.
    if (json::NestsDeeperThan(read.bytes, json::kMaxNestingDepth)) {
        reason = "nested deeper than " + std::to_string(json::kMaxNestingDepth) + " levels";
    } else {
        nlohmann::json parsed = nlohmann::json::parse(read.bytes, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded()) {
            reason = "not valid JSON";
        } else if (!parsed.is_object()) {
            reason = "not a JSON object";
        } else {
            m_values = std::move(parsed);
            return LoadStatus::Loaded;
        }
    }

    // Raised before the move is tried: if the move fails, the flag stays up and Save tries again.
    m_corruptFileInPlace = true;
    Log::Error("Preferences: " + Quoted(file) + " is corrupt (" + reason + "); starting with no stored values");
    SetCorruptFileAside();
    return LoadStatus::Corrupt;
}

// The flag drops once the file is gone from its path, whether moved here or removed by someone
// else since the load; a failed move keeps it raised.
bool Preferences::SetCorruptFileAside() {
    const fs::path file = FilePath();
    if (!PathTaken(file)) {
        m_corruptFileInPlace = false;
        return true;
    }
    const std::optional<fs::path> aside = AsideCopies::MoveAside(file, kCorruptSuffix);
    if (!aside) {
        Log::Error("Preferences: the corrupt file " + Quoted(file) + " stays in place and will not be overwritten");
        return false;
    }
    Log::Warning("Preferences: corrupt file kept as " + Quoted(*aside));
    m_corruptFileInPlace = false;
    return true;
}

// Copies the bytes on disk rather than the values in memory, so uncommitted edits are not in the
// copy and a file that is not valid JSON can be kept too.
std::optional<fs::path> Preferences::KeepFileCopy() {
    const fs::path file = FilePath();
    DataFolder::FileRead read = DataFolder::ReadFileChecked(file);
    if (read.outcome != DataFolder::FileRead::Outcome::Read) {
        Log::Error("Preferences: cannot copy " + Quoted(file) + ": " +
                   (read.outcome == DataFolder::FileRead::Outcome::Missing ? "it is missing" : read.error));
        return std::nullopt;
    }
    return AsideCopies::Keep(Folder(), kKeptCopyName, read.bytes);
}

void Preferences::EnsureLoaded() {
    // Passing Folder() binds the instance to the data folder of this moment, so a later
    // DataFolder::Set has no effect here until Reset or Load.
    if (!m_loaded) Load(Folder());
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    EnsureLoaded();
    const auto it = m_values.find(std::string(key));
    if (it == m_values.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

bool Preferences::HasString(std::string_view key) {
    EnsureLoaded();
    const auto it = m_values.find(std::string(key));
    return it != m_values.end() && it->is_string();
}

std::string Preferences::KindOf(std::string_view key) {
    EnsureLoaded();
    const auto it = m_values.find(std::string(key));
    return it == m_values.end() ? std::string() : std::string(it->type_name());
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    EnsureLoaded();
    m_values[std::string(key)] = std::string(value);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    EnsureLoaded();
    const auto it = m_values.find(std::string(key));
    if (it == m_values.end()) return fallback;
    // Asked first because is_number_integer is also true for unsigned numbers, and the parser
    // stores non-negative ones as unsigned. Read as int64_t, 18446744073709551615 would become -1
    // and pass the range check; here it exceeds 2147483647 and gives the fallback.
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

// Clears memory only: the file keeps its keys until Save, and a block on saving stays in force.
void Preferences::DeleteAll() {
    EnsureLoaded();
    m_values = nlohmann::json::object();
}

bool Preferences::Save() {
    // A save writes the queued analytics too, whatever becomes of the save.
    AnalyticsFile::Flush();
    // Load first, so a commit before any read never drops the stored values.
    EnsureLoaded();
    if (m_unreadable) {
        Log::Error("Preferences: not saved, " + Quoted(FilePath()) + " could not be read and is left as it is");
        return false;
    }
    if (m_corruptFileInPlace && !SetCorruptFileAside()) {
        Log::Error("Preferences: not saved, the corrupt file " + Quoted(FilePath()) + " is still in place");
        return false;
    }

    std::string text = Serialize();

    std::error_code ec;
    fs::create_directories(Folder(), ec);
    // A folder that already exists sets no error, so ec tells failure where the returned bool
    // would not.
    if (ec) {
        Log::Error("Preferences: cannot create the folder " + Quoted(Folder()) + ": " + ec.message());
        return false;
    }
    return DataFolder::WriteFileAtomic(FilePath(), text);
}

// The separator goes before each entry, so no comma trails: two keys give an opening brace, two
// indented lines and a closing brace, while an empty object gives {} on one line. Keys are dumped
// as JSON too, which escapes any quotes in them.
std::string Preferences::Serialize() const {
    // One key a line with its value compact: readable, and never larger than a
    // constant times the content, however deep a value nests.
    std::string text = "{";
    bool first = true;
    bool replaced = false;
    for (const auto& [key, value] : m_values.items()) {
        text += first ? "\n  " : ",\n  ";
        first = false;
        text += DumpCompact(nlohmann::json(key), replaced);
        text += ": ";
        text += DumpCompact(value, replaced);
    }
    text += first ? "}\n" : "\n}\n";
    // A value that is not UTF-8 keeps the rest of the commit; its bad bytes are replaced.
    if (replaced) Log::Warning("Preferences: a stored text is not valid UTF-8; its bad bytes are replaced");
    return text;
}

}  // namespace pimo::platform
