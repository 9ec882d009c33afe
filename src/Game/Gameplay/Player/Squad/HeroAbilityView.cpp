/*
 * Shows a timer on an ability button by turning its events into a bar position and a selected or
 * unselected complete look. SetTimer leaves the old timer, draws the new one's present state and
 * then subscribes; from there the timer's events drive the view until another timer is set or the
 * view is destroyed.
 */
#include "Game/Gameplay/Player/Squad/HeroAbilityView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {

using Modules::BaseUI::AliveOrNull;

void HeroAbilityView::SetIcon(std::shared_ptr<Engine::Sprite> sprite)
{
    if (auto icon = AliveOrNull(_icon)) icon->SetSprite(std::move(sprite));
}

void HeroAbilityView::Unfollow()
{
    // If the timer is already gone, its subscriptions went with it and only the reference is
    // cleared.
    if (auto previous = _reloadTimer.lock()) {
        previous->OnProgressChanged.Unsubscribe(Engine::Action<float>::Bind<&HeroAbilityView::OnProgress>(this));
        previous->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&HeroAbilityView::OnCompleted>(this));
        previous->OnStarted.Unsubscribe(Engine::Action<>::Bind<&HeroAbilityView::OnStarted>(this));
    }
    _reloadTimer.reset();
}

void HeroAbilityView::SetTimer(const std::shared_ptr<Corvel::Elements::Timer>& timer)
{
    // Comes first, so setting the same timer again does not subscribe twice; a null timer just
    // ends the following and leaves the last look.
    Unfollow();
    if (!timer) return;
    _reloadTimer = timer;
    // Events report only later changes, so the present state is drawn by hand: a finished timer
    // shows a full bar at 1, a running one its own progress.
    if (timer->IsCompleted()) {
        OnCompleted();
        OnProgress(1.0f);
    } else {
        OnStarted();
        OnProgress(timer->GetProgress());
    }
    timer->OnProgressChanged.Subscribe(Engine::Action<float>::Bind<&HeroAbilityView::OnProgress>(this));
    timer->OnCompleted.Subscribe(Engine::Action<>::Bind<&HeroAbilityView::OnCompleted>(this));
    timer->OnStarted.Subscribe(Engine::Action<>::Bind<&HeroAbilityView::OnStarted>(this));
}

void HeroAbilityView::OnProgress(float progress)
{
    if (auto bar = AliveOrNull(_progressBar)) bar->SetProgress(progress);
}

void HeroAbilityView::OnCompleted()
{
    if (auto complete = AliveOrNull(_completeSelectable)) complete->Select();
}

void HeroAbilityView::OnStarted()
{
    if (auto complete = AliveOrNull(_completeSelectable)) complete->Unselect();
}

void HeroAbilityView::OnDestroy()
{
    // The timer can outlive the view, and its callbacks would then reach a destroyed object.
    Unfollow();
    LockedUIView::OnDestroy();
}

void HeroAbilityView::Register(Engine::TypeBuilder<HeroAbilityView> type)
{
    type.Base<Modules::BaseUI::LockedUIView>()
        .Field("ProgressBar", &HeroAbilityView::_progressBar)
        .Field("ReloadSelectable", &HeroAbilityView::_reloadSelectable)
        .Field("CompleteSelectable", &HeroAbilityView::_completeSelectable)
        .Field("icon", &HeroAbilityView::_icon);
}

static const Engine::TypeRegistration<HeroAbilityView> s_type{"Game::Gameplay::HeroAbilityView"};

} // namespace Game::Gameplay
