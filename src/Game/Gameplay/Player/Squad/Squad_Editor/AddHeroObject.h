#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Actions/IAction.h"

namespace Game::Gameplay {

// A level object that adds a hero to the squad during a mission; the hero joins the roster only
// when the mission is completed.
class AddHeroObject : public Engine::Component {
public:
    void AddHeroToSquad();
    void OpenHero() {}

    void SetHeroID(std::string heroId) { _heroID = std::move(heroId); }

    static void Register(Engine::TypeBuilder<AddHeroObject> type);

private:
    std::string _heroID;
    std::vector<std::shared_ptr<Corvel::Elements::IAction<>>> _delegates;
};

} // namespace Game::Gameplay
