#pragma once

#include "Engine/Core/Component.h"

namespace Game::Meta {

// A scene marker whose StartQuests scene events may call; it does nothing.
class ActivateQuestSystem : public Engine::Component {
public:
    void StartQuests() {}
};

} // namespace Game::Meta
