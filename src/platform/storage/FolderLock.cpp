/*
 * Opens the folder itself and takes an exclusive advisory flock on the descriptor, so the lock
 * lasts while that descriptor stays open. The descriptor moves with the object, and whichever
 * object ends up with it unlocks and closes it.
 */
#include "platform/storage/FolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace pimo::platform {

FolderLock::~FolderLock() { Release(); }

// The source is left with -1 and Failed, so its destructor cannot close the descriptor now owned
// here.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_outcome(std::exchange(other.m_outcome, Outcome::Failed)),
      m_error(std::move(other.m_error)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
        m_outcome = std::exchange(other.m_outcome, Outcome::Failed);
        m_error = std::move(other.m_error);
    }
    return *this;
}

FolderLock FolderLock::TryLock(const std::filesystem::path& folder) {
    FolderLock lock;
    // Close-on-exec keeps a program started later from inheriting the descriptor, and the lock
    // with it.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        lock.m_error = std::strerror(errno);
        return lock;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved before close, which may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            lock.m_outcome = Outcome::InUse;
        } else {
            lock.m_error = std::strerror(error);
        }
        return lock;
    }
    lock.m_fd = fd;
    lock.m_outcome = Outcome::Locked;
    return lock;
}

void FolderLock::Release() {
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_outcome == Outcome::Locked) m_outcome = Outcome::Failed;
}

}  // namespace pimo::platform
