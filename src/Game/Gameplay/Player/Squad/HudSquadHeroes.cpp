/*
 * Drives the HUD's squad strip. At game start HudSquadHeroesPresenter fetches the squad, the hero
 * records and the prefab configs from the gameplay context, listens to the squad and to portrait
 * clicks, and fills the HudHeroView portraits through SetView. A portrait then follows its
 * record's hit points and level by itself until it gets another hero or is destroyed. Clicks
 * travel the other way, from view to presenter to Squad::SwitchHero, and OnActiveHeroChanged
 * repaints the portraits. SquadHeroView is a separate toggle that asks the squad for a switch
 * directly. Widgets are held weakly, so a missing one just skips its update.
 */
#include <cmath>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HudHeroView.h"
#include "Game/Gameplay/Player/Squad/HudSquadHeroesPresenter.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/Squad/SquadHeroView.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/HudUseCases.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {

using Modules::BaseUI::AliveOrNull;

// HudHeroView

void HudHeroView::OnEnable()
{
    auto button = AliveOrNull(Button);
    if (!button) return;
    button->OnClicked.Subscribe(Engine::Action<>::Bind<&HudHeroView::OnButtonClicked>(this));
    // Button is public and may be reassigned while the view is enabled, so the button really
    // subscribed to is remembered for OnDisable.
    _listenedButton = button;
}

void HudHeroView::OnDisable()
{
    if (auto button = _listenedButton.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&HudHeroView::OnButtonClicked>(this));
    _listenedButton.reset();
}

// Following ends here and not in OnDisable, so a hidden portrait stays up to date. The
// subscriptions are bound to this object and must not outlive it.
void HudHeroView::OnDestroy() { Unfollow(); }

void HudHeroView::Unfollow()
{
    // The record is locked before the reference is cleared, since it is still needed to
    // unsubscribe. A second call finds no record and does nothing.
    auto record = _heroData.lock();
    _heroData.reset();
    if (!record || !record->CommonStats) return;
    record->CommonStats->HitPoints->Unsubscribe(Engine::Action<float>::Bind<&HudHeroView::OnHitPointsChanged>(this));
    record->CommonStats->Level->Unsubscribe(Engine::Action<int>::Bind<&HudHeroView::OnLevelChanged>(this));
}

float HudHeroView::MaxHitPoints() const
{
    auto record = _heroData.lock();
    HeroCommonStats::HeroStatPtr stat;
    // Zero stands for an unknown maximum; SetHealth then shows an empty bar instead of dividing by
    // it.
    if (!record || !record->CommonStats || !record->CommonStats->TryGetMaxHitPoints(stat) || !stat) return 0.0f;
    return stat->Stat()->Value();
}

void HudHeroView::SetHero(const std::shared_ptr<SquadHero>& squadHero, const std::shared_ptr<HeroData>& heroData)
{
    // Has to run before _heroData is replaced, because it unsubscribes from the record stored
    // there. It also keeps setting the same hero twice from subscribing twice.
    Unfollow();
    _squadHero = squadHero;
    _heroData = heroData;
    // Returns before any subscription is made. _squadHero is already stored, so ShownSquadHero
    // still names the right hero for the next swap.
    if (!heroData || !heroData->CommonStats) {
        P::LogError(fmt::format("HUD: no hero record for '{0}'", squadHero ? squadHero->Id : std::string()));
        return;
    }
    const auto& stats = heroData->CommonStats;
    // MaxHitPoints reads _heroData, so the record must be stored by now. Current values are
    // painted directly; the subscriptions at the end cover later changes.
    SetHealth(stats->HitPoints->Value(), MaxHitPoints());
    SetLevel(stats->Level->Value());

    P::Log("Setup ability");
    auto hero = squadHero ? squadHero->Hero : nullptr;
    auto context = Core::Player::GameContext::Instance();
    auto configService = context ? Corvel::Contexts::GameContextAPI::GetGameConfigService(*context) : nullptr;
    // A missing config was reported with the portrait; the ability keeps its icon.
    auto config = HudUseCases::TryFindHeroConfig(configService ? configService->HeroPrefabConfigs : nullptr, heroData->Id);
    // The timer comes from the spawned entity and the icon from the config, so either can be
    // missing without the other.
    auto timer = hero ? Corvel::Objects::AbilitiyAPI::GetAbilityReloadTimer(*hero) : nullptr;
    if (config)
        SetAbility(timer, config->AbilityIcon);
    else if (auto ability = AliveOrNull(AbilityView))
        ability->SetTimer(timer);
    // The death state is read once and not followed. After a revive it is refreshed by
    // OnSquadRevived, which refills the portraits and so comes back through SetHero.
    auto isDead = hero ? Corvel::Objects::LifeAPI::GetIsDead(*hero) : nullptr;
    SetDeadState(isDead && isDead->Value());

    stats->HitPoints->Subscribe(Engine::Action<float>::Bind<&HudHeroView::OnHitPointsChanged>(this));
    stats->Level->Subscribe(Engine::Action<int>::Bind<&HudHeroView::OnLevelChanged>(this));
}

// Reads the maximum afresh on each change, so the bar's fraction follows a maximum that has moved
// since the last repaint.
void HudHeroView::OnHitPointsChanged(float hitPoints) { SetHealth(hitPoints, MaxHitPoints()); }

void HudHeroView::SetAbility(const std::shared_ptr<Corvel::Elements::Timer>& timer, const std::shared_ptr<Engine::Sprite>& icon)
{
    auto ability = AliveOrNull(AbilityView);
    if (!ability) return;
    ability->SetIcon(icon);
    ability->SetTimer(timer);
}

void HudHeroView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite)
{
    if (auto icon = AliveOrNull(_heroIcon)) icon->SetSprite(sprite);
}

void HudHeroView::SetHealth(float hitPoints, float maxHitPoints)
{
    auto bar = AliveOrNull(HealthBar);
    if (!bar) return;
    bar->SetText(fmt::format("{0}", HudUseCases::ShownHitPoints(hitPoints)));
    // The bar gets the raw fraction while the text is rounded: 0.5 of 100 hit points shows the
    // text 1 over a fill of 0.005.
    bar->SetProgress(maxHitPoints > 0.0f ? hitPoints / maxHitPoints : 0.0f);
}

void HudHeroView::SetLevel(int level)
{
    if (auto text = AliveOrNull(LevelText)) text->SetText(std::to_string(level));
}

void HudHeroView::SetDeadState(bool isDead)
{
    // Death clears the ready mark and the reload look; coming back to life restores only the
    // reload look and leaves the ready mark alone.
    if (auto ability = AliveOrNull(AbilityView)) {
        if (isDead)
            if (auto complete = ability->CompleteSelectable()) complete->Unselect();
        if (auto reload = ability->ReloadSelectable()) reload->SetSelectState(!isDead);
    }
    if (auto die = AliveOrNull(_dieComponent)) die->SetSelectState(isDead);
}

void HudHeroView::Register(Engine::TypeBuilder<HudHeroView> type)
{
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("LevelText", &HudHeroView::LevelText)
        .Field("HealthBar", &HudHeroView::HealthBar)
        .Field("AbilityView", &HudHeroView::AbilityView)
        .Field("Button", &HudHeroView::Button)
        .Field("dieComponent", &HudHeroView::_dieComponent)
        .Field("heroIcon", &HudHeroView::_heroIcon);
}

// HudSquadHeroesPresenter

std::shared_ptr<HudHeroView> HudSquadHeroesPresenter::HeroView(std::size_t index) const
{
    // An index past the list and a vanished view both give null, so callers may pass any slot
    // number and test the result.
    return index < _heroViews.size() ? AliveOrNull(_heroViews[index]) : nullptr;
}

void HudSquadHeroesPresenter::OnStartGame()
{
    P::Log("OnStartGame");
    // Must come before _squad is replaced: it unsubscribes through the stored reference, which
    // would otherwise already point at the new squad.
    Listen(false);
    if (auto context = Core::Player::GameContext::Instance()) {
        auto configs = Corvel::Contexts::GameContextAPI::GetGameConfigService(*context);
        _heroPrefabConfigs = configs ? configs->HeroPrefabConfigs : nullptr;
        _heroesController = Corvel::Contexts::HeroesContextAPI::GetHeroesController(*context);
        _squad = Corvel::Contexts::GameContextAPI::GetSquad(*context);
    }
    Listen(true);
    UpdateHeroViews();
}

void HudSquadHeroesPresenter::OnFinishGame() { Listen(false); }

void HudSquadHeroesPresenter::Listen(bool listen)
{
    // Makes repeated calls harmless, so no signal is subscribed twice and a stop without a start
    // does nothing.
    if (listen == _listening) return;
    auto squad = _squad.lock();
    const auto changed = Engine::Action<int, std::string>::Bind<&HudSquadHeroesPresenter::OnSquadHeroChanged>(this);
    const auto revived = Engine::Action<>::Bind<&HudSquadHeroesPresenter::OnSquadRevived>(this);
    const auto active = Squad::SwitchedHero::Bind<&HudSquadHeroesPresenter::OnActiveHeroChanged>(this);
    const auto clicked = Engine::Action<HudHeroView*>::Bind<&HudSquadHeroesPresenter::OnHudViewClicked>(this);
    if (listen) {
        // _listening stays false without a squad, so a later call can try again.
        if (!squad) return;
        squad->OnHeroChanged.Subscribe(changed);
        squad->OnRevive.Subscribe(revived);
        squad->OnActiveHeroChanged.Subscribe(active);
    } else if (squad) {
        squad->OnHeroChanged.Unsubscribe(changed);
        squad->OnRevive.Unsubscribe(revived);
        squad->OnActiveHeroChanged.Unsubscribe(active);
    }
    // Clicks are released even when the squad is already gone. Only the views now in the list are
    // visited, so the list must not be exchanged while listening, or the old portraits keep their
    // subscription.
    for (const auto& weak : _heroViews)
        if (auto view = AliveOrNull(weak)) {
            if (listen)
                view->OnViewClicked.Subscribe(clicked);
            else
                view->OnViewClicked.Unsubscribe(clicked);
        }
    _listening = listen;
}

void HudSquadHeroesPresenter::UpdateHeroViews()
{
    if (App::LoadSceneService::IsCampScene()) {
        HideAllViews();
        return;
    }
    auto squad = _squad.lock();
    for (std::size_t i = 0; i < static_cast<std::size_t>(Squad::SQUAD_COUNT); ++i) {
        auto view = HeroView(i);
        if (!view) continue;
        const auto& slot = squad ? squad->SquadHeroes()[i] : nullptr;
        // A portrait needs an occupied slot whose entity has been spawned. Without a squad each
        // slot reads as null, which hides the whole strip.
        if (slot && !slot->IsFree() && slot->Hero) {
            view->Show();
            SetView(view, slot);
        } else {
            view->Hide();
        }
    }
}

void HudSquadHeroesPresenter::SetView(const std::shared_ptr<HudHeroView>& view, const std::shared_ptr<SquadHero>& squadHero)
{
    if (!view || !squadHero) return;
    // Without a config the portrait keeps the sprite it had.
    if (auto config = HudUseCases::FindHeroConfig(_heroPrefabConfigs.lock(), squadHero->Id)) view->SetIcon(config->Avatars.Squared);
    auto heroes = _heroesController.lock();
    // A missing record is passed on as null; SetHero logs it.
    view->SetHero(squadHero, heroes ? heroes->GetHeroData(squadHero->Id) : nullptr);
}

void HudSquadHeroesPresenter::HideAllViews()
{
    for (const auto& weak : _heroViews)
        if (auto view = AliveOrNull(weak)) view->Hide();
}

void HudSquadHeroesPresenter::OnHudViewClicked(HudHeroView* view)
{
    auto squad = _squad.lock();
    if (!squad) return;
    // The view's position in the list is its squad slot, so the matching index goes straight to
    // SwitchHero.
    for (std::size_t i = 0; i < _heroViews.size(); ++i)
        if (_heroViews[i].lock().get() == view) {
            squad->SwitchHero(static_cast<int>(i));
            return;
        }
}

void HudSquadHeroesPresenter::OnActiveHeroChanged(int index, Squad::SquadHeroPtr, Squad::SquadHeroPtr next)
{
    auto first = FirstView();
    if (!first) return;
    // The squad swapped that slot with slot 0: the strip swaps the two portraits.
    auto shownFirst = first->ShownSquadHero();
    // The old hero had to be copied out first, because SetView overwrites it. With A in front and
    // B at index 2, a switch paints B in front and then A at 2. A negative index repaints the
    // front portrait alone.
    SetView(first, next);
    if (index >= 0) SetView(HeroView(static_cast<std::size_t>(index)), shownFirst);
}

void HudSquadHeroesPresenter::OnSquadHeroChanged(int index, std::string heroId)
{
    auto squad = _squad.lock();
    Squad::SquadHeroPtr squadHero;
    // The squad must already hold the hero when the signal arrives; otherwise nothing is painted
    // or saved.
    if (!squad || !squad->TryGetHero(heroId, squadHero)) return;
    auto view = index >= 0 ? HeroView(static_cast<std::size_t>(index)) : nullptr;
    // A slot without a portrait skips only the painting; the save below still happens.
    if (view) {
        SetView(view, squadHero);
        view->Show();
    }
    (void)App::SaveSystem::AppSaver::Save();
}

void HudSquadHeroesPresenter::Register(Engine::TypeBuilder<HudSquadHeroesPresenter> type)
{
    // Only the portraits are registered as a field; the squad, controller and configs are fetched
    // in OnStartGame.
    type.Base<Modules::BaseUI::LockedUIView>().Field("heroViews", &HudSquadHeroesPresenter::_heroViews);
}

// SquadHeroView

void SquadHeroView::Awake()
{
    auto toggle = AliveOrNull(_toggle);
    if (!toggle) return;
    toggle->OnValueChanged().AddListener(Engine::Action<bool>::Bind<&SquadHeroView::OnToggleChanged>(this));
    // Remembers the toggle that was subscribed to, so OnDestroy removes the listener from that
    // same one.
    _listened = toggle;
}

void SquadHeroView::OnDestroy()
{
    if (auto toggle = _listened.lock()) toggle->OnValueChanged().RemoveListener(Engine::Action<bool>::Bind<&SquadHeroView::OnToggleChanged>(this));
}

void SquadHeroView::OnToggleChanged(bool isOn)
{
    // Being switched off is ignored, so moving the selection from one toggle to another asks for a
    // single switch.
    if (!isOn) return;
    auto context = Core::Player::GameContext::Instance();
    if (auto squad = context ? Corvel::Contexts::GameContextAPI::GetSquad(*context) : nullptr) squad->SwitchHero(_heroIndex);
}

void SquadHeroView::Construct(const std::shared_ptr<Engine::UI::ToggleGroup>& group, int index)
{
    // Replaces any value the registered heroIndex field held; OnToggleChanged passes it to
    // SwitchHero as the slot.
    _heroIndex = index;
    if (auto toggle = AliveOrNull(_toggle)) toggle->SetGroup(group);
}

void SquadHeroView::Select()
{
    if (auto toggle = AliveOrNull(_toggle)) toggle->SetIsOn(true);
}

void SquadHeroView::Deactivate()
{
    // Blocks input and shows the death object but leaves the toggle's on state as it was; Activate
    // reverses both steps.
    if (auto toggle = AliveOrNull(_toggle)) toggle->SetInteractable(false);
    if (auto death = AliveOrNull(_deathObject)) death->SetActive(true);
}

void SquadHeroView::Activate()
{
    if (auto toggle = AliveOrNull(_toggle)) toggle->SetInteractable(true);
    if (auto death = AliveOrNull(_deathObject)) death->SetActive(false);
}

void SquadHeroView::SetIcon(const std::shared_ptr<Engine::Sprite>& sprite)
{
    if (auto icon = AliveOrNull(_icon)) icon->SetSprite(sprite);
}

void SquadHeroView::Register(Engine::TypeBuilder<SquadHeroView> type)
{
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("toggle", &SquadHeroView::_toggle)
        .Field("heroIndex", &SquadHeroView::_heroIndex)
        .Field("icon", &SquadHeroView::_icon)
        .Field("deathObject", &SquadHeroView::_deathObject);
}

static const Engine::TypeRegistration<HudHeroView> s_hudHeroView{"Game::Gameplay::HudHeroView"};
static const Engine::TypeRegistration<HudSquadHeroesPresenter> s_heroesPresenter{"Game::Gameplay::HudSquadHeroesPresenter"};
static const Engine::TypeRegistration<SquadHeroView> s_squadHeroView{"Game::Gameplay::SquadHeroView"};

} // namespace Game::Gameplay
