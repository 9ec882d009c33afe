/*
 * Implements the per-frame aim sweep, the aim line drawing and the swap of the palm sprite, and
 * registers the aim types by name. The sweep gathers camera, muzzle, weapon range and mask and
 * hands them to AimUseCases, which writes the result to the hero entity. The line behaviour later
 * reads that result through AimUseCases and ends up in t_Line::DrawLine, which stretches one
 * object between two points. The palm swap runs on change notifications instead of updates.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Aim/AimLineRenderingBehaviour.h"
#include "Game/Gameplay/Player/Aim/AimTargetBehaviour.h"
#include "Game/Gameplay/Player/Aim/AimUseCases.h"
#include "Game/Gameplay/Player/Aim/AimView.h"
#include "Game/Gameplay/Player/Aim/GunPalmRenderBehaviour.h"
#include "Game/Gameplay/Player/Aim/LayerMaskInstaller.h"
#include "Game/Gameplay/Player/Aim/t_Line.h"

namespace Game::Gameplay {

using Corvel::Objects::WeaponAPI;
using Engine::Vector3;

void AimTargetBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _camera = Engine::Rendering::Camera::Main();
    _aimPoint = WeaponAPI::GetGunAimTransform(entity);
    _mask = WeaponAPI::GetAimMask(entity);
}

void AimTargetBehaviour::OnUpdate(Corvel::Entities::IEntity& entity, float) {
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Corvel::Entities::EntityPtr>> weaponValue;
    // Without a weapon no sweep is made, and the hero's aim target values stay as they were last
    // written.
    if (!WeaponAPI::TryGetWeapon(entity, weaponValue) || !weaponValue) return;
    const auto& weapon = weaponValue->Value();
    if (!weapon || !_aimPoint) return;
    // A camera made after the hero is taken once it exists.
    auto camera = _camera.lock();
    // A remembered camera that is no longer alive is replaced here too, not just one that was
    // absent at Init.
    if (!Engine::IsAlive(camera)) {
        camera = Engine::Rendering::Camera::Main();
        _camera = camera;
        if (!camera) return;
    }
    const auto distance = WeaponAPI::GetShootDistance(*weapon);
    // A missing range or mask becomes 0 or a default mask instead of ending the update, so the
    // target flag is still refreshed.
    AimUseCases::SetupAimTarget(entity, *camera, *_aimPoint, distance ? distance->Value() : 0.0f,
                                _mask ? _mask->Value() : Engine::LayerMask());
}

void AimLineRenderingBehaviour::OnUpdate(Corvel::Entities::IEntity& entity, float) {
    if (const auto line = _line.lock(); Engine::IsAlive(line)) AimUseCases::RenderAimLine(entity, *line);
}

void AimLineRenderingBehaviour::Register(Engine::TypeBuilder<AimLineRenderingBehaviour> type) {
    type.Field("line", &AimLineRenderingBehaviour::_line);
}

void GunPalmRenderBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _isEnableWeapon = WeaponAPI::GetIsEnableWeapon(entity);
    if (!_isEnableWeapon) return;
    _isEnableWeapon->Subscribe(Engine::Action<bool>::Bind<&GunPalmRenderBehaviour::OnEnableWeaponChanged>(this));
    // Applies the current value by hand, so the palm is right before the first change arrives.
    OnEnableWeaponChanged(_isEnableWeapon->Value());
}

void GunPalmRenderBehaviour::Dispose(Corvel::Entities::IEntity&) {
    // Must bind the same method and object as Init did, since that pair identifies the
    // subscription to remove.
    if (_isEnableWeapon) _isEnableWeapon->Unsubscribe(Engine::Action<bool>::Bind<&GunPalmRenderBehaviour::OnEnableWeaponChanged>(this));
}

void GunPalmRenderBehaviour::OnEnableWeaponChanged(bool isEnabled) {
    if (const auto palm = _palm.lock()) palm->SetSprite(isEnabled ? _gunPalm : _defaultPalm);
}

void GunPalmRenderBehaviour::Register(Engine::TypeBuilder<GunPalmRenderBehaviour> type) {
    type.Field("palm", &GunPalmRenderBehaviour::_palm)
        .Field("defaultPalm", &GunPalmRenderBehaviour::_defaultPalm)
        .Field("gunPalm", &GunPalmRenderBehaviour::_gunPalm);
}

void t_Line::DrawLine(Vector3 origin, Vector3 end) {
    const auto line = _line.lock();
    if (!line) return;
    const float distance = Vector3::Distance(origin, end);
    const Vector3 back = (origin - end).Normalized();
    // The offset leaves a gap at the origin side, while the far side still touches the end point.
    // With origin x 0, end x 10 and offset 1, the length is 9 and the centre 5.5, so the line
    // covers 1 to 10.
    const float length = distance - _originOffset;
    line->SetPosition(end + back * length / 2.0f);
    const Vector3 scale = line->LocalScale();
    // Length goes into local z, which the rotation below points along the line; x and y keep the
    // thickness set on the object.
    line->SetLocalScale({scale.x, scale.y, length});
    line->SetRotation(Engine::Quaternion::LookRotation(end - origin, Vector3::Up()));
}

void t_Line::Register(Engine::TypeBuilder<t_Line> type) {
    type.Field("line", &t_Line::_line).Field("originOffset", &t_Line::_originOffset);
}

namespace {
// These objects register their types during static initialisation. The strings are separate from
// the C++ names and do not follow a rename.
const Engine::TypeRegistration<AimTargetBehaviour> s_aimTarget{"Game::Gameplay::AimTargetBehaviour"};
const Engine::TypeRegistration<AimLineRenderingBehaviour> s_aimLine{"Game::Gameplay::AimLineRenderingBehaviour"};
const Engine::TypeRegistration<GunPalmRenderBehaviour> s_gunPalm{"Game::Gameplay::GunPalmRenderBehaviour"};
const Engine::TypeRegistration<LayerMaskInstaller> s_layerMaskInstaller{"Game::Gameplay::LayerMaskInstaller"};
const Engine::TypeRegistration<AimView> s_aimView{"Game::Gameplay::AimView"};
const Engine::TypeRegistration<t_Line> s_line{"Game::Gameplay::t_Line"};
} // namespace

} // namespace Game::Gameplay
