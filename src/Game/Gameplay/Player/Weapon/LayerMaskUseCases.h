#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"

namespace Game::Gameplay {

// The combat layer masks, read from the project's layer names and kept until the names change.
class LayerMaskUseCases {
public:
    LayerMaskUseCases() = delete;

    // "Enemy", "EnemyBody".
    static int EnemyMask();
    // "MainWall", "Enemy", "EnemyBody".
    static int EnemyWallMask();
    // "Default", "MainWall", "Player".
    static int PlayerWallMask();
    static constexpr int GetAllLayerMask() { return -1; }
    static constexpr bool IsLayerInsideMask(int layer, int mask) {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
    }
    // The object and, depth first, every descendant.
    static void ChangeLayerRecursively(Engine::GameObject& object, int layer);
};

} // namespace Game::Gameplay
