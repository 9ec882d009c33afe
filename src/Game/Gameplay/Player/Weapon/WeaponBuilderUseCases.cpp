/*
 * Attaches a detail's visuals to a gun and points the hero's arm solvers at the detail's grips.
 * Installation parents the model, links animator dispatchers, registers the part with the gun
 * model and re-anchors its sprites. Hand targets are a separate pass, which reaches the hero
 * through the gun's parent entity.
 */
#include "Game/Gameplay/Player/Weapon/WeaponBuilderUseCases.h"

#include <vector>

#include "Engine/Animation/LimbSolver2D.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/GunModel/GunModel.h"
#include "Game/Gameplay/GunModel/GunPartModel.h"
#include "Game/Gameplay/Player/Weapon/AnimatorDispatcherProvider.h"

namespace Game::Gameplay {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;

void WeaponBuilderUseCases::InstallDetailModel(IEntity& gun, IEntity& detail) {
    const auto type = WeaponAPI::GetGunDetailType(detail);
    const auto root = CoreAPI::GetTransform(detail);
    const auto partModels = WeaponAPI::GetGunDetailModel(detail);
    if (root) {
        // Scale and rotation are reset only after parenting, because both are relative to the new
        // parent.
        root->SetParent(CoreAPI::GetVisualTransform(gun), true);
        root->SetLocalScale(Engine::Vector3::One());
        root->SetLocalRotation(Engine::Quaternion::Identity());
    }
    if (const auto detailDispatcher = VisualAPI::GetAnimatorDispatcher(detail))
        detail.AddBehaviour(std::make_shared<AnimatorDispatcherProvider>(VisualAPI::GetAnimatorDispatcher(gun), detailDispatcher));

    const auto gunModel = WeaponAPI::GetGunModel(gun);
    // Without a gun model the detail stays parented and linked, but no part is registered and no
    // sprite is re-anchored.
    if (!gunModel) return;
    if (type) {
        std::vector<std::shared_ptr<GunPartModel>> models;
        if (partModels) models.assign(partModels->begin(), partModels->end());
        gunModel->AddGunPart(static_cast<int>(type->Value()), root ? root->GameObject() : nullptr, models);
    }
    // Sprites light from the gun's root, so the whole gun shades alike.
    const auto gunRoot = CoreAPI::GetTransform(gun);
    if (auto modelObject = gunModel->GameObject()) {
        for (const auto& sprite : modelObject->GetComponentsInChildren<Engine::Rendering::SpriteRenderer>(true))
            sprite->SetProbeAnchor(gunRoot);
    }
}

void WeaponBuilderUseCases::SetupLimbTarget(IEntity& gun, IEntity& detail) {
    // A gun that has no parent entity yet leaves the solvers untouched, so the parent must be set
    // first.
    const auto hero = CoreAPI::GetEntityParent(gun);
    if (!hero) return;
    if (const auto right = VisualAPI::GetRightHandTarget(detail)) {
        if (const auto solver = VisualAPI::GetRightHandLimbSolver(*hero)) solver->GetChain(0).SetTarget(right);
    }
    if (const auto left = VisualAPI::GetLeftHandTarget(detail)) {
        if (const auto solver = VisualAPI::GetLeftHandLimbSolver(*hero)) solver->GetChain(0).SetTarget(left);
    }
}

void WeaponBuilderUseCases::SetupGunLimbTarget(IEntity& gun) {
    const auto details = WeaponAPI::GetGunDetails(gun);
    if (!details) return;
    // Iterating a copy keeps the loop valid if the map changes meanwhile. Details share chain 0 of
    // each solver, so if two supply a right-hand target, the later one in map order wins.
    const std::vector<std::pair<GunDetailType, Corvel::Entities::EntityPtr>> copy(details->begin(), details->end());
    for (const auto& [type, detail] : copy)
        if (detail) SetupLimbTarget(gun, *detail);
}

} // namespace Game::Gameplay
