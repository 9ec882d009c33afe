#pragma once

#include <string>

#include "Modules/SaveSystem/IGameStateSaver.h"

namespace Modules::SaveSystem {

// A save file in the persistent data folder: the state as a SaveBody, AES-encrypted, written
// whole through the engine's indivisible file replace (one ordered queue per file, so
// overlapping saves never interleave and the last one asked for ends on disk).
// A missing file gives a new empty state (and writes it). A file that cannot be decrypted or
// is not a whole body is damaged: it is copied to "<file>.bad" (replacing an older copy; saves
// never write there) and the load fails with an empty state to go on with, so the next save
// writes a fresh file. A file that reads but cannot be taken over (a later body format, a read
// error) fails with no state.
class BinaryAesGameStateSaver : public virtual IGameStateSaver {
public:
    static constexpr const char* DAMAGED_SUFFIX = ".bad";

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
    std::string _savePath;
    std::string _sFileName;
    std::string _savePathFull;
};

} // namespace Modules::SaveSystem
