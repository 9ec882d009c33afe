/*
 * Drives camera shake and the blood image, and links them to the current hero.
 * CameraNoizeController keeps the shake in the camera noise's amplitude gain: shots and damage
 * raise it, and Update eases it back to a floor. PlayerNoizeController follows the chosen hero and
 * that hero's weapon, moving its subscriptions whenever either changes, and passes damage and
 * shots on to the camera controller. Links between these objects are weak, so each use locks first
 * and skips what has gone.
 */
#include "Game/Gameplay/Player/CameraSystem/CameraNoizeController.h"
#include "Game/Gameplay/Player/CameraSystem/PlayerNoizeController.h"

#include <charconv>
#include <string>

#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/CameraNoise.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"

// CameraNoizeController

void CameraNoizeController::Start()
{
    // Until this runs, or when no camera is set, shake calls do nothing, though the blood image
    // still works.
    if (auto camera = _virtualCamera.lock()) _noize = camera->Noise();
}

void CameraNoizeController::Update()
{
    const float dt = Engine::Time::DeltaTime();
    // Power scales both the resting gain and the speed of return. With power 1, rate 2 and a frame
    // of 0.02 s the step is 0.04, so a gain of 1 over a floor of 0 becomes 0.96. The clamp keeps a
    // long frame from overshooting the floor.
    if (auto noize = _noize.lock())
        noize->SetAmplitudeGain(Engine::Mathf::Lerp(noize->AmplitudeGain(), _minAmplitude * _power,
                                                    Engine::Mathf::Clamp(_power * _stabilizationRate * dt, 0.0f, 1.0f)));
    // Each frame covers a 2 x dt share of the remaining fade, 4% at 0.02 s; a frame of half a
    // second or more ends it at once. A fully transparent image is left alone.
    if (auto blood = _bloodEffect_Image.lock(); blood && blood->Color().a > 0.0f)
        blood->SetColor(Engine::Color::Lerp(blood->Color(), _transparent, Engine::Mathf::Clamp(2.0f * dt, 0.0f, 1.0f)));
}

void CameraNoizeController::Shoot(float p)
{
    auto noize = _noize.lock();
    // Limits how far rapid shots add up. With floor 0.5, p 1 and power 2 the limit is 3: a gain of
    // 2.9 still grows by 2 to 4.9, while a gain of 3 is left as it is.
    if (!noize || noize->AmplitudeGain() >= (_minAmplitude + p) * _power) return;
    noize->SetAmplitudeGain(noize->AmplitudeGain() + _power * p);
}

void CameraNoizeController::DamageEffect(std::shared_ptr<Game::Gameplay::DamageData>)
{
    if (auto blood = _bloodEffect_Image.lock()) {
        blood->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        // With no pictures configured the image keeps its present sprite and still flashes.
        if (!_bloodEffects.empty())
            blood->SetSprite(_bloodEffects[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_bloodEffects.size())))]);
    }
    // Obeys the same limit as shots, so damage during a strong shake may add only the blood.
    Shoot(_damageAmplitude);
}

void CameraNoizeController::ReturnToBaseConstantNoize()
{
    // Sets the gain directly, without the power factor; Update then eases it from there towards
    // the floor.
    if (auto noize = _noize.lock()) noize->SetAmplitudeGain(_baseConstantNoize);
}

void CameraNoizeController::AddConstantNoizeText(std::string_view p)
{
    float value = 0.0f;
    // Parses a leading number regardless of locale: "2.5" gives 2.5, while empty text or a leading
    // space gives an error and leaves the floor unchanged.
    const auto result = std::from_chars(p.data(), p.data() + p.size(), value);
    if (result.ec == std::errc()) AddConstantNoize(value);
}

void CameraNoizeController::Register(Engine::TypeBuilder<CameraNoizeController> type)
{
    type.Field("virtualCamera", &CameraNoizeController::_virtualCamera)
        .Field("baseConstantNoize", &CameraNoizeController::_baseConstantNoize)
        .Field("stabilizationRate", &CameraNoizeController::_stabilizationRate)
        .Field("damageAmplitude", &CameraNoizeController::_damageAmplitude)
        .Field("bloodEffect_Image", &CameraNoizeController::_bloodEffect_Image)
        .Field("transparent", &CameraNoizeController::_transparent)
        .Field("bloodEffects", &CameraNoizeController::_bloodEffects)
        .Field("power", &CameraNoizeController::_power)
        .Field("minAmplitude", &CameraNoizeController::_minAmplitude);
}

static const Engine::TypeRegistration<CameraNoizeController> s_cameraNoize{"CameraNoizeController"};
// Scene events call these; AddConstantNoize takes its power as the call's argument text.
static const bool s_calls = [] {
    // The bool exists only so that this lambda runs during static initialisation.
    Engine::UI::UICalls::Add<&CameraNoizeController::ReturnToBaseConstantNoize>("ReturnToBaseConstantNoize");
    Engine::UI::UICalls::Add<&CameraNoizeController::AddConstantNoizeText>("AddConstantNoize");
    return true;
}();

// PlayerNoizeController

void PlayerNoizeController::Init(Corvel::Contexts::IContext& context)
{
    auto player = Corvel::Contexts::GameContextAPI::GetPlayer(context);
    if (!player) return;
    _player = player;
    // Handles a hero chosen before this system started; the subscription below covers later
    // changes.
    OnPlayerChanged(player->Value());
    player->Subscribe(PlayerCallback());
}

void PlayerNoizeController::Dispose(Corvel::Contexts::IContext&)
{
    // Stops hero changes first, then LeavePlayer drops what hangs on the current hero.
    if (auto player = _player.lock()) player->Unsubscribe(PlayerCallback());
    _player.reset();
    LeavePlayer();
}

void PlayerNoizeController::LeavePlayer()
{
    if (auto takeDamage = _takeDamageEvent.lock()) takeDamage->Unsubscribe(DamageCallback());
    _takeDamageEvent.reset();
    if (auto weapon = _weapon.lock()) weapon->Unsubscribe(WeaponCallback());
    _weapon.reset();
    // The weapon's shot event is a separate subscription, so without this the old hero's gun would
    // go on shaking the camera.
    LeaveWeapon();
}

void PlayerNoizeController::LeaveWeapon()
{
    if (auto shoot = _shootEvent.lock()) shoot->Unsubscribe(ShootCallback());
    // Cleared after unsubscribing, so leaving twice is harmless.
    _shootEvent.reset();
}

void PlayerNoizeController::OnPlayerChanged(EntityPtr player)
{
    // Earlier heroes are left, so a hero chosen again is not subscribed twice.
    LeavePlayer();
    // With no hero chosen, the old links are already dropped and nothing new is followed.
    if (!player) return;
    if (auto takeDamage = Corvel::Objects::LifeAPI::GetTakeDamageEvent(*player)) {
        takeDamage->Subscribe(DamageCallback());
        _takeDamageEvent = takeDamage;
    }
    if (auto weapon = Corvel::Objects::WeaponAPI::GetWeapon(*player)) {
        _weapon = weapon;
        // Picks up the weapon already in hand, as the subscription is for later swaps.
        OnWeaponChanged(weapon->Value());
        weapon->Subscribe(WeaponCallback());
    }
}

void PlayerNoizeController::OnWeaponChanged(EntityPtr weapon)
{
    // Drops the previous weapon before the null check, so putting a weapon away also ends its
    // shakes.
    LeaveWeapon();
    if (!weapon) return;
    if (auto shoot = Corvel::Objects::WeaponAPI::GetShootEvent(*weapon)) {
        shoot->Subscribe(ShootCallback());
        _shootEvent = shoot;
    }
}

void PlayerNoizeController::OnTakeDamage(DamagePtr damage)
{
    if (auto noize = _noizeController.lock()) noize->DamageEffect(std::move(damage));
}

void PlayerNoizeController::OnShoot()
{
    // Every shot asks for the same strength, whatever the weapon.
    if (auto noize = _noizeController.lock()) noize->Shoot(SHOOT_NOIZE);
}

static const Engine::TypeRegistration<PlayerNoizeController> s_playerNoize{"PlayerNoizeController"};
