#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Squad/HudSquadHeroesPresenter.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/SquadHeroCardsPresenter.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Gameplay {

// Starts the squad editor and the HUD's squad strip with the game; only the strip is finished.
class SquadHeroListener : public virtual Modules::Gameplay::IGameStartListener,
                          public virtual Modules::Gameplay::IGameFinishListener {
public:
    std::weak_ptr<SquadHeroCardsPresenter> Presenter;
    std::weak_ptr<Gameplay::HudSquadHeroesPresenter> HudSquadHeroesPresenter;

    void OnStartGame() override;
    void OnFinishGame() override;

    static void Register(Engine::TypeBuilder<SquadHeroListener> type);
};

} // namespace Game::Gameplay
