/*
 * Owns the four presenters of the map and joins them to the scene context as an installer that
 * also listens for game start and finish. The presenters are created together with the module, so
 * the getters have something to return before Install or OnStartGame has run. Other code reaches a
 * presenter through these getters.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/WorldMap/WorldMapLocationViewPresenter.h"
#include "Game/Meta/WorldMap/WorldMapSquadViewPresenter.h"
#include "Game/Meta/WorldMap/WorldMapTransferViewPresenter.h"
#include "Game/Meta/WorldMap/WorldMapViewPresenter.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"

namespace Game::Meta {

// The world map of the camp (camp key 66): its four presenters, started and finished in order by
// the camp's listener installer.
class WorldMapModule : public Corvel::Contexts::SceneContextInstallerBase,
                       public virtual Modules::Gameplay::IGameStartListener,
                       public virtual Modules::Gameplay::IGameFinishListener {
public:
    void Install(Corvel::Contexts::IContext& context) override;
    void OnStartGame() override;
    void OnFinishGame() override;
    void LockSquadView();

    // The getters return const references to the owning pointers, so a caller can use a presenter
    // but cannot swap it for another; copying the pointer extends the presenter's life beyond the
    // module's.
    const std::shared_ptr<WorldMapViewPresenter>& MapViewPresenter() const noexcept { return _mapViewPresenter; }
    const std::shared_ptr<WorldMapLocationViewPresenter>& LocationViewPresenter() const noexcept { return _locationViewPresenter; }
    const std::shared_ptr<WorldMapTransferViewPresenter>& TransferViewPresenter() const noexcept { return _mapTransferViewPresenter; }
    const std::shared_ptr<WorldMapSquadViewPresenter>& SquadViewPresenter() const noexcept { return _squadViewPresenter; }

    static void Register(Engine::TypeBuilder<WorldMapModule> type);

private:
    // Members are built in the order of declaration and released in reverse, so the map presenter
    // is created first and its reference is dropped last.
    std::shared_ptr<WorldMapViewPresenter> _mapViewPresenter = std::make_shared<WorldMapViewPresenter>();
    std::shared_ptr<WorldMapLocationViewPresenter> _locationViewPresenter = std::make_shared<WorldMapLocationViewPresenter>();
    std::shared_ptr<WorldMapTransferViewPresenter> _mapTransferViewPresenter = std::make_shared<WorldMapTransferViewPresenter>();
    std::shared_ptr<WorldMapSquadViewPresenter> _squadViewPresenter = std::make_shared<WorldMapSquadViewPresenter>();
};

} // namespace Game::Meta
