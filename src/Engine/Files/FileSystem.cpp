/*
 * Reads, replaces, appends and deletes files, moving the asynchronous work to a worker thread.
 * Schedule counts an operation under its normalized path, queues it, and posts the result to the
 * main loop, where failures are logged and the operation completes. Synchronous calls that look at
 * one path wait for its count to vanish, while those that list or remove a whole folder wait for
 * the worker to go idle. Settings, counters and pending counts live in one shared FileState.
 */
#include "Engine/Files/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Files/DataFolderLock.h"
#include "Engine/Tasks/BackgroundWorker.h"
#include "Engine/Tasks/MainLoopQueue.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

const char* const APP_FOLDER = "Corvel";

// Only part of this is shared between threads: pendingByPath is guarded by pendingMutex and
// failingStep is atomic. The worker's jobs touch neither dataPath nor writesAsked, which have no
// lock and belong to the calling thread.
struct FileState {
    std::optional<std::string> dataPath;
    std::atomic<FileWriteStep> failingStep{FileWriteStep::None};
    std::uint64_t writesAsked = 0;
    std::mutex pendingMutex;
    std::condition_variable pendingDone;
    // Holds only paths with unfinished work: an entry is erased when its count reaches 0, so the
    // presence of a key means pending.
    std::unordered_map<std::string, int> pendingByPath;
};

FileState& State() {
    static FileState state;
    return state;
}

BackgroundWorker& Worker() {
    // The main queue must outlive the worker, whose last jobs still post to it.
    MainLoopQueue::Main();
    static BackgroundWorker worker("files");
    return worker;
}

// Works on the text alone, without touching the disk: "saves/./a.txt" and "saves/x/../a.txt" both
// become "saves/a.txt". Counting and waiting must both use this key, or a waiter would miss
// operations asked for under another spelling.
std::string PathKey(const std::string& path) { return fs::path(path).lexically_normal().string(); }

// Blocks until no operation on the key is pending. The count drops before the completion is
// posted, so the main thread can wait here without running its loop. A job must not call this for
// its own path: its count drops only after its work returns, so the wait would never end.
void WaitForPath(const std::string& key) {
    FileState& state = State();
    std::unique_lock lock(state.pendingMutex);
    state.pendingDone.wait(lock, [&] { return !state.pendingByPath.contains(key); });
}

std::string SystemError(int error) { return std::system_category().message(error); }

// Owns one descriptor and closes it on scope exit, which covers the early returns below. Copying
// is disabled because two owners would close the same number twice.
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Gives errno of a failed close, 0 otherwise.
    int Close() {
        if (_fd < 0) return 0;
        const int rc = ::close(_fd);
        // Cleared even when the close failed, so the destructor does not close again a number that
        // may by then belong to another open file.
        _fd = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int _fd;
};

// Gives errno on failure, 0 when every byte was written.
int WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    // A single write may take fewer bytes than asked. If 10 are offered and 4 taken, the next
    // round starts 4 further on with 6 left. An interrupted call is simply repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

std::string EnsureFolder(const fs::path& folder) {
    // A bare file name has no parent path; it goes to the current directory, which needs no
    // creating.
    if (folder.empty()) return {};
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The error code is tested rather than the return value, which is also false when the folder
    // already existed.
    if (ec) return "Could not create folder " + folder.string() + ": " + ec.message();
    return {};
}

// Writes the bytes to a temporary file and renames it over the target. Up to the rename the target
// is untouched, so each failure there only has to remove the temporary file. The failing step is
// passed in, so the injected failure stays the one chosen when the write was asked for.
FileResult Replace(const std::string& path, const Bytes& data, FileWriteStep failing) {
    auto Injected = [failing](FileWriteStep step) { return failing == step; };
    const fs::path target(path);
    const fs::path folder = target.parent_path();
    // Unique to this process: two processes replacing one file never share a temporary file,
    // and a stale one left by another never blocks this write.
    const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
    // Callers turn errno into text while building the arguments, so the unlink inside cannot
    // change the reason reported.
    auto fail = [&](std::string step, const std::string& reason) {
        ::unlink(temp.c_str());
        return FileResult{false, "Could not write " + path + " (" + step + "): " + reason};
    };

    if (std::string error = EnsureFolder(folder); !error.empty()) return FileResult{false, error};
    if (Injected(FileWriteStep::Open)) return fail("open", "injected failure");
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid()) return fail("open", SystemError(errno));
    if (Injected(FileWriteStep::Write)) return fail("write", "injected failure");
    if (int error = WriteAll(fd.Get(), data.data(), data.size()); error != 0) return fail("write", SystemError(error));
    if (Injected(FileWriteStep::Sync)) return fail("sync", "injected failure");
    // The bytes must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete contents.
    if (::fsync(fd.Get()) != 0) return fail("sync", SystemError(errno));
    // Closed by hand rather than by the destructor, because close can report a late write error
    // that must stop the rename.
    if (int error = fd.Close(); error != 0) return fail("close", SystemError(error));
    if (Injected(FileWriteStep::Rename)) return fail("rename", "injected failure");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", SystemError(errno));

    // The rename is durable only once the folder entry is on disk.
    const std::string folderText = folder.empty() ? std::string(".") : folder.string();
    Fd dir(::open(folderText.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // After the rename the temporary name is gone, so this failure does not go through fail; the
    // path already names the new file.
    if (!dir.Valid() || ::fsync(dir.Get()) != 0)
        return FileResult{false, "Could not write " + path + " (sync folder): " + SystemError(errno)};
    return FileResult{true, {}};
}

// Adds to the file in place, with no temporary file, so a failure partway can leave some of the
// bytes at its end. The failing write step does not apply here.
FileResult Append(const std::string& path, const Bytes& data) {
    if (std::string error = EnsureFolder(fs::path(path).parent_path()); !error.empty()) return FileResult{false, error};
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!fd.Valid()) return FileResult{false, "Could not append to " + path + ": " + SystemError(errno)};
    if (int error = WriteAll(fd.Get(), data.data(), data.size()); error != 0)
        return FileResult{false, "Could not append to " + path + ": " + SystemError(error)};
    if (int error = fd.Close(); error != 0)
        return FileResult{false, "Could not append to " + path + ": " + SystemError(error)};
    return FileResult{true, {}};
}

FileReadResult Read(const std::string& path) {
    FileReadResult result;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        result.Error = errno == ENOENT ? "File not found: " + path : "Could not read " + path + ": " + SystemError(errno);
        return result;
    }
    struct stat info {};
    // Opening a folder for reading can succeed, so the kind is checked on the open descriptor
    // before any bytes are read.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.Error = "Could not read " + path + ": not a regular file";
        return result;
    }
    // The size is only a hint for the allocation. The loop reads until end of file, so a file that
    // grows meanwhile, or reports size 0, is still read to its end.
    result.Data.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Bytes from earlier rounds are dropped, so a failed result never carries part of a
            // file.
            result.Data.clear();
            result.Error = "Could not read " + path + ": " + SystemError(errno);
            return result;
        }
        if (n == 0) break;
        result.Data.insert(result.Data.end(), buffer, buffer + n);
    }
    result.Success = true;
    return result;
}

// Queues work on a path and completes the operation with its result on the main loop.
template <class R>
AsyncResultPtr<R> Schedule(std::string path, std::function<R(const std::string&)> work) {
    MainLoopQueue::AttachToFrame();
    auto operation = std::make_shared<AsyncResult<R>>();
    // Taken before the path is moved into the job below.
    const std::string key = PathKey(path);
    {
        FileState& state = State();
        std::lock_guard lock(state.pendingMutex);
        // Counted before the job is queued, so a wait on this path that starts right after this
        // call already sees it.
        ++state.pendingByPath[key];
    }
    Worker().Enqueue([operation, path = std::move(path), key, work = std::move(work)] {
        R result;
        try {
            result = work(path);
        } catch (const std::exception& e) {
            // An exception, for instance from a caller's data function, becomes an ordinary
            // failure. The count below still drops and the operation still completes.
            result = R{};
            result.Error = "Could not access " + path + ": " + e.what();
        }
        {
            FileState& state = State();
            std::lock_guard lock(state.pendingMutex);
            // With two operations queued on one path, the first to finish takes the count from 2
            // to 1 and waiters stay blocked; the second erases the entry.
            if (--state.pendingByPath[key] <= 0) state.pendingByPath.erase(key);
        }
        // Waiters may be waiting for different paths, so all are woken and each checks its own
        // key.
        State().pendingDone.notify_all();
        MainLoopQueue::Main().Post([operation, result = std::move(result)]() mutable {
            if (!result.Success) Log::Error(result.Error);
            operation->Complete(std::move(result));
        });
    });
    return operation;
}

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

} // namespace

std::string FileSystem::DefaultPersistentDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / APP_FOLDER).string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".local" / "share" / APP_FOLDER).string();
    // With neither variable usable, the folder is relative to the current directory.
    return APP_FOLDER;
}

// The default is worked out on first use and then kept, so later changes to the environment have
// no effect until Reset. The reference points into the shared state and must not be held across
// Reset.
const std::string& FileSystem::PersistentDataPath() {
    auto& path = State().dataPath;
    if (!path) path = DefaultPersistentDataPath();
    return *path;
}

// Trailing slashes are cut because DataFilePath adds its own: "/saves//" becomes "/saves". A lone
// "/" stays as it is.
void FileSystem::SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    State().dataPath = std::move(path);
}

std::string FileSystem::DataFilePath(std::string_view fileName) {
    return PersistentDataPath() + "/" + std::string(fileName);
}

bool FileSystem::Exists(const std::string& path) {
    WaitForPath(PathKey(path));
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

FileSystem::EntryKind FileSystem::KindOf(const std::string& path) {
    WaitForPath(PathKey(path));
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        // A dangling link or an entry this process may not look at still takes the name.
        const fs::file_status link = fs::symlink_status(path, ec);
        return fs::exists(link) ? EntryKind::Other : EntryKind::None;
    }
    if (fs::is_regular_file(status)) return EntryKind::File;
    if (fs::is_directory(status)) return EntryKind::Folder;
    return EntryKind::Other;
}

std::vector<std::string> FileSystem::FileNamesIn(const std::string& folder) {
    // An operation on any path could still add a file to this folder, so waiting for one path
    // would not be enough.
    WaitForPendingOperations();
    std::vector<std::string> names;
    std::error_code ec;
    // Stepping with increment(ec) avoids the exception ++ may throw. It also overwrites an error
    // left by checking one entry, so that entry is skipped and the scan goes on.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool FileSystem::Delete(const std::string& path) {
    WaitForPath(PathKey(path));
    std::error_code ec;
    // The link itself is examined, not its target, so a link is removed even when it points to
    // nothing or to a folder.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return false;
    // Needed because fs::remove would also delete an empty folder.
    if (fs::is_directory(status)) {
        Log::Error("Could not delete " + path + ": it is a folder");
        return false;
    }
    if (!fs::remove(path, ec) || ec) {
        Log::Error("Could not delete " + path + ": " + (ec ? ec.message() : std::string("not removed")));
        return false;
    }
    return true;
}

bool FileSystem::CreateFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Judged by what is there afterwards, since create_directories returns false for a folder that
    // already existed.
    if (fs::is_directory(path)) return true;
    Log::Error("Could not create the folder " + path + ": " + (ec ? ec.message() : std::string("not a folder")));
    return false;
}

bool FileSystem::DeleteFolder(const std::string& path) {
    // A write still in the queue would create the folder again through EnsureFolder.
    WaitForPendingOperations();
    std::error_code ec;
    // A link to a folder does not count as a folder here, so it gives false and the target keeps
    // its contents.
    if (!fs::is_directory(fs::symlink_status(path, ec))) return false;
    fs::remove_all(path, ec);
    if (ec) {
        Log::Error("Could not delete the folder " + path + ": " + ec.message());
        return false;
    }
    return true;
}

FileReadResult FileSystem::ReadAllBytes(const std::string& path) {
    WaitForPath(PathKey(path));
    FileReadResult result = Read(path);
    // This path bypasses Schedule, which logs failures for the asynchronous calls.
    if (!result.Success) Log::Error(result.Error);
    return result;
}

AsyncResultPtr<FileReadResult> FileSystem::ReadAllBytesAsync(std::string path) {
    return Schedule<FileReadResult>(std::move(path), &Read);
}

AsyncResultPtr<FileResult> FileSystem::WriteAllBytesAsync(std::string path, Bytes data) {
    // Counted when asked for, so writes that later fail are included; appends are not counted.
    ++State().writesAsked;
    return Schedule<FileResult>(std::move(path),
                                [data = std::move(data), failing = State().failingStep.load()](const std::string& p) {
                                    return Replace(p, data, failing);
                                });
}

AsyncResultPtr<FileResult> FileSystem::WriteAllBytesAsync(std::string path, std::function<Bytes()> data) {
    ++State().writesAsked;
    // The failing step is read now, on the calling thread, so changing it later leaves writes
    // already queued as they were.
    return Schedule<FileResult>(std::move(path),
                                [data = std::move(data), failing = State().failingStep.load()](const std::string& p) {
                                    // The bytes are produced before Replace starts, so if the
                                    // function throws, neither the target nor a temporary file has
                                    // been touched.
                                    return Replace(p, data(), failing);
                                });
}

AsyncResultPtr<FileResult> FileSystem::WriteAllTextAsync(std::string path, std::string_view text) {
    // The text is copied before this returns, so the view need not outlive the call.
    return WriteAllBytesAsync(std::move(path), ToBytes(text));
}

AsyncResultPtr<FileResult> FileSystem::AppendAllTextAsync(std::string path, std::string_view text) {
    return Schedule<FileResult>(std::move(path),
                                [data = ToBytes(text)](const std::string& p) { return Append(p, data); });
}

void FileSystem::WaitForPendingOperations() { Worker().WaitIdle(); }

void FileSystem::SetFailingWriteStep(FileWriteStep step) { State().failingStep.store(step); }

std::uint64_t FileSystem::WritesAsked() { return State().writesAsked; }

void FileSystem::Reset() {
    // Comes first, so no queued write is still running when the folder locks are released and the
    // settings cleared.
    WaitForPendingOperations();
    DataFolderLock::ReleaseAll();
    State().dataPath.reset();
    State().failingStep.store(FileWriteStep::None);
    State().writesAsked = 0;
}

} // namespace Engine
