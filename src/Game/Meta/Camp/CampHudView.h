#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Plugins/Corvel/Context/Systems/ISystem.h"

namespace Game::Meta {

// The camp HUD view: a system of the camp context that holds the camp's navigation bar.
class CampHudView : public Engine::Component, public virtual Corvel::Contexts::ISystem {
public:
    std::shared_ptr<CampNavigationView> NavigationView() const { return _navigationView.lock(); }
    void SetNavigationView(const std::shared_ptr<CampNavigationView>& view) { _navigationView = view; }

    static void Register(Engine::TypeBuilder<CampHudView> type) {
        type.Field("navigationView", &CampHudView::_navigationView);
    }

private:
    std::weak_ptr<CampNavigationView> _navigationView;
};

} // namespace Game::Meta
