/*
 * Feeds the detection timer's progress into the enemy's detection bar, once by hand at Init and
 * then on each change the timer reports.
 */
#include "Engine/Core/EngineObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/UIDetectEntityBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/UIInfectedInstaller.h"

namespace Game::Enemy {

void UIDetectEntityBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _detectTimer = Corvel::Objects::AIAPI::GetDetectTimer(entity);
    // The bar lives on the enemy's object, so the subscription lasts as long as both.
    if (_detectTimer)
        _detectTimer->OnProgressChanged.Subscribe(
            Engine::Action<float>::Bind<&UIDetectEntityBehaviour::OnDetectTimerProgressChanged>(this));
    // Sets the bar to empty and hidden at the start, without waiting for the timer's first change.
    OnDetectTimerProgressChanged(0.0f);
}

void UIDetectEntityBehaviour::OnDetectTimerProgressChanged(float progress) {
    // Holding the pointer does not keep the engine object alive, so this also covers a bar that
    // was destroyed.
    if (!Engine::IsAlive(_detectBar.get())) return;
    _detectBar->SetProgress(progress);
    _detectBar->SetShowState(progress > 0.0f && progress < 1.0f);
}

static const Engine::TypeRegistration<UIDetectEntityBehaviour> s_detectBar{"Game::Enemy::UIDetectEntityBehaviour"};
static const Engine::TypeRegistration<UIInfectedInstaller> s_uiInfected{"Game::Enemy::UIInfectedInstaller"};

} // namespace Game::Enemy
