/*
 * Keeps the state around the armory's preview gun: whose weapon it is, which detail is being tried
 * on it, and the stat rows and slot points that go with it. The gun can be shown by hero id or
 * straight from weapon data, and a detail can be previewed on it and then approved. Later and
 * AfterFrames take a frame count and an action, so work may still be pending after a method has
 * returned.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {
// Declared in its own namespace block, because a declaration inside Game::Meta would name a
// different type.
class WeaponData;
}

namespace Game::Meta {

// Forward declarations are enough here, since the class refers to these types through smart
// pointers and references; code that uses their members needs the full headers.
class ArmoryCameraController;
class ArmoryDetailsView;
class ArmorySelectedDetailInfo;
class ArmoryView;
class DetailConfig;
class DetailPointView;
class UpgradeDetailView;
class WeaponStatView;

// The armory's preview gun: built from the chosen hero's installed details, with its stat panel,
// the detail points of the edit mode, the preview of a detail from the list and its approval.
class ArmoryWeaponView : public Modules::BaseUI::BaseUIView {
public:
    // Null when no preview gun is set or it no longer exists, so check the result before use.
    std::shared_ptr<Corvel::Entities::SceneEntity> PreviewWeapon() const { return _previewWeapon.lock(); }
    const std::string& HeroId() const noexcept { return _heroId; }
    const std::string& PreviewDetailId() const noexcept { return _previewDetailId; }
    // The returned lists are the view's own; copy one before calling anything that rebuilds the
    // rows or points.
    const std::vector<std::shared_ptr<WeaponStatView>>& WeaponStatViews() const noexcept { return _weaponStatViews; }
    const std::vector<std::shared_ptr<DetailPointView>>& DetailPoints() const noexcept { return _detailPoints; }
    std::shared_ptr<Engine::UI::Text> DamageText() const { return _damageText.lock(); }
    std::shared_ptr<ArmoryDetailsView> DetailsView() const;
    std::shared_ptr<UpgradeDetailView> UpgradeView() const;

    void ShowWeapon(const std::string& heroId);
    void ShowHeroWeapon(const std::string& heroId);
    // Unlike the string overload, this one receives no hero id, just the weapon's data.
    void ShowWeapon(const Gameplay::WeaponData& weaponData);
    Corvel::Entities::EntityPtr SetupDetail(const DetailConfig& config);
    void SetupAllDetailButtons();
    void SetupDetailButton(Engine::Vector3 position, Gameplay::GunDetailType detailType);
    void UnSetupDetailPoint(const std::shared_ptr<DetailPointView>& point);
    void UnsetupDetailPoints();
    void ShowDetailPoints();
    void HideDetailPoints();
    void OnDetailClicked(Gameplay::GunDetailType detailType);
    void PreviewDetail(const std::shared_ptr<DetailConfig>& config);
    void OutlineDetail(const Corvel::Entities::IEntity& detail);
    void ShowOutline();
    void HideOutline();
    void OnUpgradeButtonClicked();
    bool TryApproveDetail();
    void BackFromChangeDetail();
    void OnCloseButtonClicked();
    void UpdateHeroWeapon();
    void UpdateWeaponStats();
    void ClearWeaponStats();
    void Show() override;
    void Hide() override;
    void HideWeapon();

    static void Register(Engine::TypeBuilder<ArmoryWeaponView> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The action is taken by value, so a routine that runs on after the call does not depend on
    // the caller's temporary. Whatever the action captures must still be alive when the frames
    // have passed.
    Engine::Routine AfterFrames(int frames, std::function<void()> action);
    void Later(int frames, std::function<void()> action);
    void FrameWholeGun();
    void FrameDetail(const Corvel::Entities::IEntity& detail);
    std::shared_ptr<Gameplay::WeaponData> HeroWeaponData() const;
    Corvel::Entities::EntityPtr PreviewDetailOfSlot(Gameplay::GunDetailType slot) const;

    std::weak_ptr<Engine::Rendering::Outline> _outline;
    std::weak_ptr<Corvel::Entities::SceneEntity> _previewWeapon;
    std::weak_ptr<ArmoryCameraController> _cameraController;
    std::weak_ptr<Engine::Transform> _pointContainer;
    // The templates are owned here, while the containers are merely observed.
    std::shared_ptr<Engine::ObjectTemplate> _pointTemplate;
    std::weak_ptr<ArmoryDetailsView> _armoryDetailsView;
    std::weak_ptr<Engine::GameObject> _installDetailTip;
    std::weak_ptr<Engine::UI::Text> _damageText;
    std::shared_ptr<Engine::ObjectTemplate> _statTemplate;
    std::weak_ptr<Engine::Transform> _statContainer;
    std::weak_ptr<Engine::GameObject> _detailTypeNameView;
    std::weak_ptr<ArmoryView> _armoryView;
    std::weak_ptr<ArmorySelectedDetailInfo> _selectedDetailInfo;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _upgradeButton;
    std::weak_ptr<UpgradeDetailView> _upgradeDetailView;
    std::vector<std::shared_ptr<WeaponStatView>> _weaponStatViews;
    std::string _heroId;
    std::string _previewDetailId;
    std::vector<std::shared_ptr<DetailPointView>> _detailPoints;
    // Shared, so the config stays valid while held here even if its source lets go of it.
    std::shared_ptr<DetailConfig> _previewDetail;
    // Starts at Barrel, so the value alone does not tell whether a slot has been picked.
    Gameplay::GunDetailType _gunDetailTypePreview = Gameplay::GunDetailType::Barrel;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listenedUpgrade;
    std::weak_ptr<UpgradeDetailView> _listenedWindow;
};

} // namespace Game::Meta
