#include "Engine/Files/DataFolderLock.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Held {
    std::string path;
    int fd = -1;
};

// By folder; dropped at exit, when the system releases the locks anyway.
std::map<std::string, Held>& HeldLocks() {
    static std::map<std::string, Held> held;
    return held;
}

std::string ReadOwner(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text.empty() ? std::string("unknown") : text;
}

// The file at the path is still the one this descriptor opened (a releasing owner may have
// removed it between our open and our lock).
bool SameFile(int fd, const std::string& path) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
           opened.st_dev == named.st_dev;
}

} // namespace

std::string DataFolderLock::Acquire(const std::string& folder) {
    const std::string key = fs::path(folder).lexically_normal().string();
    if (HeldLocks().contains(key)) return {};
    static const bool releasedAtExit = std::atexit(&DataFolderLock::ReleaseAll) == 0;
    (void)releasedAtExit;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string path = (fs::path(folder) / FILE_NAME).string();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return fmt::format("the data folder {0} cannot be locked: {1}", folder, std::system_category().message(errno));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const std::string owner = ReadOwner(fd);
            ::close(fd);
            if (error == EWOULDBLOCK)
                return fmt::format("the data folder {0} is in use by another game process ({1})", folder, owner);
            return fmt::format("the data folder {0} cannot be locked: {1}", folder, std::system_category().message(error));
        }
        if (!SameFile(fd, path)) {
            ::close(fd);
            continue;
        }
        // Ours now, whoever wrote the file last (a process that has ended leaves its id behind).
        const std::string id = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size())) {
            const int error = errno;
            ::close(fd);
            return fmt::format("the data folder {0} cannot be locked: {1}", folder, std::system_category().message(error));
        }
        HeldLocks().emplace(key, Held{path, fd});
        return {};
    }
    return fmt::format("the data folder {0} cannot be locked: its lock file keeps changing", folder);
}

void DataFolderLock::ReleaseAll() {
    for (auto& [folder, held] : HeldLocks()) {
        // Removed while still locked, so a process that opens it meanwhile sees a stale file.
        ::unlink(held.path.c_str());
        ::close(held.fd);
    }
    HeldLocks().clear();
}

} // namespace Engine
