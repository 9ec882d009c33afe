#pragma once

#include <memory>
#include <string>

#include "Modules/SaveSystem/IGameRepository.h"
#include "Modules/SaveSystem/IGameStateSaver.h"

namespace Modules::SaveSystem {

// One save file's records in memory, read and written whole through its saver. The state is
// empty until the first load and is replaced by every load; when a load gives no state (the
// file could not be taken over), record reads give nothing and writes and saves are refused
// with an error, so the file on disk is never replaced by a state that was not loaded.
class GameRepository : public virtual IGameRepository {
public:
    explicit GameRepository(std::shared_ptr<IGameStateSaver> gameStateSaver);

    // The state itself (not a copy); null when there is none.
    const GameStatePtr& GameState() const { return _gameState; }

    // Failures of the saver's load are given back; its exceptions pass on (the state is kept).
    Engine::Task<Extensions::Result<>> LoadState();
    Engine::Task<Extensions::Result<>> SaveState();
    void SetState(GameStatePtr state);

    bool HasSave() override;
    void ClearSave() override;
    bool TryGetRecord(std::string_view name, std::string& json) override;
    bool FindRecord(std::string_view name, std::string& json) const override;
    void SetRecord(std::string_view name, std::string json) override;

    static constexpr const char* ABSENT_STATE_ERROR = "GameRepository<color=#FF2400>_gameState is null!!!</color>";

private:
    GameStatePtr _gameState;
    // Why the last load gave no state; saves are refused with it.
    std::string _refusal;
    std::shared_ptr<IGameStateSaver> _gameStateSaver;
};

} // namespace Modules::SaveSystem
