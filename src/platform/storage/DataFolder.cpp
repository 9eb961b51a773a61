#include "platform/storage/DataFolder.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

namespace {

// The folder set by Set(); empty means the default one.
fs::path& Override() {
    static fs::path folder;
    return folder;
}

std::uint64_t g_generation = 0;

std::string ErrnoText() { return std::strerror(errno); }

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes a finished rename durable; a failure here only weakens that, so it is not fatal.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) return fs::path(xdg) / "pimo";

    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "pimo";

    std::error_code ec;
    fs::path fallback = fs::current_path(ec) / "pimo-data";
    Log::Warning("DataFolder: no home folder known, using " + Quoted(fallback));
    return fallback;
}

fs::path DataFolder::Path() {
    const fs::path& folder = Override();
    return folder.empty() ? DefaultPath() : folder;
}

std::uint64_t DataFolder::Generation() { return g_generation; }

void DataFolder::Set(const fs::path& folder) {
    ++g_generation;
    if (folder.empty()) {
        Override().clear();
        return;
    }
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    Override() = (ec ? folder : absolute).lexically_normal();
}

void DataFolder::Reset() {
    ++g_generation;
    Override().clear();
}

bool DataFolder::Exists() {
    std::error_code ec;
    return fs::is_directory(Path(), ec);
}

bool DataFolder::EnsureExists() {
    const fs::path folder = Path();
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        Log::Error("DataFolder: cannot create " + Quoted(folder) + ": " + (ec ? ec.message() : "not a folder"));
        return false;
    }
    return true;
}

bool DataFolder::IsSafeChildName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\0') != std::string_view::npos) return false;
    // Both separators count, so a name written with either cannot climb out.
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> DataFolder::Join(std::string_view name) {
    if (!IsSafeChildName(name)) {
        Log::Warning("DataFolder: refused file name \"" + std::string(name) + "\" (empty, absolute or with \"..\")");
        return std::nullopt;
    }
    return Path() / fs::path(std::string(name));
}

namespace {

constexpr std::string_view kTemporaryInfix = ".tmp.";
constexpr std::size_t kTemporaryRandomLength = 6;  // the XXXXXX of mkostemp

// Moves `from` to `to`; with `replace` false, fails with EEXIST when `to` is taken.
int RenameFile(const fs::path& from, const fs::path& to, bool replace) {
    if (replace) return ::rename(from.c_str(), to.c_str());
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

}  // namespace

bool DataFolder::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    return WriteAtomic(path, bytes, true);
}

bool DataFolder::WriteNewFileAtomic(const fs::path& path, std::string_view bytes) {
    return WriteAtomic(path, bytes, false);
}

bool DataFolder::WriteAtomic(const fs::path& path, std::string_view bytes, bool replace) {
    if (path.empty() || !path.has_filename()) {
        Log::Error("DataFolder: cannot write to " + Quoted(path) + ": no file name");
        return false;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Nothing is written through a link, nor over a file its owner made read-only.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        if (S_ISLNK(existing.st_mode)) {
            Log::Error("DataFolder: refused to write " + Quoted(path) + ": it is a symbolic link");
            return false;
        }
        if (S_ISREG(existing.st_mode) && (existing.st_mode & S_IWUSR) == 0) {
            Log::Error("DataFolder: cannot write " + Quoted(path) + ": it is read-only");
            return false;
        }
    }

    // The temporary file sits beside the target so the rename stays on one file system.
    std::string pattern = (folder / ("." + path.filename().string() + std::string(kTemporaryInfix) +
                                     std::string(kTemporaryRandomLength, 'X')))
                              .string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("DataFolder: cannot create a temporary file for " + Quoted(path) + ": " + ErrnoText());
        return false;
    }
    const fs::path temporary(name.data());

    bool ok = WriteAll(fd, bytes);
    std::string failure = ok ? "" : "write failed: " + ErrnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        failure = "flush failed: " + ErrnoText();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = "close failed: " + ErrnoText();
    }
    bool taken = false;
    if (ok && RenameFile(temporary, path, replace) != 0) {
        ok = false;
        taken = errno == EEXIST;
        failure = "rename failed: " + ErrnoText();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        if (taken && !replace) return false;
        Log::Error("DataFolder: cannot write " + Quoted(path) + ": " + failure);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool DataFolder::IsLink(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::optional<std::string> DataFolder::ReadFile(const fs::path& path, std::size_t maxBytes) {
    FileRead read = ReadFileChecked(path, maxBytes);
    if (read.outcome == FileRead::Outcome::Unreadable)
        Log::Warning("DataFolder: cannot read " + Quoted(path) + ": " + read.error);
    if (read.outcome != FileRead::Outcome::Read) return std::nullopt;
    return std::move(read.bytes);
}

DataFolder::FileRead DataFolder::ReadFileChecked(const fs::path& path, std::size_t maxBytes) {
    FileRead result;
    const auto fail = [&](std::string error) {
        result.outcome = FileRead::Outcome::Unreadable;
        result.error = std::move(error);
        return std::move(result);
    };
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // A dangling link counts as nothing there (a write refuses the link).
        if (errno == ENOENT) return result;
        return fail(ErrnoText());
    }
    // Opening a pipe or a device could block or never end.
    if (!S_ISREG(info.st_mode)) return fail(S_ISDIR(info.st_mode) ? "it is a folder" : "not a regular file");
    const auto tooLarge = [&](std::uintmax_t size) {
        return "it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
               " it may";
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return fail(tooLarge(info.st_size));

    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        return fail(ErrnoText());
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const std::string error = "read failed: " + ErrnoText();
            ::close(fd);
            return fail(error);
        }
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {  // grown since
            ::close(fd);
            return fail(tooLarge(bytes.size() + static_cast<std::size_t>(got)));
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    result.outcome = FileRead::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

bool DataFolder::IsTemporaryName(std::string_view name) {
    if (name.size() < 2 || name.front() != '.') return false;
    if (name.size() < kTemporaryInfix.size() + kTemporaryRandomLength + 2) return false;
    const std::string_view tail = name.substr(name.size() - kTemporaryRandomLength - kTemporaryInfix.size());
    return tail.substr(0, kTemporaryInfix.size()) == kTemporaryInfix;
}

int DataFolder::RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    int removed = 0;
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        if (!IsTemporaryName(name) || !entry.is_regular_file(typeError)) continue;
        std::error_code sizeError;
        const std::uintmax_t size = entry.file_size(sizeError);
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError)) {
            ++removed;
            if (!sizeError) bytes += size;
        } else if (removeError) {
            Log::Warning("DataFolder: cannot remove the leftover temporary file " + Quoted(entry.path()) + ": " +
                         removeError.message());
        }
    }
    if (removed > 0)
        Log::Info("DataFolder: removed " + std::to_string(removed) + " temporary file(s) left by an interrupted save (" +
                  std::to_string(bytes) + " bytes) in " + Quoted(folder));
    return removed;
}

}  // namespace pimo::platform
