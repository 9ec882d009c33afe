#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"

namespace Game::Gameplay::CheckPoints {

// Marks the tips of the level before the check point as shown and hides the current tip.
class TutorialTipCheckPointController : public Engine::Component {
public:
    void DeactivateTutorialTips();

    void SetTutorialTips(std::vector<std::weak_ptr<Meta::StartTutorialTip>> tips) { _tutorialTips = std::move(tips); }

    static void Register(Engine::TypeBuilder<TutorialTipCheckPointController> type);

private:
    std::vector<std::weak_ptr<Meta::StartTutorialTip>> _tutorialTips;
};

} // namespace Game::Gameplay::CheckPoints
