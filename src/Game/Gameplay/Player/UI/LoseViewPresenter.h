#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/UI/LoseView.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Gameplay {

class Squad;

// The lose screen: shown with the blur and the squad's portraits when the squad is dead; its
// leave button goes to the main menu from the first game scene and to the camp elsewhere; its ads
// button offers one revive per run for a rewarded ad.
class LoseViewPresenter : public virtual Modules::Gameplay::IGameStartListener,
                          public virtual Modules::Gameplay::IGameFinishListener {
public:
    static constexpr const char* MAIN_MENU_TEXT = "Go to main menu";
    static constexpr const char* CAMP_TEXT = "Go to the camp";

    ~LoseViewPresenter() override;

    // Resolves the squad and the general blur and follows the two buttons.
    void OnStartGame() override;
    void OnFinishGame() override;

    void ShowLoseView();
    // The lose screen, then a save.
    void OnLose();
    void OnActionButtonClicked();
    void OnAdsButtonClicked();
    void FinishShowRewarded(bool success);
    void AdFailed();
    void OnAdComplete();

    void SetLoseView(const std::shared_ptr<LoseView>& view) { _loseView = view; }

    static void Register(Engine::TypeBuilder<LoseViewPresenter> type);

private:
    void Listen(bool listen);

    std::weak_ptr<LoseView> _loseView;
    std::weak_ptr<Squad> _squad;
    std::weak_ptr<BlurForImageUIView> _blur;
    std::weak_ptr<LoseView> _listened;
    // An ad answers a second later; a presenter gone by then is not called.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::Gameplay
