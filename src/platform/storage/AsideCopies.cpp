#include "platform/storage/AsideCopies.hpp"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

namespace {

// A taken name is only possible when something else writes in the folder at the same
// time; a few tries are plenty.
constexpr int kAttempts = 8;

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// The copy number of `name` for `base`: 0 for the base itself, N for "<base>.N".
std::optional<long long> CopyNumber(std::string_view name, std::string_view base) {
    if (name == base) return 0;
    if (name.size() <= base.size() + 1 || name.substr(0, base.size()) != base || name[base.size()] != '.')
        return std::nullopt;
    const std::string_view digits = name.substr(base.size() + 1);
    if (digits.front() == '0') return std::nullopt;
    long long number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || end != digits.data() + digits.size() || number <= 0) return std::nullopt;
    return number;
}

std::vector<std::pair<long long, fs::path>> Numbered(const fs::path& folder, std::string_view base) {
    std::vector<std::pair<long long, fs::path>> copies;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return copies;
    for (const fs::directory_entry& entry : it) {
        if (std::optional<long long> number = CopyNumber(entry.path().filename().string(), base))
            copies.emplace_back(*number, entry.path());
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

}  // namespace

std::vector<fs::path> AsideCopies::List(const fs::path& folder, std::string_view base) {
    std::vector<fs::path> paths;
    for (auto& [number, path] : Numbered(folder, base)) paths.push_back(std::move(path));
    return paths;
}

fs::path AsideCopies::Next(const fs::path& folder, std::string_view base) {
    const auto copies = Numbered(folder, base);
    if (copies.empty()) return folder / std::string(base);
    return folder / (std::string(base) + "." + std::to_string(copies.back().first + 1));
}

void AsideCopies::Prune(const fs::path& folder, std::string_view base) {
    auto copies = Numbered(folder, base);
    for (std::size_t i = 0; copies.size() - i > static_cast<std::size_t>(kMaxCopies); ++i) {
        std::error_code ec;
        fs::remove_all(copies[i].second, ec);
        if (ec)
            Log::Warning("AsideCopies: cannot remove the oldest copy " + Quoted(copies[i].second) + ": " + ec.message());
        else
            Log::Warning("AsideCopies: removed the oldest copy " + Quoted(copies[i].second) + " to keep at most " +
                         std::to_string(kMaxCopies));
    }
}

std::optional<fs::path> AsideCopies::MoveAside(const fs::path& file, std::string_view suffix) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string base = file.filename().string() + std::string(suffix);
    std::string failure;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const fs::path aside = Next(folder, base);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            Prune(folder, base);
            return aside;
        }
        failure = std::strerror(errno);
        if (errno != EEXIST) break;
    }
    Log::Error("AsideCopies: cannot move " + Quoted(file) + " aside: " + failure);
    return std::nullopt;
}

std::optional<fs::path> AsideCopies::Keep(const fs::path& folder, std::string_view base, std::string_view bytes) {
    const auto copies = Numbered(folder, base);
    if (!copies.empty()) {
        const fs::path& newest = copies.back().second;
        std::error_code ec;
        if (fs::is_regular_file(newest, ec) && fs::file_size(newest, ec) == bytes.size() && !ec) {
            const std::optional<std::string> held = DataFolder::ReadFile(newest);
            if (held && *held == bytes) return newest;
        }
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const fs::path copy = Next(folder, base);
        if (DataFolder::WriteNewFileAtomic(copy, bytes)) {
            Prune(folder, base);
            return copy;
        }
        std::error_code ec;
        if (!fs::exists(copy, ec)) break;  // failed for another reason than a taken name (logged)
    }
    Log::Error("AsideCopies: cannot keep a copy named " + Quoted(folder / std::string(base)));
    return std::nullopt;
}

}  // namespace pimo::platform
