#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Ads/AdsWatchTimesData.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampPlaceType.h"
#include "Game/Meta/Inventory/Craft/CraftSlotsController.h"
#include "Game/Meta/Inventory/Craft/CraftingReceiptsService.h"

namespace Game::Meta {

class CampBuilding;
class CraftingView;

// The workshop: its recipes, its craft slots, its screen and the slots' catch-up with the time
// the game was closed. Every slot any level will give exists from the object's creation, locked until its
// level, so a saved craft always finds its slot.
class CraftingBuilding : public Engine::Component {
public:
    ~CraftingBuilding() override;

    std::shared_ptr<Game::Meta::CampBuilding> CampBuilding() const { return _campBuilding.lock(); }
    std::shared_ptr<Game::Meta::CraftSlotsController> CraftSlotsController() const { return _craftSlotsController.lock(); }
    std::shared_ptr<Game::Meta::CraftingView> CraftingView() const;
    CraftingReceiptsService& ReceiptsService() noexcept { return _receiptsService; }
    float AdsRewardTime() const noexcept { return _adsRewardTime; }
    AdsWatchTimesData AdsTimeData;

    // The workshop's level now (0: not built).
    int Level() const;

    void OnStartGame();
    void OnFinishGame();
    // The recipes of levels 1 to `level` join the offered ones, each recipe once.
    void AddLevelReceipts(int level);
    // The slots of every level of the upgrade configuration that do not exist yet.
    void CreateSlots();
    // New slots, unlocked from `level`, until there are `count`.
    void SetSlotCount(int count, int level);
    // Every slot's lock from the current level.
    void CheckSlotsAvailable();

    void OnCampBuildingOpened(CampPlaceType placeType);
    void OnPlaceExited(CampPlaceType placeType);

    struct Parts {
        std::shared_ptr<Game::Meta::CampBuilding> CampBuilding;
        std::shared_ptr<Game::Meta::CraftSlotsController> CraftSlotsController;
        float AdsRewardTime = 100.0f;
        std::shared_ptr<Game::Meta::CraftingView> CraftingView;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<CraftingBuilding> type);

protected:
    void Awake() override;

private:
    void CreateSlot(int levelIndex);
    void OnSlotChanged(CraftSlotPtr slot);
    void Subscribe();
    void Unsubscribe();

    std::weak_ptr<Game::Meta::CampBuilding> _campBuilding;
    std::weak_ptr<Game::Meta::CraftingView> _craftingView;
    CraftingReceiptsService _receiptsService;
    std::weak_ptr<Game::Meta::CraftSlotsController> _craftSlotsController;
    float _adsRewardTime = 100.0f;
    // The slots' occupancy last seen, to save once a slot is filled or emptied.
    int _occupiedSlots = 0;
    std::weak_ptr<Game::Meta::CampBuilding> _subscribedBuilding;
    std::weak_ptr<Game::Meta::CraftSlotsController> _subscribedController;
};

} // namespace Game::Meta
