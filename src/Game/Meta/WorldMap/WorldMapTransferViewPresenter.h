/*
 * Declares the presenter that switches the map between its usual views and the packing panel, and
 * that holds the presenters of the panel's two sides. Construct supplies the inventories and
 * neighbouring presenters, OnStartGame binds the buttons, and OnFinishGame or the destructor
 * releases them. Views and neighbours are held weakly, so a click handler has to cope with any of
 * them being gone.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/UI/LootInventoryViewPresenter.h"
#include "Game/Meta/WorldMap/WorldMapCampStorageViewPresenter.h"
#include "Game/Meta/WorldMap/WorldMapSquadView.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

class WorldMapLocationViewPresenter;
class WorldMapViewPresenter;

// The map's packing panel: the camp storage beside the player inventory that goes on the mission;
// each side takes into the other.
class WorldMapTransferViewPresenter : public virtual Engine::Object {
public:
    static constexpr const char* PLAYER_INVENTORY_NAME = "UI.Inventory";

    ~WorldMapTransferViewPresenter() override;

    void Construct(const std::shared_ptr<WorldMapLocationViewPresenter>& locationPresenter,
                   const std::shared_ptr<WorldMapViewPresenter>& mapPresenter);
    void OnStartGame();
    void OnFinishGame();
    void OnOpenTransferButtonClicked();
    void OnCloseTransferButtonClicked();

    const std::shared_ptr<LootInventoryViewPresenter>& PlayerInventoryViewPresenter() const noexcept {
        return _playerInventoryViewPresenter;
    }
    const std::shared_ptr<WorldMapCampStorageViewPresenter>& StorageInventoryViewPresenter() const noexcept {
        return _storageInventoryViewPresenter;
    }

    struct Parts {
        std::shared_ptr<Modules::BaseUI::BaseButton> OpenTransferButton, CloseTransferButton;
        std::shared_ptr<Modules::BaseUI::BaseUIView> TransferView;
        std::shared_ptr<WorldMapSquadView> SquadView;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<WorldMapTransferViewPresenter> type);

private:
    // A map without the player's panel packs from the storage side alone.
    bool HasPlayerPanel() const { return _playerInventoryViewPresenter->View() != nullptr; }

    std::weak_ptr<Modules::BaseUI::BaseButton> _openTransferButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _closeTransferButton;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _worldMapTransferView;
    std::weak_ptr<WorldMapSquadView> _worldMapSquadView;
    // Created with the presenter, so HasPlayerPanel uses it without a null check; its View, not
    // this pointer, tells whether the player's panel exists.
    std::shared_ptr<LootInventoryViewPresenter> _playerInventoryViewPresenter = std::make_shared<LootInventoryViewPresenter>();
    // A registered field that starts from the constant; Construct passes it to the player side.
    std::string _playerInventoryName = PLAYER_INVENTORY_NAME;
    std::shared_ptr<WorldMapCampStorageViewPresenter> _storageInventoryViewPresenter = std::make_shared<WorldMapCampStorageViewPresenter>();
    std::weak_ptr<WorldMapLocationViewPresenter> _worldMapLocationViewPresenter;
    std::weak_ptr<WorldMapViewPresenter> _worldMapViewPresenter;
    // Written when the panel opens and read when it closes.
    bool _isWasShowLocationView = false;
    // Set by OnStartGame and cleared by OnFinishGame, which returns at once when it is false.
    bool _isBound = false;
};

} // namespace Game::Meta
