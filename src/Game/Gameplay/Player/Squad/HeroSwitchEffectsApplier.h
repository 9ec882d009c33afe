#pragma once

#include <memory>

#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Gameplay {

// Moves the running effects of the previous active hero onto the new one at every switch; each
// effect keeps its own timer and state. It listens as long as it lives (the gameplay context's
// lifetime).
class HeroSwitchEffectsApplier : public virtual Corvel::Contexts::IInitSystem {
public:
    ~HeroSwitchEffectsApplier() override;

    void Init(Corvel::Contexts::IContext& context) override;

private:
    void OnActiveHeroChanged(int index, Squad::SquadHeroPtr previous, Squad::SquadHeroPtr next);

    std::weak_ptr<Squad> _squad;
};

} // namespace Game::Gameplay
