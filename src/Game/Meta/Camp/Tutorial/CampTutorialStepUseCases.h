#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {
class HudView;
class HeroesController;
} // namespace Game::Gameplay

namespace Game::Meta {

class CampHudView;
class CampNavigationView;
class DialogManager;
class WorldMapModule;

// What the camp tutorial's step scripts reach in the scene; every getter may give null.
class CampTutorialStepUseCases {
public:
    CampTutorialStepUseCases() = delete;

    static std::shared_ptr<Corvel::Entities::IEntity> Player();
    static std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> PlayerMoving();
    static bool IsPlayerMoving();
    static InventoryPtr PlayerInventory();
    static InventoryPtr CampStorage();
    static std::shared_ptr<CampHudView> CampHud();
    static std::shared_ptr<CampNavigationView> CampNavigation();
    static std::shared_ptr<Gameplay::HudView> BattleHud();
    static std::shared_ptr<DialogManager> Dialogs();
    // The tip controller's click-to-continue event; null without a controller.
    static Engine::Signal<>* TipContinued();
    static void HideCurrentTip();
    // Roman's stored hit points in the roster.
    static void SetRomanHitPoints(float hitPoints);
    // The current player entity's hit points.
    static void SetPlayerHitPoints(float hitPoints);
};

} // namespace Game::Meta
