/*
 * Keeps analytics events as JSON lines in a file, written in batches by a thread of its own.
 * Append formats an event into a memory queue under a mutex; the thread swaps that queue with an
 * empty buffer, writes the batch without holding the mutex and counts it done. Flush wakes the
 * thread early and waits on those counts. The thread stores its write failures, and a later Append
 * or Flush logs them. Read goes straight to a file, so events still queued are missing from its
 * result until they have been written.
 */
#include "platform/services/analytics/AnalyticsFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo::platform {

namespace fs = std::filesystem;

namespace {

// The length of the UTF-8 sequence at `at`; 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // Stays 0 for bytes that cannot start a sequence: lone continuation bytes, 0xC0, 0xC1 and
    // everything above 0xF4.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    }
    // A sequence cut off by the end of the text is refused here, before its missing bytes would be
    // read.
    if (length == 0 || at + length > text.size()) return 0;
    // For example ED A0 80 would be the surrogate U+D800: its second byte A0 is above the 9F
    // allowed after ED, so the result is 0. E2 82 AC passes and gives 3.
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

// `text` as a JSON string; bytes that are not UTF-8 become U+FFFD.
void AppendString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(text, i);
            out.append(length ? text.substr(i, length) : std::string_view("\xEF\xBF\xBD"));
            // After a bad byte only that byte is skipped, so the text behind it survives: E2
            // followed by "A" becomes U+FFFD and then "A".
            i += length ? length : 1;
            continue;
        }
        ++i;
        switch (c) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            // Escaping line breaks keeps an event on one line, which Read relies on when it splits
            // the file.
            case '\n': out.append("\\n"); break;
            case '\r': out.append("\\r"); break;
            case '\t': out.append("\\t"); break;
            case '\b': out.append("\\b"); break;
            case '\f': out.append("\\f"); break;
            default:
                if (c < 0x20) {
                    const char* hex = "0123456789abcdef";
                    const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                    out.append(escaped, sizeof escaped);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('"');
}

void AppendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendNumber(std::string& out, double value) {
    // JSON has no infinity or NaN. Read skips a null, so such a parameter is absent when the event
    // is read back.
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    char digits[40];
    const std::string_view text(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    out.append(text);
    // Without the point a whole double would be read back as an integer: 3.0 prints as "3" and is
    // stored as "3.0", while 0.5 and 1e+30 stay as they are.
    if (text.find_first_of(".e") == std::string_view::npos) out.append(".0");  // stays a number with a point
}

// At most how long the event's line is, so it is known to fit before it is written.
std::size_t MaxLineLength(std::string_view name, const AnalyticsParams& params) {
    std::size_t length = 32 + 6 * name.size();
    for (const auto& [key, value] : params) {
        length += 8 + 6 * key.size();
        const auto* text = std::get_if<std::string>(&value.value());
        length += text ? 6 * text->size() : 32;
    }
    return length;
}

// The event as one JSON line, without its newline, appended to `out`.
void AppendLine(std::string& out, std::string_view name, const AnalyticsParams& params) {
    out.append("{\"name\":");
    AppendString(out, name);
    out.append(",\"params\":{");
    bool first = true;
    for (const auto& [key, value] : params) {
        if (!first) out.push_back(',');
        first = false;
        AppendString(out, key);
        out.push_back(':');
        // Strings are quoted and escaped; the other types pick the AppendNumber overload that
        // fits.
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) AppendString(out, v);
                else AppendNumber(out, v);
            },
            value.value());
    }
    out.append("}}");
}

// Appends `bytes` (whole lines) to `file`, or leaves it as it was; the reason when not.
std::string WriteBatch(const fs::path& file, std::string_view bytes) {
    // Reads errno, so it has to be called before another system call can change it.
    const auto reason = [&](const char* what) { return file.string() + ": " + what + ": " + std::strerror(errno); };
    constexpr int kAppend = O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(file.c_str(), kAppend, 0644);
    if (fd < 0 && errno == ENOENT) {
        // The folder first, only where it is missing: a batch written where it stands takes no heap.
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        fd = ::open(file.c_str(), kAppend, 0644);
    }
    if (fd < 0 && errno == ELOOP) return file.string() + " is a symbolic link; nothing is written through it";
    if (fd < 0) return reason("cannot open");
    struct stat info {};
    // The size steers both the move aside and the truncation below, which only makes sense for a
    // regular file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return file.string() + " is not a regular file";
    }
    // An empty file takes its batch whatever the size; otherwise the full file replaces the older
    // one and a new file is started, so a batch is not split over two files.
    if (static_cast<std::size_t>(info.st_size) + bytes.size() > AnalyticsFile::kMaxFileBytes && info.st_size > 0) {
        ::close(fd);
        const fs::path older = file.parent_path() / AnalyticsFile::kOlderFileName;
        if (::rename(file.c_str(), older.c_str()) != 0) return reason("cannot move aside");
        // O_EXCL makes the open fail if something has taken the name since the rename, so the size
        // of 0 set below holds.
        fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return reason("cannot open");
        info.st_size = 0;
    }
    const off_t start = info.st_size;
    // A line an earlier run left half written gets its end, so the next one stays whole.
    std::string_view head;
    char last = '\n';
    // With a file ending in {"na the batch starts with a newline, so only that torn line is lost
    // to Read. This pread is why the file is opened for reading as well.
    if (start > 0 && ::pread(fd, &last, 1, start - 1) == 1 && last != '\n') head = "\n";
    bool ok = true;
    for (std::string_view part : {head, bytes}) {
        while (ok && !part.empty()) {
            // A write may take only part of the bytes; the loop goes on with the rest, and an
            // interrupted call is repeated.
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
        // The message is built before ftruncate, which could overwrite errno.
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
    // Made on first use; as a static it is destroyed at process exit, which writes what is still
    // queued.
    static Writer& Instance() {
        static Writer writer;
        return writer;
    }

    // Formats the event straight into the reserved queue: no allocation while it has room.
    bool Queue(std::string_view name, const AnalyticsParams& params) {
        std::unique_lock lock(m_mutex);
        // A failure the thread met since the last call is logged here.
        ReportLocked(lock);
        const std::uint64_t generation = DataFolder::Generation();
        if (generation != m_generation) {
            // The data folder changed: what was queued goes to the old one first.
            if (!m_pending.empty()) FlushLocked(lock);
            // Changed only after the flush, because the thread takes its path from m_file and
            // m_generation: until then the old events still go to the old folder.
            m_generation = generation;
            m_file = DataFolder::Path() / AnalyticsFile::kFileName;
        }
        // Tested against the longest possible line plus its newline, so the append cannot outgrow
        // the reserved buffer. An event may therefore be refused although its real line would have
        // fitted.
        if (m_pending.size() + MaxLineLength(name, params) + 1 > AnalyticsFile::kMaxQueuedBytes) {
            if (!m_droppedLogged) Log::Error("Analytics: the queue is full; events are dropped until it is written");
            // One error covers a whole run of dropped events; Run clears the mark after its next
            // batch.
            m_droppedLogged = true;
            return false;
        }
        AppendLine(m_pending, name, params);
        m_pending.push_back('\n');
        // Started by the first event. The new thread waits in Run for the mutex held here.
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
        return true;
    }

    bool Flush() {
        std::unique_lock lock(m_mutex);
        const bool ok = FlushLocked(lock);
        // Comes after the wait, so a failure of this very flush can be logged before returning.
        ReportLocked(lock);
        return ok;
    }

    ~Writer() {
        {
            std::unique_lock lock(m_mutex);
            m_stopping = true;
            m_wake.notify_all();
        }
        // Joined without the mutex, which Run needs in order to finish.
        if (m_thread.joinable()) m_thread.join();
        std::string_view rest = m_pending;
        // Run stops after the batch in hand, so events queued during that write can remain. With
        // the thread gone, they are written here to the file they were queued for.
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
            // Before the first event there is neither a thread nor a batch, and the result is the
            // initial true.
            if (m_pending.empty()) return m_lastOk;
            m_thread = std::thread([this] { Run(); });
        }
        // Counts a batch being written as well as the one still to be swapped out: with 3 swapped,
        // 2 done and events pending, want is 4, so both must be through.
        const std::uint64_t want = m_queuedBatches + (m_pending.empty() ? 0 : 1);
        m_flushWanted = true;
        m_wake.notify_all();
        // The wait releases the mutex, which lets the thread swap and count. Events queued
        // meanwhile lengthen it, since the queue must also be empty.
        m_written.wait(lock, [&] { return m_doneBatches >= want && m_pending.empty(); });
        return m_lastOk;
    }

    void Run() {
        std::unique_lock lock(m_mutex);
        const auto period = std::chrono::duration<double>(AnalyticsFile::kFlushSeconds);
        while (!m_stopping) {
            // Wakes after the period even without a signal, so events reach the file without a
            // Flush.
            m_wake.wait_for(lock, period, [&] { return m_stopping || m_flushWanted; });
            m_flushWanted = false;
            if (m_pending.empty()) {
                m_written.notify_all();
                continue;
            }
            m_writing.swap(m_pending);  // both keep their reserved room
            // Counted under the same lock as the swap, so a flush never sees a batch that has left
            // the queue uncounted.
            ++m_queuedBatches;
            // The writer's own copy of the file's path, taken again only when it changes.
            if (m_writerGeneration != m_generation) {
                m_writerFile = m_file;
                m_writerGeneration = m_generation;
            }
            // Events can be queued during the slow disk work. What is used unlocked, m_writing and
            // m_writerFile, is touched by this thread alone.
            lock.unlock();
            const std::string failure = WriteBatch(m_writerFile, m_writing);
            m_writing.clear();
            lock.lock();
            m_lastOk = failure.empty();
            // Once a failure has been logged, further ones are not stored until a batch succeeds,
            // so a lasting fault does not fill the log.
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
    // Guarded by m_mutex; whole lines, each with its newline.
    std::string m_pending;
    std::string m_writing;  // the writer thread's, between swaps
    fs::path m_file;
    // All ones until the first event, whose differing folder generation then sets m_file.
    std::uint64_t m_generation = ~std::uint64_t{0};
    fs::path m_writerFile;  // the writer thread's
    std::uint64_t m_writerGeneration = ~std::uint64_t{0};
    // Batches swapped out and batches tried, failed ones included; the two are equal when none is
    // being written.
    std::uint64_t m_queuedBatches = 0;
    std::uint64_t m_doneBatches = 0;
    std::string m_failure;
    bool m_failureReported = false;
    bool m_droppedLogged = false;
    // The result of the latest batch, which a Flush with nothing to write returns again.
    bool m_lastOk = true;
    bool m_flushWanted = false;
    bool m_stopping = false;
};

}  // namespace

// Gives the same text the queue stores, without the newline.
std::string AnalyticsFile::FormatLine(std::string_view name, const AnalyticsParams& params) {
    std::string line;
    line.reserve(MaxLineLength(name, params));
    AppendLine(line, name, params);
    return line;
}

std::filesystem::path AnalyticsFile::Path() { return DataFolder::Path() / kFileName; }

// True means queued, not yet written; false means the event was dropped.
bool AnalyticsFile::Append(std::string_view name, const AnalyticsParams& params) {
    return Writer::Instance().Queue(name, params);
}

bool AnalyticsFile::Flush() { return Writer::Instance().Flush(); }

// Returns the events in file order, and an empty list when the file cannot be read. Damaged lines
// are skipped one by one, so they do not cost the others.
std::vector<AnalyticsRecord> AnalyticsFile::Read(const fs::path& file) {
    std::vector<AnalyticsRecord> records;
    const std::optional<std::string> text = DataFolder::ReadFile(file, 2 * kMaxFileBytes);
    if (!text) return records;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // The last line may lack its newline; it is still parsed, and the rest becomes empty.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // With false as the last argument, bad JSON gives a discarded value instead of an
        // exception.
        const nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
        // The contains tests must come first: indexing a const JSON object with a missing key is
        // undefined.
        if (value.is_discarded() || !value.is_object() || !value.contains("name") || !value["name"].is_string() ||
            !value.contains("params") || !value["params"].is_object())
            continue;
        AnalyticsRecord record{value["name"].get<std::string>(), {}};
        for (const auto& [key, v] : value["params"].items()) {
            // Integers are tested before numbers in general, because is_number is true for them
            // too: 2 is read as an integer, 2.0 as a double. Other kinds of value are left out.
            if (v.is_string()) record.params.Set(key, v.get<std::string>());
            else if (v.is_number_integer()) record.params.Set(key, v.get<std::int64_t>());
            else if (v.is_number()) record.params.Set(key, v.get<double>());
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace pimo::platform
