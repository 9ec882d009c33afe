#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"

namespace Game::Core {

// The player's level, which the camp's building upgrades require; nothing raises it yet, so it
// stays at 1.
class PlayerInfo : public virtual Engine::Object {
public:
    const std::shared_ptr<Corvel::Elements::ReactiveInt>& Level() const noexcept { return _level; }

private:
    std::shared_ptr<Corvel::Elements::ReactiveInt> _level = std::make_shared<Corvel::Elements::ReactiveInt>(1);
};

} // namespace Game::Core
