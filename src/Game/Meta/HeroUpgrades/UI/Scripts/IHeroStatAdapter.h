#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Squad/BaseHeroAbilityStats.h"

namespace Game::Meta::HeroUpgrades {

// Shows one hero's ability values in the detail window.
class IHeroStatAdapter : public virtual Engine::Object {
public:
    virtual void ShowData(const std::shared_ptr<Gameplay::BaseHeroAbilityStats>& stats) = 0;
};

// Shows the record only when it is a T; any other kind shows nothing.
template <class T>
class HeroAbilityStatAdapter : public IHeroStatAdapter {
public:
    void ShowData(const std::shared_ptr<Gameplay::BaseHeroAbilityStats>& stats) override {
        if (auto typed = std::dynamic_pointer_cast<T>(stats)) ShowStats(*typed);
    }

protected:
    virtual void ShowStats(const T& stats) = 0;
};

} // namespace Game::Meta::HeroUpgrades
