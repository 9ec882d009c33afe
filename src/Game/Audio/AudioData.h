#pragma once

namespace Game::Core {

// The record of one sound event.
struct AudioData {};

} // namespace Game::Core
