#pragma once
// An exclusive lock on a folder, held while the object lives, so that two running
// copies of the app never write the same data folder. The lock is taken on the
// folder itself: nothing is created in it, and the system drops the lock when the
// process ends, however it ends.
#include <filesystem>
#include <optional>
#include <string>

namespace pimo::platform {

class FolderLock {
public:
    enum class Outcome {
        Locked,  // this process holds the folder
        InUse,   // another process holds it
        Failed,  // the folder could not be opened or locked; `error` says why
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries once, without waiting.
    static FolderLock TryLock(const std::filesystem::path& folder);

    Outcome outcome() const { return m_outcome; }
    bool locked() const { return m_outcome == Outcome::Locked; }
    const std::string& error() const { return m_error; }
    // Gives the lock up now.
    void Release();

private:
    int m_fd = -1;
    Outcome m_outcome = Outcome::Failed;
    std::string m_error;
};

}  // namespace pimo::platform
