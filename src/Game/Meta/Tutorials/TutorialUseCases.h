#pragma once

#include <memory>
#include <vector>

#include "Game/Meta/Tutorials/StartTutorialTip.h"

namespace Game::Meta {

class TutorialUseCases {
public:
    TutorialUseCases() = delete;

    // Once any of the tips was shown, hides and finishes all of them and gives true; before
    // that it changes nothing and gives false.
    static bool TryCompleteTip(const std::vector<std::weak_ptr<StartTutorialTip>>& tips);
};

} // namespace Game::Meta
