/*
 * Feeds the HUD from the game's reactive values. StartAsync finds the player, the HUD and the
 * squad in the game context and subscribes; from then on a new player reaches OnPlayerChanged,
 * which moves the hit point subscriptions over, refreshes the ability button and hands the weapon
 * to ObserverWeapon. The hit point and magazine callbacks ignore their argument and read current
 * and maximum again, so one method serves both values and can also be called by hand for the first
 * draw.
 */
#include "Game/Gameplay/Player/UI/HudViewPresenter.h"


#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/Settings/SettingsView.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/HudUseCases.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::WeaponAPI;

namespace {

// Held and, when it is a scene entity, not destroyed.
std::shared_ptr<Corvel::Entities::IEntity> AliveEntity(const std::shared_ptr<Corvel::Entities::IEntity>& entity)
{
    // A weak pointer can still lock after the scene has destroyed the entity, because another
    // owner may hold it; the IsDestroyed test covers that. An entity that is not a SceneEntity
    // passes on being non-null alone.
    if (!entity) return nullptr;
    if (auto scene = Corvel::Entities::SceneEntity::Cast(entity.get()); scene && scene->IsDestroyed()) return nullptr;
    return entity;
}

std::shared_ptr<HeroPrefabConfigs> PrefabConfigs()
{
    auto context = Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    auto config = GameContextAPI::GetGameConfigService(*context);
    return config ? config->HeroPrefabConfigs : nullptr;
}

} // namespace

HudViewPresenter::~HudViewPresenter() { *_alive = false; }

void HudViewPresenter::OnStartGame()
{
    // Runs on; a failure is reported on the main loop and ends only this start.
    [[maybe_unused]] auto start = StartAsync();
}

Engine::Task<> HudViewPresenter::StartAsync()
{
    // This weak copy lives in the coroutine frame, so it can be tested after the await even when
    // the presenter, and with it every member, is gone. It expires when the presenter releases
    // _alive.
    std::weak_ptr<bool> alive = _alive;
    auto context = Core::Player::GameContext::Instance();
    if (!context) co_return;
    auto settings = GameContextAPI::GetSettingsView(*context);
    if (settings) co_await settings->OnInitGame();
    if (alive.expired()) co_return;
    // Fetched again because the context may have been replaced or removed during the wait.
    context = Core::Player::GameContext::Instance();
    if (!context) co_return;
    if (settings) settings->OnStartGame();

    if (auto player = GameContextAPI::GetPlayer(*context)) {
        player->Subscribe(PlayerCallback());
        _playerValue = player;
    }
    // Must be set before the OnPlayerChanged call below, which writes to the HUD; without it the
    // first hero's health, ability and ammo would not be drawn.
    _hudView = GameContextAPI::GetHudView(*context);
    auto squad = GameContextAPI::GetSquad(*context);
    _squad = squad;
    if (squad) squad->OnActiveHeroChanged.Subscribe(HeroCallback());
    if (auto player = _playerValue.lock()) OnPlayerChanged(player->Value());
    // The camp scene shows Roman's gun whoever is active. Elsewhere, with no active hero yet, the
    // icon waits for OnActiveHeroChanged.
    if (App::LoadSceneService::IsCampScene())
        SetWeaponIcon(HeroesId::Roman);
    else if (squad && squad->GetActiveHero())
        SetWeaponIcon(squad->GetActiveHero()->Id);
}

void HudViewPresenter::OnFinishGame()
{
    UnsubscribeWeapon();
    // HeroCallback builds a new delegate on each call, so removal relies on delegates bound to the
    // same method and object comparing equal.
    if (auto squad = _squad.lock()) squad->OnActiveHeroChanged.Unsubscribe(HeroCallback());
}

void HudViewPresenter::UnsubscribePlayer()
{
    auto previous = AliveEntity(_player.lock());
    if (!previous) return;
    if (auto hp = LifeAPI::GetHitPoints(*previous)) hp->Unsubscribe(HpCallback());
    if (auto max = LifeAPI::GetMaxHitPoints(*previous)) max->Unsubscribe(HpCallback());
}

void HudViewPresenter::OnPlayerChanged(EntityPtr player)
{
    // Runs before _player is overwritten, since the old entity is found through it. Passing the
    // same living player twice therefore leaves one subscription, not two.
    UnsubscribePlayer();
    if (!AliveEntity(player)) return; // the previous hero stays shown
    _player = player;
    if (auto hp = LifeAPI::GetHitPoints(*player)) hp->Subscribe(HpCallback());
    if (auto max = LifeAPI::GetMaxHitPoints(*player)) max->Subscribe(HpCallback());

    auto hud = _hudView.lock();
    auto ability = hud ? hud->AbilityButton() : nullptr;
    if (ability) {
        auto id = Corvel::Objects::CoreAPI::GetID(*player);
        auto configs = PrefabConfigs();
        const std::string heroId = id ? id->Value() : std::string();
        // A missing entry is logged and the icon left as it was; an entry that is present but null
        // is skipped without a log.
        if (configs && configs->HeroConfigs().contains(heroId)) {
            if (const auto& config = configs->HeroConfigs().at(heroId)) ability->SetIcon(config->AbilityIcon);
        } else {
            P::LogError(fmt::format("HUD: no hero config for the player '{0}'", heroId));
        }
        ability->SetTimer(Corvel::Objects::AbilitiyAPI::GetAbilityReloadTimer(*player));
    }
    OnHpChanged(0.0f);
    auto weapon = WeaponAPI::GetWeapon(*player);
    ObserverWeapon(weapon ? weapon->Value() : nullptr);
}

void HudViewPresenter::OnHpChanged(float)
{
    auto player = _player.lock();
    auto hud = _hudView.lock();
    auto bar = hud ? hud->HealthBar() : nullptr;
    if (!player || !bar) return;
    auto hpValue = LifeAPI::GetHitPoints(*player);
    auto maxValue = LifeAPI::GetMaxHitPoints(*player);
    if (!hpValue || !maxValue) return;
    // With 30 of 120 hit points the bar is set to 0.25 and shown; at 120 of 120 the ratio is 1 and
    // it is locked.
    const float hp = hpValue->Value();
    const float max = maxValue->Value();
    bar->SetProgressText(fmt::format("{0}/{1}", HudUseCases::ShownHitPoints(hp), max));
    bar->SetProgress(hp / max);
    // Hidden at full health.
    if (hp / max >= 1.0f) {
        bar->Lock();
    } else {
        // Unlock comes first because a locked element ignores Show.
        bar->Unlock();
        bar->Show();
    }
}

void HudViewPresenter::UnsubscribeWeapon()
{
    auto previous = AliveEntity(_weapon.lock());
    if (!previous) return;
    if (auto max = WeaponAPI::GetMaxPatronMagazineCount(*previous)) max->Unsubscribe(PatronCallback());
    if (auto count = WeaponAPI::GetPatronMagazineCount(*previous)) count->Unsubscribe(PatronCallback());
}

void HudViewPresenter::ObserverWeapon(EntityPtr weapon)
{
    UnsubscribeWeapon();
    // Stored before the null test, so a null weapon also clears the old one; the last counts then
    // stay on screen.
    _weapon = weapon;
    if (!weapon) return;
    if (auto max = WeaponAPI::GetMaxPatronMagazineCount(*weapon)) max->Subscribe(PatronCallback());
    if (auto count = WeaponAPI::GetPatronMagazineCount(*weapon)) count->Subscribe(PatronCallback());
    OnPatronCountChanged(0);
}

void HudViewPresenter::OnPatronCountChanged(int)
{
    auto weapon = _weapon.lock();
    auto hud = _hudView.lock();
    auto patrons = hud ? hud->PatronView() : nullptr;
    if (!weapon || !patrons) return;
    auto countValue = WeaponAPI::GetPatronMagazineCount(*weapon);
    auto capacityValue = WeaponAPI::GetMaxPatronMagazineCount(*weapon);
    if (!countValue || !capacityValue) return;
    // For 7 rounds of 30 the texts read "7" and "/ 30" and the reload icon is on; at 30 of 30 it
    // is off.
    const int count = countValue->Value();
    const int capacity = capacityValue->Value();
    if (auto text = patrons->CurrentValueText()) text->SetText(std::to_string(count));
    if (auto text = patrons->AllValueText()) text->SetText(fmt::format("/ {0}", capacity));
    patrons->SetActiveReloadIcon(count < capacity);
}

void HudViewPresenter::OnActiveHeroChanged(int, Squad::SquadHeroPtr, Squad::SquadHeroPtr next)
{
    if (next) SetWeaponIcon(next->Id);
}

void HudViewPresenter::SetWeaponIcon(const std::string& heroId)
{
    auto context = Core::Player::GameContext::Instance();
    auto hud = _hudView.lock();
    auto patrons = hud ? hud->PatronView() : nullptr;
    if (!context || !patrons) return;
    auto heroes = Corvel::Contexts::HeroesContextAPI::GetHeroesController(*context);
    auto record = heroes ? heroes->GetHeroData(heroId) : nullptr;
    if (!record) {
        P::LogError(fmt::format("HUD: no hero record for '{0}'", heroId));
        return;
    }
    auto configs = PrefabConfigs();
    // A hero without weapon data gets the ShootGun icon. A gun type with no icon is logged below,
    // and the icon already shown stays.
    const GunType gunType = record->WeaponData ? record->WeaponData->GunType : GunType::ShootGun;
    if (!configs || !configs->GunTypeIcons.contains(gunType)) {
        P::LogError(fmt::format("HUD: no weapon icon for the gun type {0} of '{1}'", static_cast<int>(gunType), heroId));
        return;
    }
    patrons->SetWeaponIcon(configs->GunTypeIcons.at(gunType));
}

static const Engine::TypeRegistration<HudViewPresenter> s_type{"Game::Gameplay::HudViewPresenter"};

} // namespace Game::Gameplay
