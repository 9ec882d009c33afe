/*
 * Hands quests the game context as their scene context, but only while that context reports itself
 * installed.
 */
#include "Game/Meta/Quests/QuestSceneContext.h"

#include "Game/Gameplay/Player/System/GameContext.h"

namespace Game::Meta {

std::shared_ptr<Corvel::Contexts::IContext> QuestSceneContext::Current() {
    auto context = Game::Core::Player::GameContext::Instance();
    if (!context || !context->IsInstalled()) return nullptr;
    return context;
}

} // namespace Game::Meta
