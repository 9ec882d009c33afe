#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/UI/PauseView.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Gameplay {

// The pause button pauses the game and opens the overlay over the pause screen alone; continue
// resumes and shows every screen again; the main-menu button resumes, then loads the menu. In the
// camp the navigation bar hides while paused.
class PauseViewPresenter : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IDisposeSystem {
public:
    void Init(Corvel::Contexts::IContext& context) override;
    void Dispose(Corvel::Contexts::IContext& context) override;

    void OnPauseClicked();
    void OnCloseButtonClicked();
    void OnLoadMenuClicked();

private:
    void Listen(bool listen);

    std::weak_ptr<PauseView> _pauseView;
    Corvel::Contexts::IContext* _context = nullptr;
};

} // namespace Game::Gameplay
