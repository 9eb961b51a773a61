#include "platform/services/analytics/AnalyticsFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

namespace {

// Appends `bytes` (whole lines) to `file`, or leaves it as it was; the reason when not.
std::string WriteBatch(const fs::path& file, std::string_view bytes) {
    const auto reason = [&](const char* what) { return file.string() + ": " + what + ": " + std::strerror(errno); };
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ELOOP) return file.string() + " is a symbolic link; nothing is written through it";
    if (fd < 0) return reason("cannot open");
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return file.string() + " is not a regular file";
    }
    if (static_cast<std::size_t>(info.st_size) + bytes.size() > AnalyticsFile::kMaxFileBytes && info.st_size > 0) {
        ::close(fd);
        const fs::path older = file.parent_path() / AnalyticsFile::kOlderFileName;
        if (::rename(file.c_str(), older.c_str()) != 0) return reason("cannot move aside");
        fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return reason("cannot open");
        info.st_size = 0;
    }
    const off_t start = info.st_size;
    // A line an earlier run left half written gets its end, so the next one stays whole.
    std::string_view head;
    char last = '\n';
    if (start > 0 && ::pread(fd, &last, 1, start - 1) == 1 && last != '\n') head = "\n";
    bool ok = true;
    for (std::string_view part : {head, bytes}) {
        while (ok && !part.empty()) {
            const ssize_t n = ::write(fd, part.data(), part.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = false;
                break;
            }
            part.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    std::string failure;
    if (!ok) {
        failure = reason("cannot append");
        // Whole lines or none: what part of the batch got in goes again.
        if (::ftruncate(fd, start) != 0) failure += " (and the partial batch could not be taken back)";
    }
    ::close(fd);
    return failure;
}

// The queue and its writer thread.
class Writer {
public:
    static Writer& Instance() {
        static Writer writer;
        return writer;
    }

    bool Queue(std::string_view line) {
        std::unique_lock lock(m_mutex);
        ReportLocked(lock);
        const std::uint64_t generation = DataFolder::Generation();
        if (generation != m_generation) {
            // The data folder changed: what was queued goes to the old one first.
            if (!m_pending.empty()) FlushLocked(lock);
            m_generation = generation;
            m_file = DataFolder::Path() / AnalyticsFile::kFileName;
        }
        if (m_pending.size() + line.size() + 1 > AnalyticsFile::kMaxQueuedBytes) {
            if (!m_droppedLogged) Log::Error("Analytics: the queue is full; events are dropped until it is written");
            m_droppedLogged = true;
            return false;
        }
        m_pending.append(line);
        m_pending.push_back('\n');
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
        return true;
    }

    bool Flush() {
        std::unique_lock lock(m_mutex);
        const bool ok = FlushLocked(lock);
        ReportLocked(lock);
        return ok;
    }

    ~Writer() {
        {
            std::unique_lock lock(m_mutex);
            m_stopping = true;
            m_wake.notify_all();
        }
        if (m_thread.joinable()) m_thread.join();
        std::string_view rest = m_pending;
        if (!rest.empty()) WriteBatch(m_file, rest);
    }

private:
    Writer() {
        m_pending.reserve(AnalyticsFile::kMaxQueuedBytes);
        m_writing.reserve(AnalyticsFile::kMaxQueuedBytes);
    }

    // Waits until everything queued so far has been tried.
    bool FlushLocked(std::unique_lock<std::mutex>& lock) {
        if (!m_thread.joinable()) {
            if (m_pending.empty()) return m_lastOk;
            m_thread = std::thread([this] { Run(); });
        }
        const std::uint64_t want = m_queuedBatches + (m_pending.empty() ? 0 : 1);
        m_flushWanted = true;
        m_wake.notify_all();
        m_written.wait(lock, [&] { return m_doneBatches >= want && m_pending.empty(); });
        return m_lastOk;
    }

    void Run() {
        std::unique_lock lock(m_mutex);
        const auto period = std::chrono::duration<double>(AnalyticsFile::kFlushSeconds);
        while (!m_stopping) {
            m_wake.wait_for(lock, period, [&] { return m_stopping || m_flushWanted; });
            m_flushWanted = false;
            if (m_pending.empty()) {
                m_written.notify_all();
                continue;
            }
            m_writing.swap(m_pending);  // both keep their reserved room
            ++m_queuedBatches;
            const fs::path file = m_file;
            lock.unlock();
            const std::string failure = WriteBatch(file, m_writing);
            m_writing.clear();
            lock.lock();
            m_lastOk = failure.empty();
            if (!failure.empty() && !m_failureReported) m_failure = failure;
            if (failure.empty()) m_failureReported = false;
            m_droppedLogged = false;
            ++m_doneBatches;
            m_written.notify_all();
        }
    }

    // The writer thread may not log: its failure is told on the main thread.
    void ReportLocked(std::unique_lock<std::mutex>&) {
        if (m_failure.empty()) return;
        Log::Error("Analytics: events are lost: " + m_failure);
        m_failure.clear();
        m_failureReported = true;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    std::thread m_thread;
    std::string m_pending;
    std::string m_writing;  // the writer thread's, between swaps
    fs::path m_file;
    std::uint64_t m_generation = ~std::uint64_t{0};
    std::uint64_t m_queuedBatches = 0;
    std::uint64_t m_doneBatches = 0;
    std::string m_failure;
    bool m_failureReported = false;
    bool m_droppedLogged = false;
    bool m_lastOk = true;
    bool m_flushWanted = false;
    bool m_stopping = false;
};

}  // namespace

std::string AnalyticsFile::FormatLine(std::string_view name, const AnalyticsParams& params) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params)
        std::visit([&, &k = key](const auto& v) { values[k] = v; }, value.value());
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["name"] = std::string(name);
    line["params"] = std::move(values);
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::filesystem::path AnalyticsFile::Path() { return DataFolder::Path() / kFileName; }

bool AnalyticsFile::Append(std::string_view name, const AnalyticsParams& params) {
    return Writer::Instance().Queue(FormatLine(name, params));
}

bool AnalyticsFile::Flush() { return Writer::Instance().Flush(); }

std::vector<AnalyticsRecord> AnalyticsFile::Read(const fs::path& file) {
    std::vector<AnalyticsRecord> records;
    const std::optional<std::string> text = DataFolder::ReadFile(file, 2 * kMaxFileBytes);
    if (!text) return records;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
        if (value.is_discarded() || !value.is_object() || !value.contains("name") || !value["name"].is_string() ||
            !value.contains("params") || !value["params"].is_object())
            continue;
        AnalyticsRecord record{value["name"].get<std::string>(), {}};
        for (const auto& [key, v] : value["params"].items()) {
            if (v.is_string()) record.params.Set(key, v.get<std::string>());
            else if (v.is_number_integer()) record.params.Set(key, v.get<std::int64_t>());
            else if (v.is_number()) record.params.Set(key, v.get<double>());
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace pimo::platform
