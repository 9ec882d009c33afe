#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampScreenDictionary.h"
#include "Game/Meta/Camp/CampScreenPresenter.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// The camp's navigation bar: exactly one camp screen open at a time, and the game screens
// hidden while one is.
class CampNavigationView : public Modules::BaseUI::BaseUIView {
public:
    Engine::Signal<> OnAllClosed;

    // Closes all, then opens that screen; a type without a screen logs a warning.
    void OpenScreen(CampScreenType screenType);
    // Engine::KeyNotFoundException for a type without a screen.
    const CampNavigationData& GetNavigationData(CampScreenType screenType) const;
    void HideAll();
    void HideAllAction();
    void DeactivateAllExcept(const std::vector<CampScreenType>& screenTypes);
    void DeactivateAll();
    void ActivateAllButtons();

    const CampScreenDictionary& Screens() const noexcept { return _campScreenDictionary; }
    void SetScreens(CampScreenDictionary screens) { _campScreenDictionary = std::move(screens); }

    static void Register(Engine::TypeBuilder<CampNavigationView> type);

protected:
    void Awake() override;

private:
    CampScreenDictionary _campScreenDictionary;
    std::vector<std::shared_ptr<CampScreenPresenter>> _campScreenPresenters;
};

} // namespace Game::Meta
