/*
 * Uses an error's full text as the key of a set kept in a runtime service, so texts that differ in
 * any character are logged separately.
 */
#include "Game/Gameplay/Player/Life/LogOnce.h"

#include <string>
#include <unordered_set>

#include "Engine/Core/Runtime.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

namespace {

struct LoggedTexts {
    std::unordered_set<std::string> texts;
};

} // namespace

void LogErrorOnce(std::string_view message) {
    if (Engine::Runtime::GetService<LoggedTexts>()->texts.emplace(message).second) P::LogError(message);
}

} // namespace Game::Gameplay
