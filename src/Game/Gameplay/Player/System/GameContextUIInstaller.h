#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/UI/LoseViewPresenter.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Gameplay {

// The gameplay context's UI: a UI service over the screens present now, the lose screen's
// presenter and the general background blur.
class GameContextUIInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void SetLoseViewPresenter(std::shared_ptr<LoseViewPresenter> presenter) { _loseViewPresenter = std::move(presenter); }
    void SetBlur(const std::shared_ptr<BlurForImageUIView>& blur) { _blur = blur; }

    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<GameContextUIInstaller> type);

private:
    std::shared_ptr<LoseViewPresenter> _loseViewPresenter;
    std::weak_ptr<BlurForImageUIView> _blur;
};

} // namespace Game::Gameplay
