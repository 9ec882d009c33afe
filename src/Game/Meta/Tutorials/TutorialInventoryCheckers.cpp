#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Tutorials/TutorialCheckInventories.h"
#include "Game/Meta/Tutorials/TutorialUseCases.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;

static const Engine::TypeRegistration<TutorialCheckInventories> s_checkInventories{"Game::Meta::TutorialCheckInventories"};

void TutorialCheckInventories::Register(Engine::TypeBuilder<TutorialCheckInventories> type) {
    type.Field("tutorialTips", &TutorialCheckInventories::_tutorialTips).Field("sceneInventories", &TutorialCheckInventories::_sceneInventories);
}

void TutorialCheckInventories::Start() {
    const auto onCountChanged = Engine::Action<int>::Bind<&TutorialCheckInventories::OnCountChanged>(this);
    for (const auto& sceneInventory : _sceneInventories)
        if (const auto alive = AliveOrNull(sceneInventory); alive && alive->Inventory()) {
            alive->Inventory()->OnCountChanged.Subscribe(onCountChanged);
            _subscribed.push_back(alive->Inventory());
        }
}

void TutorialCheckInventories::OnCountChanged(int) {
    if (TutorialUseCases::TryCompleteTip(_tutorialTips)) Unsubscribe();
}

void TutorialCheckInventories::Unsubscribe() {
    const auto onCountChanged = Engine::Action<int>::Bind<&TutorialCheckInventories::OnCountChanged>(this);
    for (const auto& inventory : _subscribed)
        if (const auto alive = inventory.lock()) alive->OnCountChanged.Unsubscribe(onCountChanged);
    _subscribed.clear();
}

} // namespace Game::Meta
