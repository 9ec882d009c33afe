#pragma once

#include <string_view>

namespace Game::Gameplay {

// An error from a guarded fallback that would otherwise repeat on every hit, shot or frame: logged
// the first time its text comes up in this run (Runtime::Reset starts over).
void LogErrorOnce(std::string_view message);

} // namespace Game::Gameplay
