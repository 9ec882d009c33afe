#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampScreenType.h"
#include "Game/Meta/Camp/CampScreenView.h"
#include "Modules/BaseUI/SelectableButton.h"

namespace Game::Meta {

class CampNavigationView;

// One navigation entry: its button opens the screen, the screen's close button closes all.
class CampScreenPresenter : public virtual Engine::Object {
public:
    CampScreenPresenter(CampNavigationView& navigationView, const std::shared_ptr<Modules::BaseUI::SelectableButton>& openButton,
                        const std::shared_ptr<CampScreenView>& screenView, CampScreenType screenType);
    ~CampScreenPresenter() override;

    void OnEnable();
    void OnDisable();
    void OnClicked();
    void OnCloseButtonClicked();

private:
    // The navigation view owns its presenters.
    CampNavigationView* _campNavigationView;
    std::weak_ptr<Modules::BaseUI::SelectableButton> _openButton;
    std::weak_ptr<CampScreenView> _campScreenView;
    CampScreenType _campScreenType;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _boundClose;
    bool _bound = false;
};

} // namespace Game::Meta
