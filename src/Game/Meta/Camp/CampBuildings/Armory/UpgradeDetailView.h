/*
 * Ties one hero's gun detail to the widgets that present it and to the action that upgrades it.
 * The hero id and detail id form the key of the shown detail, and its data sits beside them. Scene
 * widgets are held by weak pointers because the scene owns them, while templates and the current
 * rows are held by shared pointers. The weapon panel behind the window is a plain pointer, passed
 * in through Construct.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/FadeScaleUIView.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// Only pointers to these types appear below, so the declarations suffice; a source file that uses
// their members must include the full headers.
class ArmoryUpgradeStatView;
class ArmoryWeaponView;
class DetailData;
class UpgradeDetailMaterialView;

// The upgrade window of the previewed detail: its stats with the next level's change, the
// materials of the next step against the camp storage, and the upgrade.
class UpgradeDetailView : public Modules::BaseUI::FadeScaleUIView {
public:
    // The field has the same name as its type, so inside this class the bare name means the field.
    // The type has to be written as Meta::DetailData here.
    std::shared_ptr<Meta::DetailData> DetailData;

    // Both lists are returned by reference to the live vectors, so iterators and element
    // references end when the rows are cleared or refilled.
    const std::vector<std::shared_ptr<ArmoryUpgradeStatView>>& StatList() const noexcept { return _statList; }
    const std::vector<std::shared_ptr<UpgradeDetailMaterialView>>& MaterialsView() const noexcept { return _materialsView; }
    // Each lock gives null when the widget was not wired or has been destroyed, so callers test
    // the result before use.
    std::shared_ptr<Engine::UI::Text> HaveResources() const { return _haveResources.lock(); }
    std::shared_ptr<Modules::BaseUI::SimpleButton> UpgradeButton() const { return _upgradeButton.lock(); }
    std::shared_ptr<Engine::Transform> StatContainer() const { return _statContainer.lock(); }

    // Takes no ownership; the pointer stays null until this call.
    void Construct(ArmoryWeaponView* weaponView) { _weaponView = weaponView; }
    void ShowUpgrade(const std::string& heroId, const std::string& detailId);
    void UpdateMaterialsInfo();
    void SetStats(const std::shared_ptr<Meta::DetailData>& detail);
    void ClearMaterialsInfo();
    void UpgradeDetail();

    void Show() override;
    void Hide() override;

    static void Register(Engine::TypeBuilder<UpgradeDetailView> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearStats();

    std::weak_ptr<Engine::UI::Text> _detailName;
    std::weak_ptr<Engine::UI::Text> _levelName;
    std::weak_ptr<Engine::UI::Image> _weaponIcon;
    std::shared_ptr<Engine::ObjectTemplate> _statTemplate;
    std::shared_ptr<Engine::ObjectTemplate> _descriptionTemplate;
    std::weak_ptr<Engine::Transform> _statContainer;
    std::shared_ptr<Engine::ObjectTemplate> _materialTemplate;
    std::weak_ptr<Engine::Transform> _container;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _closeButton;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _upgradeButton;
    std::weak_ptr<Engine::UI::Text> _haveResources;
    std::weak_ptr<Engine::GameObject> _canCreateView;
    // Shared ownership keeps the row components alive as objects for as long as they stay in the
    // list.
    std::vector<std::shared_ptr<ArmoryUpgradeStatView>> _statList;
    std::vector<std::shared_ptr<Engine::GameObject>> _descriptions;
    std::string _heroId;
    std::string _detailId;
    ArmoryWeaponView* _weaponView = nullptr; // the weapon view outlives its window
    std::vector<std::shared_ptr<UpgradeDetailMaterialView>> _materialsView;
    // Weak like the wired buttons above, so remembering a button here does not prolong its life.
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listenedUpgrade;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listenedClose;
};

} // namespace Game::Meta
