/*
 * Declares an installer that receives the lose screen beforehand and passes it on when the context
 * is installed.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/UI/LoseView.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Gameplay {

// Adds the lose screen under key 16.
class LoseViewInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void SetLoseView(std::shared_ptr<LoseView> loseView) { _loseView = std::move(loseView); }

    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<LoseViewInstaller> type);

private:
    // Shared ownership keeps the screen alive while the installer holds it; null until it is set.
    std::shared_ptr<LoseView> _loseView;
};

} // namespace Game::Gameplay
