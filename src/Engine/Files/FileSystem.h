#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Files/FileResult.h"
#include "Engine/Tasks/AsyncResult.h"

namespace Engine {

// The step of a file replacement at which a test makes the write fail.
enum class FileWriteStep { None, Open, Write, Sync, Rename };

// Files in the persistent data folder and elsewhere. Reads, writes and appends run on one
// background thread in the order they were asked for, so operations on one file never
// interleave and the last write asked for is the one left on disk; each completes on the main
// loop (MainLoopQueue::Main), where a failure is also logged as an error. A write replaces the
// file in one indivisible step: a temporary file in the same folder, flushed and synced, is
// renamed over the old one and the folder is synced; a failed write leaves the old file whole.
// The temporary file is "<file>.<process id>.tmp", so processes sharing a folder never collide.
// Main thread only, except where said.
class FileSystem {
public:
    // The folder for save files, preferences and logs; a setting. It defaults to the user's
    // XDG data folder ("$XDG_DATA_HOME/Corvel", else "$HOME/.local/share/Corvel").
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static std::string DefaultPersistentDataPath();
    // PersistentDataPath() + "/" + fileName.
    static std::string DataFilePath(std::string_view fileName);

    // Both wait for queued operations on the same path first, so they see the file as the
    // operations asked for before them leave it.
    static bool Exists(const std::string& path);
    // What the path names; waits like Exists. Other: a link to nothing, a device, a socket.
    enum class EntryKind { None, File, Folder, Other };
    static EntryKind KindOf(const std::string& path);
    // The names of the regular files in a folder, sorted; empty when there is none. Waits for
    // every queued operation first.
    static std::vector<std::string> FileNamesIn(const std::string& folder);
    // True when a file was removed; false when there was none, or on an error (logged).
    static bool Delete(const std::string& path);

    // A folder with its parents; true when it exists afterwards (an error is logged).
    static bool CreateFolder(const std::string& path);
    // Removes a folder with everything in it, after every queued operation; false when there
    // was none, or on an error (logged).
    static bool DeleteFolder(const std::string& path);

    // Reads on the calling thread, after the queued operations on the path (small files read
    // once at start, such as the preferences).
    static FileReadResult ReadAllBytes(const std::string& path);
    static AsyncResultPtr<FileReadResult> ReadAllBytesAsync(std::string path);
    static AsyncResultPtr<FileResult> WriteAllBytesAsync(std::string path, Bytes data);
    // The bytes are asked for on the file thread when the write starts, so a writer that
    // coalesces can still replace them while the write waits in the queue (`data` must be
    // safe to call from that thread).
    static AsyncResultPtr<FileResult> WriteAllBytesAsync(std::string path, std::function<Bytes()> data);
    static AsyncResultPtr<FileResult> WriteAllTextAsync(std::string path, std::string_view text);
    static AsyncResultPtr<FileResult> AppendAllTextAsync(std::string path, std::string_view text);

    // Blocks until every queued operation has run; their completions are then on the main
    // loop queue (shutdown, tests).
    static void WaitForPendingOperations();

    // Test seam: every later write fails at the given step, as if interrupted there.
    static void SetFailingWriteStep(FileWriteStep step);
    // Whole-file writes asked for since the last Reset (tests and benchmarks count them).
    static std::uint64_t WritesAsked();

    // Waits for queued operations, then restores the default folder, clears the seam and
    // releases the data folder locks this process holds.
    static void Reset();
};

} // namespace Engine
