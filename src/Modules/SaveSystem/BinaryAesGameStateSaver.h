#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Modules/SaveSystem/IGameStateSaver.h"

namespace Modules::SaveSystem {

// A save file in the persistent data folder: the state as a SaveBody, AES-encrypted at the
// call, written whole through the engine's indivisible file replace. Saves coalesce: at most
// one write runs and one waits; a newer save replaces the waiting one's bytes, and every save
// completes with the result of the write that carried its state or a newer one, so n saves in
// a burst write the file at most twice and the last one asked for ends on disk.
// A missing file gives a new empty state (and writes it). A file that cannot be decrypted or
// is not a whole body is damaged: it is copied to "<file>.bad.<n>", n one past the highest
// copy there (never over an earlier copy; the newest MAX_DAMAGED_COPIES are kept, the oldest
// removed first; saves never write there), and the load fails with an empty state to go on
// with, so the next save writes a fresh file. A file that cannot be taken over (a later body
// format, a read error, a folder in its place, a data folder locked by another game process)
// fails with no state.
class BinaryAesGameStateSaver : public virtual IGameStateSaver {
public:
    static constexpr const char* DAMAGED_SUFFIX = ".bad";
    static constexpr std::size_t MAX_DAMAGED_COPIES = 5;

    explicit BinaryAesGameStateSaver(std::string fileName);

    const std::string& SavePath() const { return _savePathFull; }

    Engine::Task<Extensions::Result<>> SaveState(GameStatePtr state) override;
    Engine::Task<Extensions::Result<GameStatePtr>> LoadState() override;
    bool HasState() override;
    void ClearState() override;

    // Deletes "game.save" and "settings.save" (not the offers file).
    static void ClearSaveFile();
    static void ClearFilePath(const std::string& fileName);

private:
    std::string DamagedCopyPath(int number) const;
    // The numbers of the damaged copies in the folder, lowest first.
    std::vector<int> DamagedCopyNumbers() const;

    struct WriteQueue;

    std::string _savePath;
    std::string _sFileName;
    std::string _savePathFull;
    // Shared with the writes in flight, which may outlive the saver.
    std::shared_ptr<WriteQueue> _writes;
};

} // namespace Modules::SaveSystem
