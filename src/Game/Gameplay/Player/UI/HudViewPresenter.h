#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Tasks/Task.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// Binds the active hero's hit points, ability, weapon and magazine to the battle HUD. Its start
// waits on the main loop for the settings screen's initialisation; a failure ends only the start.
class HudViewPresenter : public virtual Modules::Gameplay::IGameStartListener, public virtual Modules::Gameplay::IGameFinishListener {
public:
    using EntityPtr = std::shared_ptr<Corvel::Entities::IEntity>;

    HudViewPresenter() = default;
    HudViewPresenter(const HudViewPresenter&) = delete;
    HudViewPresenter& operator=(const HudViewPresenter&) = delete;
    ~HudViewPresenter() override;

    void OnStartGame() override;
    void OnFinishGame() override;

    void OnPlayerChanged(EntityPtr player);
    void OnHpChanged(float);
    void ObserverWeapon(EntityPtr weapon);
    void OnPatronCountChanged(int);
    void OnActiveHeroChanged(int index, Squad::SquadHeroPtr previous, Squad::SquadHeroPtr next);
    void SetWeaponIcon(const std::string& heroId);

    // The start as a task (OnStartGame drops it; tests may await it).
    Engine::Task<> StartAsync();

    static void Register(Engine::TypeBuilder<HudViewPresenter>) {}

private:
    Engine::Action<EntityPtr> PlayerCallback() { return Engine::Action<EntityPtr>::Bind<&HudViewPresenter::OnPlayerChanged>(this); }
    Engine::Action<float> HpCallback() { return Engine::Action<float>::Bind<&HudViewPresenter::OnHpChanged>(this); }
    Engine::Action<int> PatronCallback() { return Engine::Action<int>::Bind<&HudViewPresenter::OnPatronCountChanged>(this); }
    Squad::SwitchedHero HeroCallback() { return Squad::SwitchedHero::Bind<&HudViewPresenter::OnActiveHeroChanged>(this); }
    void UnsubscribeWeapon();
    void UnsubscribePlayer();

    std::weak_ptr<HudView> _hudView;
    std::weak_ptr<Corvel::Entities::IEntity> _player;
    std::weak_ptr<Corvel::Entities::IEntity> _weapon;
    std::weak_ptr<Squad> _squad;
    std::weak_ptr<Corvel::Elements::IReactiveVariable<EntityPtr>> _playerValue;
    // Lets a start that resumes after this presenter is gone stop.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::Gameplay
