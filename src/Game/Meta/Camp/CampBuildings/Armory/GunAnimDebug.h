#pragma once

#include "Engine/Core/Component.h"

namespace Game::Meta {

// Re-binds the animator on its own object at start and on every Rebind (bound by the scene).
class GunAnimDebug : public Engine::Component {
public:
    void Rebind();

protected:
    void Start() override { Rebind(); }
};

} // namespace Game::Meta
