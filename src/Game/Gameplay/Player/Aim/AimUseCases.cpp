/*
 * Finds what the gun points at and draws the results as a screen marker and a line in the world.
 * SetupAimTarget sweeps a thin box from the muzzle, picks one hit and stores a flag and a point on
 * the hero. RenderAim and RenderAimLine read those two values, so the sweep has to run first for
 * them to be current. The rotation helpers at the end store nothing and return the gun's next
 * rotation.
 */
#include "Game/Gameplay/Player/Aim/AimUseCases.h"

#include <array>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Aim/t_Line.h"
#include "Game/Gameplay/Player/Weapon/ShootUseCases.h"
#include "Game/Utils/Raycast_SM.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Gameplay {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;
using Engine::Vector3;

namespace {
constexpr float RAD_TO_DEG = 57.29578f;
// How far past the muzzle an end point still hides the aim line.
constexpr float LINE_HIDE_DISTANCE = 0.16f;
} // namespace

void AimUseCases::SetupAimTarget(Corvel::Entities::IEntity& hero, const Engine::Rendering::Camera& camera,
                                 const Engine::Transform& aimPoint, float maxDistance, Engine::LayerMask layerMask) {
    const auto hasAimTarget = WeaponAPI::GetHasAimTarget(hero);
    const auto targetPosition = CoreAPI::GetTargetPosition(hero);
    const Vector3 origin = aimPoint.Position();
    Engine::Physics::RaycastHit hit;
    if (TryGetNearestHit(camera, origin, aimPoint, maxDistance, layerMask, hit)) {
        // On a miss the old point stays in place, so readers must check the HasAimTarget flag
        // before using it.
        if (targetPosition) targetPosition->SetValue(hit.point);
        // A hit at the world origin is taken for none.
        if (hit.point != Vector3::Zero()) {
            if (hasAimTarget) hasAimTarget->SetValue(true);
            return;
        }
    }
    if (hasAimTarget) hasAimTarget->SetValue(false);
}

int AimUseCases::GetAllHits(Vector3 cameraPosition, Vector3 originPoint, const Engine::Transform& aimPoint, float maxDistance,
                            Engine::LayerMask layerMask, std::span<Engine::Physics::RaycastHit> results) {
    const Vector3 sight = (aimPoint.Position() - cameraPosition).Normalized();
    const Vector3 right = aimPoint.Right();
    // The box's long side lies along the line of sight made square to the barrel; looking along the
    // barrel (never in the side view) keeps the box unturned.
    Engine::Quaternion orientation = Engine::Quaternion::Identity();
    // Parallel vectors have a zero cross product, from which no orientation could be built.
    if (std::fabs(Vector3::Dot(sight, right)) < 1.0f) {
        // With the barrel along (1,0,0) and the sight along (0,0,1), normal is (0,-1,0), forward
        // is (0,0,1) and up is (1,0,0). The box's z side then runs into the depth of the view, so
        // things in front of or behind the barrel's plane are hit as well.
        const Vector3 normal = Vector3::Cross(right, sight).Normalized();
        const Vector3 forward = Vector3::Cross(normal, right);
        const Vector3 up = Vector3::Cross(forward, normal);
        orientation = Engine::Quaternion::LookRotation(forward, up);
    }
    // The sign of the x scale carries the facing: a right of (1,0,0) with scale -1 sweeps toward
    // (-1,0,0).
    const Vector3 direction = right * aimPoint.LossyScale().x;
    return Engine::Physics::BoxCastAll(originPoint, {0.01f, 0.01f, AIM_DEPTH}, direction, results, orientation, maxDistance, layerMask);
}

bool AimUseCases::TryGetNearestHit(const Engine::Rendering::Camera& camera, Vector3 originPoint, const Engine::Transform& aimPoint,
                                   float maxDistance, Engine::LayerMask layerMask, Engine::Physics::RaycastHit& nearestHit) {
    // A fixed stack buffer, so a sweep reports at most MAX_HITS hits; entries from count onward
    // are not read.
    std::array<Engine::Physics::RaycastHit, MAX_HITS> hits;
    const Vector3 cameraPosition = camera.Transform()->Position();
    const int count = GetAllHits(cameraPosition, originPoint, aimPoint, maxDistance, layerMask, hits);
    if (count <= 0) {
        nearestHit = {};
        return false;
    }
    int best = 0;
    if (count > 1) {
        // Hits are ranked by distance from the aim point after projection to the screen, not by
        // world distance, because the deep box can return points at very different depths. A
        // single hit skips the projection.
        const Vector3 reference = camera.WorldToScreenPoint(aimPoint.Position());
        float bestDistance = (camera.WorldToScreenPoint(hits[0].point) - reference).SqrMagnitude();
        for (int i = 1; i < count; ++i) {
            const float distance = (camera.WorldToScreenPoint(hits[i].point) - reference).SqrMagnitude();
            // The strict comparison keeps the earlier hit when two are equally near.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
    }
    nearestHit = std::move(hits[best]);
    return true;
}

void AimUseCases::RenderAim(const Corvel::Entities::IEntity& player, Modules::BaseUI::BaseUIView& aimImage) {
    const auto hasAimTarget = WeaponAPI::GetHasAimTarget(player);
    if (!hasAimTarget) return;
    if (!hasAimTarget->Value()) {
        aimImage.Hide();
        return;
    }
    const auto camera = Engine::Rendering::Camera::Main();
    const auto target = CoreAPI::GetTargetPosition(player);
    // Placed before Show, so the marker does not appear at its previous position first.
    if (camera && target) aimImage.Transform()->SetPosition(camera->WorldToScreenPoint(target->Value()));
    aimImage.Show();
}

void AimUseCases::RenderAimLine(const Corvel::Entities::IEntity& player, t_Line& line) {
    const auto isAiming = WeaponAPI::GetIsAiming(player);
    const auto lineObject = line.GameObject();
    // A missing flag is handled like not aiming: the line is switched off.
    if (!isAiming || !isAiming->Value()) {
        if (lineObject) lineObject->SetActive(false);
        return;
    }
    const auto gunAim = WeaponAPI::GetGunAimTransform(player);
    const auto weaponValue = WeaponAPI::GetWeapon(player);
    const auto weapon = weaponValue ? weaponValue->Value() : nullptr;
    if (!gunAim || !weapon) return;

    const Vector3 start = gunAim->Position();
    const float muzzleX = ShootUseCases::GetShootPosition(*weapon).x;
    Vector3 end;
    const auto hasAimTarget = WeaponAPI::GetHasAimTarget(player);
    const auto targetPosition = CoreAPI::GetTargetPosition(player);
    // The swept target is preferred, so line and marker share one point. Otherwise a ray along the
    // barrel, using the weapon's range and the hero's attack mask, supplies the end.
    if (hasAimTarget && hasAimTarget->Value() && targetPosition) {
        end = targetPosition->Value();
    } else {
        const auto distance = WeaponAPI::GetShootDistance(*weapon);
        const auto mask = WeaponAPI::GetAttackMask(player);
        end = ZARN::StaticMethods::Raycast_SM::GetRaycastHitPosition(start, gunAim->Right() * gunAim->LossyScale().x,
                                                                     distance ? distance->Value() : 0.0f,
                                                                     mask ? mask->Value() : Engine::LayerMask(), 0.0f);
    }
    // World x only, the same for both facings.
    const bool hide = end.x - muzzleX < LINE_HIDE_DISTANCE && end.x > start.x;
    // With start x 1 and muzzle x 2, an end x of 2.1 hides the line, being 0.1 past the muzzle,
    // and 2.5 shows it. An end x at or below the start's does not hide it.
    if (lineObject) lineObject->SetActive(!hide);
    // Updated even while hidden, so the line is already in place when it is switched on again.
    line.DrawLine(start, end);
}

Engine::Quaternion AimUseCases::GetRotation(const Engine::Transform& gunAim, Vector3 rotateDirection, float rotationRate) {
    // atan2 takes x first, so the angle is measured from straight up. With x scale 1, right gives
    // 90 - 90 = 0 and up gives 90 - 0 = 90; with x scale -1, left gives -90 + 90 = 0. This relies
    // on the x scale being 1 or -1.
    const float angle = 90.0f * gunAim.LossyScale().x - std::atan2(rotateDirection.x, rotateDirection.y) * RAD_TO_DEG;
    // The rate is scaled by frame time: 10 at 0.02 seconds covers 0.2 of the remaining turn, so
    // the gun slows as it nears the angle.
    return Engine::Quaternion::Slerp(gunAim.Rotation(), Engine::Quaternion::Euler(0.0f, 0.0f, angle), Engine::Time::DeltaTime() * rotationRate);
}

// Same easing as GetRotation, but toward zero rotation, whatever the facing.
Engine::Quaternion AimUseCases::GetDefaultRotation(const Engine::Transform& gunAim, float rotationRate) {
    return Engine::Quaternion::Slerp(gunAim.Rotation(), Engine::Quaternion::Euler(0.0f, 0.0f, 0.0f), Engine::Time::DeltaTime() * rotationRate);
}

} // namespace Game::Gameplay
