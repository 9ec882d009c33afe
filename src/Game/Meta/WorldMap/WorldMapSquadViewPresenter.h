#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/WorldMap/WorldMapSquadView.h"

namespace Game::Meta {

class CampNavigationView;

// The squad strip's way into the squad editor; the strip's button is off while a location's fixed
// heroes are shown.
class WorldMapSquadViewPresenter : public virtual Engine::Object {
public:
    ~WorldMapSquadViewPresenter() override;

    void OnStartGame();
    void OnFinishGame();
    void LockSquadView();

    void SetSquadView(const std::shared_ptr<WorldMapSquadView>& view) { _squadView = view; }

    static void Register(Engine::TypeBuilder<WorldMapSquadViewPresenter> type);

private:
    void OnOpenSquadEditor();
    void OnAllClosed();
    void OnShowLockedHero(bool isLocked);

    std::weak_ptr<WorldMapSquadView> _squadView;
    std::weak_ptr<CampNavigationView> _campNavigationView;
    std::weak_ptr<WorldMapSquadView> _listenedView;
    bool _waitsForEditor = false;
};

} // namespace Game::Meta
