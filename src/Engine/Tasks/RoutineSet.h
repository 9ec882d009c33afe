#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Tasks/Routine.h"

namespace Engine {

// The routines running on one owner. Stopping a routine destroys its frame (its locals'
// destructors run, tasks it holds are stopped with it) and it never resumes; a routine that
// stops itself, or is stopped while it runs, ends at its next wait. Destroying the set stops
// every routine in it. Main thread only.
class RoutineSet {
public:
    RoutineSet() = default;
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;
    ~RoutineSet() { StopAll(); }

    // Runs the routine to its first wait and keeps it until it ends or is stopped. An empty
    // routine gives an empty handle.
    RoutineHandle Start(Routine routine);
    // Does nothing for a routine that has ended, an empty handle or another set's routine.
    void Stop(RoutineHandle handle);
    void StopAll();

    bool IsRunning(RoutineHandle handle) const noexcept;
    std::size_t Count() const noexcept { return _entries.size(); }

private:
    friend struct Detail::RoutinePromise;

    struct Entry {
        std::uint64_t id;
        Detail::RoutinePromise* promise;
    };

    void Finished(std::uint64_t id) noexcept;
    static void StopEntry(const Entry& entry) noexcept;

    std::vector<Entry> _entries;
    static inline std::uint64_t s_nextId = 0;
};

} // namespace Engine
