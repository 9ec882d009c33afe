#pragma once

#include <string>

namespace Engine {

// Keeps a second game process off a data folder, so two never replace each other's saves: the
// file "instance.lock" in the folder, holding the owner's process id under an advisory lock
// that the system drops when the owner ends. A lock left by a process that has ended is taken
// over. Main thread only.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "instance.lock";

    // Takes the folder's lock for this process (again: no-op). Empty when this process holds
    // it; otherwise why not, e.g. "the data folder /x is in use by another game process (4711)".
    static std::string Acquire(const std::string& folder);
    // Releases what this process holds: the file is removed.
    static void ReleaseAll();
};

} // namespace Engine
