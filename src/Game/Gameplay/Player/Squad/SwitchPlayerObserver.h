#pragma once

#include <memory>

#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Gameplay {

// Turns every enemy that chases someone onto the new active hero at each switch.
class SwitchPlayerObserver : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IDisposeSystem {
public:
    void Init(Corvel::Contexts::IContext& context) override;
    void Dispose(Corvel::Contexts::IContext& context) override;

private:
    void OnActiveHeroChanged(int index, Squad::SquadHeroPtr previous, Squad::SquadHeroPtr next);
    Squad::SwitchedHero Callback() { return Squad::SwitchedHero::Bind<&SwitchPlayerObserver::OnActiveHeroChanged>(this); }

    Corvel::Contexts::IContext* _context = nullptr;
};

} // namespace Game::Gameplay
